/*
 * Connects the tab to MorphPictures, reading the controls afresh on each run. The curve is held by
 * reference, so it must outlive the processor.
 */
#include "proc/morphing/MorphProc.h"

#include "proc/frame/CommonControls.h"
#include "proc/morphing/PictureMorph.h"
#include "signals/DblPictureSignal.h"

MorphProc::MorphProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TMorphControls& controls,
                     const MorphCoeffs& curve)
    : TProcessor(source, result), m_common(common), m_controls(controls), m_curve(curve)
{}

TOutcome MorphProc::Process()
{
    const TMorphSettings settings = ReadMorphSettings(m_controls);
    DblPictureSignal* pair = dynamic_cast<DblPictureSignal*>(Source);
    PictureSignal* pic = dynamic_cast<PictureSignal*>(Result);
    // Signals of the wrong type end in a refusal without text, returned without ShowRefusal.
    if (!pair || !pic)
        return TOutcome::Refused({});
    return ShowRefusal(MorphPictures(*pair, *pic, settings, m_curve, m_common.Progress));
}
