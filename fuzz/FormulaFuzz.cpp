// The formula parser and evaluator on arbitrary text. The first byte picks the
// decimal separator, the variables and the generator state. Only EOverflow may
// escape; a value is finite, the same when run again from the same state, and
// the same (with the same draws) for the formula in parentheses. The check of
// a formula names a character inside it or just after its end.
#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "formula/FormulaCheck.h"
#include "formula/TEvaluator.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct Outcome {
    bool overflow = false;
    double value = 0.0;
    std::uint64_t state = 0;
};

Outcome Run(const std::string& formula, std::uint8_t config, std::uint64_t state)
{
    static const double values[] = {0.0, 1.0, -2.5, 1.0 / 44100, 1e-300, 1e300, 12345.678, -0.0};
    Outcome outcome;
    SetRandomState(state);
    try {
        TEvaluator evaluator(formula);
        evaluator.SetVariable("e", 2.718281828459045);
        evaluator.SetVariable("pi", 3.141592653589793);
        evaluator.SetVariable("t", values[(config >> 1) & 7]);
        evaluator.SetVariable("i", values[(config >> 4) & 7]);
        outcome.value = evaluator.Evaluate();
        if (!std::isfinite(outcome.value))
            __builtin_trap();
    } catch (const EOverflow&) {
        outcome.overflow = true;
    }
    outcome.state = GetRandomState();
    return outcome;
}

void CheckProblem(const std::string& formula)
{
    const std::string problem = FormulaProblem(formula, {"t", "i", "e", "pi"});
    const std::string marker = " at character ";
    const std::size_t at = problem.rfind(marker);
    if (at == std::string::npos)
        return;
    const unsigned long character = std::stoul(problem.substr(at + marker.size()));
    if (character < 1 || character > formula.size() + 1)
        __builtin_trap();
}

bool Same(const Outcome& a, const Outcome& b)
{
    return a.overflow == b.overflow && a.state == b.state &&
           std::memcmp(&a.value, &b.value, sizeof a.value) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t config = data[0];
    std::string formula(reinterpret_cast<const char*>(data + 1), size - 1);
    SetDecimalSeparator(config & 1 ? ',' : '.');
    const std::uint64_t state = 0x9e3779b97f4a7c15u * (config >> 7 ? 1 : 7);

    CheckProblem(formula);
    const Outcome first = Run(formula, config, state);
    if (!Same(Run(formula, config, state), first))
        __builtin_trap();

    std::size_t begin = 0, end = formula.size();
    while (begin < end && static_cast<unsigned char>(formula[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(formula[end - 1]) <= ' ')
        --end;
    const std::string wrapped = "(" + formula.substr(begin, end - begin) + ")";
    if (!Same(Run(wrapped, config, state), first))
        __builtin_trap();
    return 0;
}
