/*
 * Passes the preview controls to the signal's own ShowInfo, both only for a picture pair.
 */
#include "ui/PreviewHints.h"

#include "signals/DblPictureSignal.h"

void ShowPreviewHints(TSignalBase* signal, TControl& first, TControl& second)
{
    if (auto* pair = dynamic_cast<DblPictureSignal*>(signal))
        pair->ShowInfo(&first, &second);
    else if (signal)
        signal->ShowInfo(&first);
}
