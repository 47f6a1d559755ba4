/*
 * Prepares what the columns share: a window made by setting two spectrum bins and transforming
 * back, and random row phases looked up in a table of 360 whole degrees. The table is filled on
 * first use and only read afterwards.
 */
#include "proc/kernels/InvFourieFrames.h"

#include "core/BloFft.h"
#include "core/MathPolicy.h"
#include "core/Random.h"

namespace {

constexpr double DegreesToRadians = 0.017453292519943295;

// The cosine and negated sine of each whole degree, made once.
struct TDegreeTurns {
    double cosine[360], minusSine[360];
};

const TDegreeTurns& DegreeTurns()
{
    static const TDegreeTurns turns = [] {
        TDegreeTurns made;
        for (int degrees = 0; degrees < 360; ++degrees) {
            const double phase = degrees * DegreesToRadians;
            made.cosine[degrees] = MCos(phase);
            made.minusSine[degrees] = -MSin(phase);
        }
        return made;
    }();
    return turns;
}

} // namespace

void MakeSynthesisWindow(Block& window)
{
    window.Fill(0.0);
    window[0] = 1.0;
    // A real inverse adds the mirrored bin, so -0.5 here becomes a full -cos(2*pi*k/N) against the
    // constant 1.
    window[1] = -0.5;
    window.m_eDomain = dmComp;
    FftInverse(window);
}

TRowPhases::TRowPhases(int n) : cosine(n), minusSine(n)
{
    const TDegreeTurns& turns = DegreeTurns();
    for (int i = 0; i < n; ++i) {
        const int degrees = Random31() % 360;
        cosine[i] = turns.cosine[degrees];
        minusSine[i] = turns.minusSine[degrees];
    }
}
