#include "core/Block.h"
#include "core/Numbers.h"
#include "proc/frame/CommonControls.h"
#include "proc/models/ModelSize.h"
#include "proc/frame/ParamChecks.h"
#include "proc/physmodels/PhysModelsControls.h"
#include "proc/physmodels/PluckedString.h"
#include "proc/frame/SoundLimits.h"
#include "proc/frame/UnitProgress.h"
#include "proc/physmodels/PhysModelsProc.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"

PhysModelsProc::PhysModelsProc(TSignalBase* source, TSignalBase* result, TCommonControls& common,
                               TPhysModelsControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

bool PhysModelsProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    TL_ASSERT(wav);
    const int N = ControlInt(m_controls.PhysModelSizes);
    const int R = ControlInt(m_controls.PhysModelTimes);
    TPluckParams p{};
    p.fc = ReadFloat(m_controls.PhysModelCarrier.Text());
    if (!(p.fc > 0.0f)) {
        ShowMessage("Invalid carrier frequency value.");
        return false;
    }
    p.fm = ReadFloat(m_controls.PhysModelModulFreq.Text());
    p.am = ReadFloat(m_controls.PhysModelModulAmpl.Text());
    p.k1 = ReadFloat(m_controls.PhysCoeff1.Text());
    p.k2 = ReadFloat(m_controls.PhysCoeff2.Text());
    p.fs = ReadFloat(m_controls.PhysModelSampling.Text());
    if (!(p.fs > 0.0f) || p.fs < p.fc) {
        ShowMessage("Invalid sampling frequency value.");
        return false;
    }
    if (!CheckSamplingRate(p.fs))
        return false;
    int L = 0;
    if (!TPluckedString::DelayLength(p.fs, p.fc, L)) {
        ShowMessage("Invalid carrier frequency value.");
        return false;
    }
    if (!CheckModelSize(N, R))
        return false;
    // Shown, never advanced.
    TUnitProgress progress(m_common.ProgressBar1, ModelProgressSteps(N));

    // One block, made before the result is touched.
    TPluckedString string(p, L);
    Block block(N);
    for (int i = 0; i < N; ++i)
        block[i] = string.Next();
    wav->SetLength(N * R);
    // A silent block leaves the N x R zeros.
    wav->SetFromBlock(block, SaturatedRate(p.fs));
    return true;
}
