#include "core/AnalyticSignal.h"

#include "core/BloFft.h"
#include "core/MathPolicy.h"

#include <algorithm>
#include <cmath>

void AnalyticSignal(const Block& x, Block& magnitude, Block& frequency)
{
    const int N = x.GetSize();
    TL_ASSERT(magnitude.GetSize() == N && frequency.GetSize() == N);
    // The spectrum of y is that of x times -i; the pair of the DC and
    // Nyquist values is cleared.
    std::copy(x.Data(), x.Data() + N, magnitude.Data());
    magnitude.m_dStep = 1.0;
    FftForward(magnitude);
    const int n = N / 2;
    double* spectrum = magnitude.Data();
    double* y = frequency.Data();
    y[0] = 0.0;
    if (n > 0)
        y[n] = 0.0;
    for (int i = 1; i < n; ++i) {
        y[i] = spectrum[n + i];
        y[n + i] = -spectrum[i];
    }
    frequency.m_dStep = 1.0;
    frequency.m_eDomain = dmComp;
    FftInverse(frequency);

    const double* s = x.Data();
    double* m = magnitude.Data();
    // Downwards, so that y[i - 1] is still there when element i is replaced.
    for (int i = N - 1; i >= 0; --i) {
        const double power = s[i] * s[i] + y[i] * y[i];
        const double dx = i > 0 ? s[i] - s[i - 1] : 0.0;
        const double dy = i > 0 ? y[i] - y[i - 1] : 0.0;
        m[i] = std::sqrt(power);
        y[i] = power == 0.0 ? 0.0 : MDiv(s[i] * dy - y[i] * dx, power);
    }
    magnitude.m_eDomain = dmTime;
    magnitude.m_dStep = frequency.m_dStep = x.m_dStep;
}
