#include "core/AnalyticSignal.h"

#include "core/BloFft.h"
#include "core/MathPolicy.h"
#include "core/Simd.h"

#include <cmath>
#include <cstdint>

using namespace simd;

namespace {

constexpr int Lanes = kLanes<F64x4>;

TL_INLINE double FrequencyAt(const double* x, const double* y, int i, double power)
{
    if (power == 0.0)
        return 0.0;
    const double dx = i > 0 ? x[i] - x[i - 1] : 0.0;
    const double dy = i > 0 ? y[i] - y[i - 1] : 0.0;
    return (x[i] * dy - y[i] * dx) / power;
}

TL_INLINE F64x4 Sqrt(F64x4 v)
{
    return F64x4{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
}

// m := sqrt(x^2 + y^2) and y := the frequency, downwards so that y[i - 1] is
// read before it is replaced. Returns a value that is not finite when a
// frequency is not.
namespace {

TL_INLINE double PowerAndFrequencyBody(const double* x, double* y, double* m, int N)
{
    F64x4 check{};
    int i = N - Lanes;
    for (; i >= 1; i -= Lanes) {
        const F64x4 xi = Load<F64x4>(x + i), yi = Load<F64x4>(y + i);
        const F64x4 power = xi * xi + yi * yi;
        const F64x4 w = (xi * (yi - Load<F64x4>(y + i - 1)) - yi * (xi - Load<F64x4>(x + i - 1))) / power;
        I64x4 bits;
        __builtin_memcpy(&bits, &w, sizeof bits);
        bits &= power != Splat<F64x4>(0.0);
        F64x4 frequency;
        __builtin_memcpy(&frequency, &bits, sizeof frequency);
        check += frequency * Splat<F64x4>(0.0);
        Store(m + i, Sqrt(power));
        Store(y + i, frequency);
    }
    double checkSum = (check[0] + check[1]) + (check[2] + check[3]);
    for (int j = i + Lanes - 1; j >= 0; --j) {
        const double power = x[j] * x[j] + y[j] * y[j];
        const double frequency = FrequencyAt(x, y, j, power);
        checkSum += frequency * 0.0;
        m[j] = std::sqrt(power);
        y[j] = frequency;
    }
    return checkSum;
}

} // namespace

TL_SIMD_KERNEL(double, PowerAndFrequency, (const double* x, double* y, double* m, int N), (x, y, m, N))

// Four at a time, which is faster here than the library copy of 4h doubles.
void CopyValues(const double* from, double* to, int count)
{
    int i = 0;
    for (; i + Lanes <= count; i += Lanes)
        Store(to + i, Load<F64x4>(from + i));
    for (; i < count; ++i)
        to[i] = from[i];
}

} // namespace

void AnalyticSignal(const Block& x, Block& magnitude, Block& frequency)
{
    const int N = x.GetSize();
    TL_ASSERT(magnitude.GetSize() == N && frequency.GetSize() == N);
    const double* s = x.Data();
    double* m = magnitude.Data();
    CopyValues(s, m, N);
    magnitude.m_dStep = 1.0;
    FftForward(magnitude);
    // The spectrum of y is that of x times -i; the pair of the DC and
    // Nyquist values is cleared.
    const int n = N / 2;
    double* y = frequency.Data();
    y[0] = 0.0;
    if (n > 0)
        y[n] = 0.0;
    for (int i = 1; i < n; ++i) {
        y[i] = m[n + i];
        y[n + i] = -m[i];
    }
    frequency.m_dStep = 1.0;
    frequency.m_eDomain = dmComp;
    FftInverse(frequency);

    // A frequency that is not finite raises its floating-point error.
    if (!std::isfinite(PowerAndFrequency(s, y, m, N))) {
        for (int i = 0; i < N; ++i)
            MCheck(y[i]);
    }
    magnitude.m_eDomain = dmTime;
    magnitude.m_dStep = frequency.m_dStep = x.m_dStep;
}
