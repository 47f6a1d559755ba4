#pragma once
// What the real transform of complex length n = N/2 needs: the twiddles,
// made once per length and shared by every thread, and the buffers of the
// complex passes, which each thread has of its own.
#include <vector>

struct FftPlan {
    explicit FftPlan(int n);
    FftPlan(const FftPlan&) = delete;
    FftPlan& operator=(const FftPlan&) = delete;

    int n;
    // Per radix-4 pass of length L, contiguous: cos and -sin of 2 pi r p / L
    // for r = 1, 2, 3 and p < L/4. When log2 n is odd, a radix-8 pass of
    // length 8, which needs none, comes last.
    std::vector<double> twRe, twIm;
    // Split step: cos and sin of pi k / n.
    std::vector<double> splitCos, splitSin;
};

// Ping-pong buffers of the complex passes, n complex values each, in one
// allocation: as real parts at aRe and imaginary parts at aIm, offset from
// each other so that equal indexes do not share cache sets, or as 2n doubles
// from aRe on (the same for b).
struct FftScratch {
    double *aRe, *aIm, *bRe, *bIm;
};

// The plan of complex length n, made by the first thread that needs it and
// shared with the others; never changed after. The reference stays valid
// until the calling thread calls ReleaseFftPlans.
const FftPlan& FftPlanFor(int n);
// The calling thread's buffers for length n, valid until its next call.
FftScratch FftScratchFor(int n);
// Forgets the plans (threads that hold one keep it) and frees the calling
// thread's buffers.
void ReleaseFftPlans();
