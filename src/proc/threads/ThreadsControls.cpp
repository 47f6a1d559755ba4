/*
 * Builds the tab from the shared picture synthesis rows and adds a sampling rate of its own. The
 * shared part comes in two calls so that this row can stand between them.
 */
#include "proc/threads/ThreadsControls.h"

#include "proc/objects/PictureSynthRows.h"
#include "toolkit/FormDescription.h"

void TThreadsControls::DescribeThreadsControls(TControl* Parent)
{
    // The list is positional: two check boxes swapped here would still compile.
    const TPictureSynthRows rows{ThreadSizesLabel,   ThreadSizes,        ThreadFreqLabel,     ThreadFreqBar,
                                 ThreadAmplLabel,    ThreadAmplBar,      ThreadColorCheckBox, ThreadQuintCheckBox,
                                 ThreadSnapCheckBox, ThreadShowCheckBox, ThreadLogCheckBox,   ThreadRangeLabel,
                                 ThreadRangeEdit,    ThreadRangeUpDown};
    DescribeSynthBlockSize(rows, "Thread", Parent);
    AddLabel(ThreadSampleLabel, "ThreadSampleLabel", Parent, "Sampling rate");
    AddEdit(ThreadSampleEdit, "ThreadSampleEdit", Parent, "44100");
    DescribeSynthSmoothing(rows, "Thread", Parent, false);
}
