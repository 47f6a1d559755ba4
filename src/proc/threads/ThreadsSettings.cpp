/*
 * Takes the common settings from the shared reader, then fixes the two choices that make this
 * conversion its own: rows limited by the block size and a random row choice.
 */
#include "proc/threads/ThreadsSettings.h"

#include "proc/threads/ThreadsControls.h"

TObjectSynthesisSettings ReadThreadsSettings(const TThreadsControls& controls, const TCommonControls& common)
{
    const TThreadsControls& c = controls;
    TObjectSynthesisSettings settings =
        ReadObjectSettings(c.ThreadSizes, c.ThreadColorCheckBox, c.ThreadQuintCheckBox, c.ThreadSnapCheckBox,
                           c.ThreadShowCheckBox, common, c.ThreadSampleEdit, c.ThreadFreqBar, c.ThreadAmplBar);
    settings.rowsByBlock = true;
    settings.choice = rcRandom;
    return settings;
}
