#include "core/Block.h"
#include "core/BlockUtils.h"
#include "core/MathPolicy.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "formula/FormulaCheck.h"
#include "formula/TEvaluator.h"
#include "proc/frame/CommonControls.h"
#include "proc/models/ModelSize.h"
#include "proc/models/ModelsControls.h"
#include "proc/frame/ParamChecks.h"
#include "proc/frame/SoundLimits.h"
#include "proc/frame/UnitProgress.h"
#include "proc/models/ModelsProc.h"
#include "signals/WaveSignal.h"
#include "toolkit/Application.h"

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
    const double s = MSqrt(1.0 - c * c);
    double o = 0.0, q = 32767.0;
    wav.SetLength(count);
    wav.SetFormatMono16(rate);
    std::int16_t* samples = wav.Data();
    for (int k = 0; k < count; ++k) {
        if (k % stride == 0)
            progress.Step();
        samples[k] = static_cast<std::int16_t>(std::clamp(o, -32768.0, 32767.0));
        const double next = c * o - s * q;
        q = s * o + c * q;
        o = next;
    }
}

// B = A% of N, in extended precision. Arguments that leave no valid index
// are refused before B becomes an integer.
bool ArgumentIndex(float A, int N, std::int64_t& index)
{
    const long double B = A * 0.01L * N;
    if (!(B > -1.0L && B < N + 1.0L)) {
        ShowMessage(InvalidArgument);
        return false;
    }
    index = static_cast<std::int64_t>(B);
    return true;
}

// Elements 0..L are 1: a unipolar rectangle.
bool MakeMeander(Block& block, float A)
{
    const int N = block.GetSize();
    std::int64_t L = 0;
    if (!ArgumentIndex(A, N, L))
        return false;
    if (L == 0)
        L = 1;
    if (L == N || L == N - 1)
        L = N - 2;
    if (L <= 0 || L >= N - 1) {
        ShowMessage(InvalidArgument);
        return false;
    }
    block.Fill(1.0, 0, static_cast<int>(L));
    return true;
}

// Up from about 0 to 1 at P, down to about 0 at the end.
bool MakeTriangle(Block& block, float A)
{
    const int N = block.GetSize();
    std::int64_t P = 0;
    if (!ArgumentIndex(A, N, P))
        return false;
    if (P == N)
        P = N - 1;
    if (P < 0 || P >= N) {
        ShowMessage(InvalidArgument);
        return false;
    }
    block[0] = 1e-20;
    block[N - 1] = 1e-20;
    block[static_cast<int>(P)] = 1.0;
    FillZeroGaps(block);
    return true;
}

void MakeNoise(Block& block)
{
    RandomizeFromClock();
    for (int i = 0; i < block.GetSize(); ++i)
        block[i] = Random31() % 32768 - 16384;
}

// The formula of t (seconds) and i (the sample number) over one block.
bool MakeCustom(Block& block, const std::string& formula, float fs, TUnitProgress& progress, int stride)
{
    if (formula.size() > LongestFormula) {
        ShowMessage("The formula is longer than " + std::to_string(LongestFormula) + " characters.");
        return false;
    }
    if (const std::string problem = FormulaProblem(formula, FormulaNames); !problem.empty()) {
        Application->ShowError(problem);
        return false;
    }
    TEvaluator evaluator(formula);
    evaluator.SetVariable("e", 2.718281828459045);
    evaluator.SetVariable("pi", 3.141592653589793);
    constexpr int L = TEvaluator::BlockLength;
    double t[L], i[L];
    const TVariableColumn columns[] = {{&evaluator.Variable("t"), t}, {&evaluator.Variable("i"), i}};
    for (int start = 0; start < block.GetSize(); start += L) {
        const int count = std::min(L, block.GetSize() - start);
        for (int n = 0; n < count; ++n) {
            const int k = start + n;
            if (k % stride == 0)
                progress.Step();
            t[n] = k / static_cast<double>(fs);
            i[n] = k;
        }
        evaluator.EvaluateBlock(block.Data() + start, count, columns);
    }
    return true;
}

bool IsSilent(const Block& block)
{
    const BlockExtremes extremes = block.MinMax();
    return extremes.dMax == 0.0 && extremes.dMin == 0.0;
}

} // namespace

ModelsProc::ModelsProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TModelsControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

bool ModelsProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    TL_ASSERT(wav);
    const int N = ControlInt(m_controls.ModelSizes);
    const int R = ControlInt(m_controls.ModelTimes);
    const float A = ReadFloat(m_controls.ModelsParEdit.Text());
    const float fs = ReadFloat(m_controls.ModelsSamplEdit.Text());
    if (!(fs > 0.0f)) {
        ShowMessage("Invalid sampling frequency value.");
        return false;
    }
    if (!CheckSamplingRate(fs) || !CheckModelSize(N, R))
        return false;
    const int stride = ModelProgressStride(N);
    TUnitProgress progress(m_common.ProgressBar1, ModelProgressSteps(N));
    const int rate = SaturatedRate(fs);
    const std::string type = m_controls.ModelTypes.Text();
    if (type == "Sinus") {
        WriteSinus(*wav, A, fs, N * R, rate, progress, stride);
        return true;
    }

    // One block, made before the result is touched.
    Block block(N);
    bool made = false;
    if (type == "Meander")
        made = MakeMeander(block, A);
    else if (type == "Custom")
        made = MakeCustom(block, m_controls.FormulaeEdit.Text(), fs, progress, stride);
    else if (type == "Triangle")
        made = MakeTriangle(block, A);
    else if (type == "Noise") {
        MakeNoise(block);
        made = true;
    } else
        ShowMessage("Not implemented. Sorry.");
    if (!made)
        return false;
    if (IsSilent(block)) {
        Application->ShowError("Empty data!");
        return false;
    }
    progress.Restart();
    wav->SetLength(N * R);
    return wav->SetFromBlock(block, rate);
}
