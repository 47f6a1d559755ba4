#include "proc/kernels/InvFourieFrames.h"

#include "core/BloFft.h"
#include "core/MathPolicy.h"
#include "core/Random.h"

namespace {

constexpr double DegreesToRadians = 0.017453292519943295;

} // namespace

void MakeSynthesisWindow(Block& window)
{
    window.Fill(0.0);
    window[0] = 1.0;
    window[1] = -0.5;
    window.m_eDomain = dmComp;
    FftInverse(window);
}

TRowPhases::TRowPhases(int n) : cosine(n), minusSine(n)
{
    for (int i = 0; i < n; ++i) {
        const double phase = (Random31() % 360) * DegreesToRadians;
        cosine[i] = MCos(phase);
        minusSine[i] = -MSin(phase);
    }
}
