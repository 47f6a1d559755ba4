/*
 * Fills a sound with a test signal chosen by kind. A sine is written straight into the sound over
 * its whole length; the other kinds build one block first, which is checked for refusal and
 * silence before the sound is resized and set from it. The size check comes before everything
 * else, and the block makers report bad arguments as refusals, so up to that point a refusal
 * leaves the sound unchanged. The argument is a frequency for the sine and a percentage of the
 * block for the rectangle and the triangle.
 */
#include "proc/models/ModelGenerator.h"

#include "core/Block.h"
#include "core/BlockUtils.h"
#include "core/MathPolicy.h"
#include "core/Random.h"
#include "formula/FormulaCheck.h"
#include "formula/TEvaluator.h"
#include "proc/frame/Progress.h"
#include "proc/frame/SoundLimits.h"
#include "proc/models/ModelSize.h"
#include "signals/WaveSignal.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::size_t LongestFormula = 32767;
const char* const InvalidArgument = "Invalid argument.\nValid range: from 0 to 100";
// The variables a formula may name.
const std::vector<std::string> FormulaNames{"t", "i", "e", "pi"};

// A sine of amplitude 32767 starting at 0 and going negative first, by
// rotating one phasor: continuous over the whole count.
void WriteSinus(WaveSignal& wav, float A, float fs, int count, int rate, TUnitProgress& progress, int stride)
{
    const double omega = 6.283185307179586 * A / fs;
    const double c = MCos(omega);
    // The root is never negative, which is why the wave always sets off downwards. At A = fs / 4,
    // c is about 0 and s about 1, giving roughly 0, -32767, 0, 32767.
    const double s = MSqrt(1.0 - c * c);
    double o = 0.0, q = 32767.0;
    wav.SetLength(count);
    wav.SetFormatMono16(rate);
    std::int16_t* samples = wav.Data();
    for (int k = 0; k < count; ++k) {
        if (k % stride == 0)
            progress.Step();
        // Rounding builds up over many rotations and can carry the phasor slightly past full
        // scale, where the cast would no longer fit 16 bits.
        samples[k] = static_cast<std::int16_t>(std::clamp(o, -32768.0, 32767.0));
        const double next = c * o - s * q;
        // q needs the old o, so the new one waits in next until this line is done.
        q = s * o + c * q;
        o = next;
    }
}

TOutcome InvalidArgumentRefusal()
{
    return TOutcome::Refused(InvalidArgument, TMessageBox::Plain);
}

// B = A% of N, in extended precision. Arguments that leave no valid index
// are refused before B becomes an integer.
bool ArgumentIndex(float A, int N, std::int64_t& index)
{
    const long double B = A * 0.01L * N;
    // The cast truncates toward zero, so the open bounds let slight overshoots through as 0 or N:
    // for N = 1000, -0.05% gives -0.5 and index 0, 100.05% gives 1000.5 and index 1000. NaN fails
    // the negated test and is refused. Callers must still deal with index N, which is one past the
    // end.
    if (!(B > -1.0L && B < N + 1.0L))
        return false;
    index = static_cast<std::int64_t>(B);
    return true;
}

// Elements 0..L are 1: a unipolar rectangle.
TOutcome MakeMeander(Block& block, float A)
{
    const int N = block.GetSize();
    std::int64_t L = 0;
    if (!ArgumentIndex(A, N, L))
        return InvalidArgumentRefusal();
    if (L == 0)
        L = 1;
    // Keeps at least the last element at 0, as the step before keeps at least two at 1. For N =
    // 1000, an argument of 0 gives L = 1 and 100 gives L = 998.
    if (L == N || L == N - 1)
        L = N - 2;
    // After the two adjustments this can only hold for blocks of fewer than three elements, which
    // have no room for both levels.
    if (L <= 0 || L >= N - 1)
        return InvalidArgumentRefusal();
    block.Fill(1.0, 0, static_cast<int>(L));
    return TOutcome::Produced();
}

// Up from about 0 to 1 at P, down to about 0 at the end.
TOutcome MakeTriangle(Block& block, float A)
{
    const int N = block.GetSize();
    std::int64_t P = 0;
    if (!ArgumentIndex(A, N, P))
        return InvalidArgumentRefusal();
    if (P == N)
        P = N - 1;
    if (P < 0 || P >= N)
        return InvalidArgumentRefusal();
    // The ends are tiny rather than 0 because zeros count as gaps to be filled. The peak is
    // written after them, so with P at either end it replaces that end and leaves a single slope.
    block[0] = 1e-20;
    block[N - 1] = 1e-20;
    block[static_cast<int>(P)] = 1.0;
    FillZeroGaps(block);
    return TOutcome::Produced();
}

TOutcome MakeNoise(Block& block)
{
    RandomizeFromClock();
    // The remainder 0 .. 32767 is moved down to -16384 .. 16383, so a draw of 20000 becomes 3616.
    for (int i = 0; i < block.GetSize(); ++i)
        block[i] = Random31() % 32768 - 16384;
    return TOutcome::Produced();
}

// The formula of t (seconds) and i (the sample number) over one block.
TOutcome MakeCustom(Block& block, const std::string& formula, float fs, TUnitProgress& progress, int stride)
{
    if (formula.size() > LongestFormula)
        return TOutcome::Refused("The formula is longer than " + std::to_string(LongestFormula) + " characters.",
                                 TMessageBox::Plain);
    // The text is checked before an evaluator is built from it; the names allowed here must match
    // the variables set and bound below.
    if (const std::string problem = FormulaProblem(formula, FormulaNames); !problem.empty())
        return TOutcome::Refused(problem);
    TEvaluator evaluator(formula);
    evaluator.SetVariable("e", 2.718281828459045);
    evaluator.SetVariable("pi", 3.141592653589793);
    constexpr int L = TEvaluator::BlockLength;
    double t[L], i[L];
    // t and i change with each sample and are handed over as columns, while e and pi are set once
    // for the whole run.
    const TVariableColumn columns[] = {{&evaluator.Variable("t"), t}, {&evaluator.Variable("i"), i}};
    for (int start = 0; start < block.GetSize(); start += L) {
        const int count = std::min(L, block.GetSize() - start);
        for (int n = 0; n < count; ++n) {
            // Counted from the start of the block, not of the chunk, so t and i run on without a
            // jump from one chunk to the next.
            const int k = start + n;
            if (k % stride == 0)
                progress.Step();
            t[n] = k / static_cast<double>(fs);
            i[n] = k;
        }
        evaluator.EvaluateBlock(block.Data() + start, count, columns);
    }
    return TOutcome::Produced();
}

bool IsSilent(const Block& block)
{
    // Both extremes must be 0; a constant other than 0 is not silent.
    const BlockExtremes extremes = block.MinMax();
    return extremes.dMax == 0.0 && extremes.dMin == 0.0;
}

} // namespace

TOutcome GenerateModel(WaveSignal& sound, const TModelSettings& settings, TProgress& progress)
{
    const int N = settings.blockSize;
    const int R = settings.blocks;
    const float A = settings.argument;
    const float fs = settings.rate;
    if (std::optional<TOutcome> refused = CheckModelSize(N, R))
        return *refused;
    const int stride = ModelProgressStride(N);
    TUnitProgress units(progress, ModelProgressSteps(N));
    const int rate = SaturatedRate(fs);
    if (settings.kind == mkSinus) {
        // The sine covers all N * R samples in one run instead of repeating a block, so its period
        // need not fit the block size.
        WriteSinus(sound, A, fs, N * R, rate, units, stride);
        return TOutcome::Produced();
    }

    // One block, made before the result is touched.
    Block block(N);
    // This refusal stands for a kind that none of the branches below handles.
    TOutcome made = TOutcome::Refused("Not implemented. Sorry.", TMessageBox::Plain);
    if (settings.kind == mkMeander)
        made = MakeMeander(block, A);
    else if (settings.kind == mkCustom)
        made = MakeCustom(block, settings.formula, fs, units, stride);
    else if (settings.kind == mkTriangle)
        made = MakeTriangle(block, A);
    else if (settings.kind == mkNoise)
        made = MakeNoise(block);
    if (made.IsRefused())
        return made;
    if (IsSilent(block))
        return TOutcome::Refused("Empty data!");
    units.Restart();
    // SetFromBlock is given only the block and the rate, so the full length has to be set before
    // it.
    sound.SetLength(N * R);
    return sound.SetFromBlock(block, rate) ? TOutcome::Produced() : TOutcome::Refused({});
}
