#include "core/Block.h"
#include "core/Numbers.h"
#include "proc/frame/CommonControls.h"
#include "proc/models/ModelSize.h"
#include "proc/frame/ControlReader.h"
#include "proc/frame/RangeCheck.h"
#include "proc/physmodels/PhysModelsControls.h"
#include "proc/physmodels/PluckedString.h"
#include "proc/frame/SoundLimits.h"
#include "proc/frame/Progress.h"
#include "proc/physmodels/PhysModelsProc.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"

PhysModelsProc::PhysModelsProc(TSignalBase* source, TSignalBase* result, TCommonControls& common,
                               TPhysModelsControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

TOutcome PhysModelsProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    TL_ASSERT(wav);
    const int N = ControlInt(m_controls.PhysModelSizes);
    const int R = ControlInt(m_controls.PhysModelTimes);
    TPluckParams p{};
    p.fc = ReadFloat(m_controls.PhysModelCarrier.Text());
    if (!(p.fc > 0.0f))
        return ShowRefusal(TOutcome::Refused("Invalid carrier frequency value.", TMessageBox::Plain));
    p.fm = ReadFloat(m_controls.PhysModelModulFreq.Text());
    p.am = ReadFloat(m_controls.PhysModelModulAmpl.Text());
    p.k1 = ReadFloat(m_controls.PhysCoeff1.Text());
    p.k2 = ReadFloat(m_controls.PhysCoeff2.Text());
    p.fs = ReadFloat(m_controls.PhysModelSampling.Text());
    if (!(p.fs > 0.0f) || p.fs < p.fc)
        return ShowRefusal(TOutcome::Refused("Invalid sampling frequency value.", TMessageBox::Plain));
    if (std::optional<TOutcome> refused = CheckSamplingRate(p.fs))
        return ShowRefusal(*refused);
    int L = 0;
    if (!TPluckedString::DelayLength(p.fs, p.fc, L))
        return ShowRefusal(TOutcome::Refused("Invalid carrier frequency value.", TMessageBox::Plain));
    if (std::optional<TOutcome> refused = CheckModelSize(N, R))
        return ShowRefusal(*refused);
    // Shown, never advanced.
    TUnitProgress progress(m_common.Progress, ModelProgressSteps(N));

    // One block, made before the result is touched.
    TPluckedString string(p, L);
    Block block(N);
    for (int i = 0; i < N; ++i)
        block[i] = string.Next();
    wav->SetLength(N * R);
    // A silent block leaves the N x R zeros.
    wav->SetFromBlock(block, SaturatedRate(p.fs));
    return TOutcome::Produced();
}
