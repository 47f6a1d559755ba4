#pragma once
// Twiddles and scratch of the real transform for one complex length n = N/2,
// built on first use and kept until ReleaseFftPlans.
#include <vector>

struct FftPlan {
    explicit FftPlan(int n);
    FftPlan(const FftPlan&) = delete;
    FftPlan& operator=(const FftPlan&) = delete;

    int n;
    // Per radix-4 pass of length L, contiguous: cos and -sin of 2 pi r p / L
    // for r = 1, 2, 3 and p < L/4.
    std::vector<double> twRe, twIm;
    // Split step: cos and sin of pi k / n.
    std::vector<double> splitCos, splitSin;
    // Ping-pong buffers of the complex passes, in one allocation and offset
    // from each other so that equal indexes do not share cache sets.
    double *aRe, *aIm, *bRe, *bIm;

private:
    std::vector<double> buffer_;
};

FftPlan& FftPlanFor(int n);
void ReleaseFftPlans();
