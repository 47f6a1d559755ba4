// The formula evaluator against the same expressions written in C++ with the
// math policy's functions, one block of samples per iteration, evaluated as
// the custom model does, a few hundred samples at a time:
// 0 the default formula of the custom model, 1 a 19-node arithmetic one.
// Parsing deep nesting is measured against a flat formula of the same length.
#include "core/Block.h"
#include "core/MathPolicy.h"
#include "core/Numbers.h"
#include "formula/TEvaluator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

const char* const formulas[] = {
    "(sin(t*10050)+sin(t*10000))/(t*10+0,1)",
    "t*3+t*t-2*t/(t+1)+i*0,5",
};

constexpr double fs = 44100;

void BM_Formula(benchmark::State& state)
{
    SetDecimalSeparator(',');
    const int n = static_cast<int>(state.range(1));
    TEvaluator evaluator(formulas[state.range(0)]);
    constexpr int L = TEvaluator::BlockLength;
    double t[L], i[L];
    const TVariableColumn columns[] = {{&evaluator.Variable("t"), t}, {&evaluator.Variable("i"), i}};
    Block block(n);
    for (auto _ : state) {
        for (int start = 0; start < n; start += L) {
            const int count = std::min(L, n - start);
            for (int k = 0; k < count; ++k) {
                t[k] = (start + k) / fs;
                i[k] = start + k;
            }
            evaluator.EvaluateBlock(block.Data() + start, count, columns);
        }
        benchmark::DoNotOptimize(block.Data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

double Native(int formula, double t, double i)
{
    if (formula == 0)
        return (MSin(t * 10050) + MSin(t * 10000)) / (t * 10 + static_cast<double>(0.1f));
    return t * 3 + t * t - 2 * t / (t + 1) + i * static_cast<double>(0.5f);
}

void BM_FormulaNative(benchmark::State& state)
{
    const int formula = static_cast<int>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    Block block(n);
    for (auto _ : state) {
        for (int k = 0; k < n; ++k)
            block[k] = Native(formula, k / fs, k);
        benchmark::DoNotOptimize(block.Data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Parsing 43690 nested levels "-(-(...t...))" against a flat chain
// "t+t+...+t" of the same length: the same time when parsing is linear.
void BM_FormulaParse(benchmark::State& state)
{
    const int levels = 43690;
    std::string text;
    if (state.range(0) == 0) {
        for (int n = 0; n < levels; ++n)
            text += "-(";
        text += "t" + std::string(levels, ')');
    } else {
        text = "t";
        while (text.size() + 2 <= 3 * static_cast<std::size_t>(levels))
            text += "+t";
    }
    for (auto _ : state) {
        TEvaluator evaluator(text);
        benchmark::DoNotOptimize(evaluator.Evaluate());
    }
}

} // namespace

BENCHMARK(BM_FormulaParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Formula)->ArgsProduct({{0, 1}, {16384, 400000}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormulaNative)->ArgsProduct({{0, 1}, {16384, 400000}})->Unit(benchmark::kMicrosecond);
