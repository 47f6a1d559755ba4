/*
 * Copies the controls into the settings and returns the first refusal, or the outcome of the final
 * rate check. Values are stored as they are read, so after a refusal settings is partly filled and
 * should not be used.
 */
#include "proc/physmodels/PhysModelSettings.h"

#include "proc/frame/ControlReader.h"
#include "proc/frame/RangeCheck.h"
#include "proc/physmodels/PhysModelsControls.h"

std::optional<TOutcome> ReadPhysModelSettings(const TPhysModelsControls& controls, TPhysModelSettings& settings)
{
    settings.blockSize = ControlInt(controls.PhysModelSizes);
    settings.blocks = ControlInt(controls.PhysModelTimes);
    TPluckParams& p = settings.pluck;
    p.fc = ControlLenientFloat(controls.PhysModelCarrier);
    // Written as a negation so that NaN is refused too.
    if (!(p.fc > 0.0f))
        return TOutcome::Refused("Invalid carrier frequency value.", TMessageBox::Plain);
    p.fm = ControlLenientFloat(controls.PhysModelModulFreq);
    p.am = ControlLenientFloat(controls.PhysModelModulAmpl);
    p.k1 = ControlLenientFloat(controls.PhysCoeff1);
    p.k2 = ControlLenientFloat(controls.PhysCoeff2);
    p.fs = ControlLenientFloat(controls.PhysModelSampling);
    // Needs the carrier read above.
    if (!(p.fs > 0.0f) || p.fs < p.fc)
        return TOutcome::Refused("Invalid sampling frequency value.", TMessageBox::Plain);
    return CheckSamplingRate(p.fs);
}
