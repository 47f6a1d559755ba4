/*
 * Draws the empty preview on the chosen canvas, or nothing when there is none.
 */
#include "signals/TSignalBase.h"

#include "signals/EmptyPreview.h"
#include "toolkit/Canvas.h"

void TSignalBase::Draw(TCanvas* canvas)
{
    if (TCanvas* target = TargetCanvas(canvas))
        DrawEmptyPreview(*target);
}
