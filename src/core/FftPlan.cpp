#include "core/FftPlan.h"

#include "core/Block.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr int kPad = 8;

// Plans by log2 of the complex length.
std::unique_ptr<FftPlan> g_plans[31];

} // namespace

FftPlan::FftPlan(int length) : n(length), splitCos(length), splitSin(length), buffer_(4 * length + 9 * kPad)
{
    aRe = buffer_.data();
    aIm = aRe + length + kPad;
    bRe = aIm + length + 3 * kPad;
    bIm = bRe + length + 5 * kPad;
    const double pi = std::numbers::pi;
    for (int len = n; len >= 4; len /= 4) {
        const int m = len / 4;
        for (int r = 1; r <= 3; ++r)
            for (int p = 0; p < m; ++p) {
                const double angle = 2.0 * pi * r * p / len;
                twRe.push_back(std::cos(angle));
                twIm.push_back(-std::sin(angle));
            }
    }
    for (int k = 0; k < n; ++k) {
        splitCos[k] = std::cos(pi * k / n);
        splitSin[k] = std::sin(pi * k / n);
    }
}

FftPlan& FftPlanFor(int n)
{
    std::unique_ptr<FftPlan>& plan = g_plans[Log2Exact(n)];
    if (!plan)
        plan = std::make_unique<FftPlan>(n);
    return *plan;
}

void ReleaseFftPlans()
{
    for (auto& plan : g_plans)
        plan.reset();
}
