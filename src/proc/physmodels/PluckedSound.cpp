/*
 * Renders one block from a plucked string and repeats it to fill the sound. The delay length and
 * the model size are checked first, so a refusal leaves before the sound is resized or written.
 */
#include "proc/physmodels/PluckedSound.h"

#include "core/Block.h"
#include "proc/frame/Progress.h"
#include "proc/frame/SoundLimits.h"
#include "proc/models/ModelSize.h"
#include "signals/WaveSignal.h"

TOutcome PluckedSound(WaveSignal& sound, const TPhysModelSettings& settings, TProgress& progress)
{
    const TPluckParams& p = settings.pluck;
    const int N = settings.blockSize;
    const int R = settings.blocks;
    int L = 0;
    if (!TPluckedString::DelayLength(p.fs, p.fc, L))
        return TOutcome::Refused("Invalid carrier frequency value.", TMessageBox::Plain);
    if (std::optional<TOutcome> refused = CheckModelSize(N, R))
        return *refused;
    const TUnitProgress units(progress, ModelProgressSteps(N));

    // One block, made before the result is touched.
    TPluckedString string(p, L);
    Block block(N);
    for (int i = 0; i < N; ++i)
        block[i] = string.Next();
    // N * R is an int product, so it is formed only once CheckModelSize has accepted both factors.
    sound.SetLength(N * R);
    sound.SetFromBlock(block, SaturatedRate(p.fs));
    return TOutcome::Produced();
}
