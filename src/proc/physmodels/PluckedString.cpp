/*
 * Makes a plucked tone one sample at a time: a random burst is shaped through an inverse FFT,
 * loaded into a delay line and then fed back through it with the last output. DelayLength must
 * succeed first, as its result sizes the line.
 */
#include "proc/physmodels/PluckedString.h"

#include "core/BloFft.h"
#include "core/Block.h"
#include "core/Errors.h"
#include "core/MathPolicy.h"
#include "core/Random.h"

#include <algorithm>
#include <cmath>

bool TPluckedString::DelayLength(float fs, float fc, int& L)
{
    const double length = std::trunc(static_cast<double>(fs) / fc);
    // Written as a negated comparison so that a NaN, as from 0 / 0, is refused too.
    if (!(length <= TVarDelay::LongestLength))
        return false;
    L = static_cast<int>(length);
    return true;
}

TVarDelay TPluckedString::MakeLine(int L)
{
    // Random real parts of the lowest quarter of H bins, H the power of two
    // from L up: a sum of zero-phase cosines, without its mean.
    int H = 1;
    // L = 100 gives H = 128, with bins 0 to 31 filled.
    while (H < L)
        H *= 2;
    Block burst(H);
    for (int i = 0; i < H / 4; ++i)
        burst[i] = Random31() % 9999;
    burst.m_eDomain = dmComp;
    FftInverse(burst);
    burst.RemoveMean();
    return TVarDelay(burst, L);
}

TPluckedString::TPluckedString(const TPluckParams& params, int L) : m_p(params), m_line(MakeLine(L)) {}

double TPluckedString::Next()
{
    const double f = m_y * m_p.k1 + m_y * m_p.k2;
    const double v = m_line.Pass(f);
    if (!std::isfinite(v))
        throw EOverflow();
    m_y = v;
    if (m_p.am != 0.0f) {
        const double A = MSin(6.283185307179586 * m_p.fm * (m_i / static_cast<double>(m_p.fs))) * m_p.am + m_p.fc;
        // A swing to zero or below, or above fs, keeps the previous length.
        if (A > 0.0 && A <= m_p.fs)
            m_line.SetLength(static_cast<int>(std::min(std::trunc(std::trunc(static_cast<double>(m_p.fs)) / A),
                                                       static_cast<double>(TVarDelay::LongestLength))));
    }
    ++m_i;
    return v;
}
