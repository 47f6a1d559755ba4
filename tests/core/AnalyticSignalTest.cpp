/*
 * Checks AnalyticSignal against values worked out from its input. With y as the Hilbert transform
 * of the block x, the magnitude is sqrt(x^2 + y^2) and the frequency is the sine of the angle
 * between neighbouring points (x, y). Frame builds cosines of whole periods, whose transform is
 * the sine of the same bin. The first frequency has no point before it and is 0 in these tests.
 */
#include "core/AnalyticSignal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int N = 256;

// amplitude * cos(2 pi bin n / N) + offset + alternating * (-1)^n.
Block Frame(double amplitude, int bin, double offset = 0.0, double alternating = 0.0)
{
    Block x(N);
    for (int n = 0; n < N; ++n)
        x[n] = amplitude * std::cos(2 * std::numbers::pi * bin * n / N) + offset + (n % 2 ? -alternating : alternating);
    return x;
}

TEST(AnalyticSignalTest, ToneOfWholePeriodsHasItsAmplitudeAndTheSineOfItsStep)
{
    for (int bin : {1, 10, 100}) {
        const Block x = Frame(0.6, bin);
        Block magnitude(N), frequency(N);
        AnalyticSignal(x, magnitude, frequency);
        // For bin 10 the step is 0.2454 and its sine 0.2430. Bin 100 has a step of 2.454 and a
        // sine of 0.634: past a quarter of the sampling rate the result falls again.
        const double step = 2 * std::numbers::pi * bin / N;
        EXPECT_EQ(frequency[0], 0.0);
        for (int n = 1; n < N; ++n) {
            ASSERT_NEAR(magnitude[n], 0.6, 1e-12) << bin << " " << n;
            ASSERT_NEAR(frequency[n], std::sin(step), 1e-12) << bin << " " << n;
        }
        // The input must come back unchanged, bit for bit; Frame gives the same values each time,
        // so no tolerance is needed.
        for (int n = 0; n < N; ++n)
            ASSERT_EQ(x[n], Frame(0.6, bin)[n]);
    }
}

TEST(AnalyticSignalTest, ConstantAndAlternatingTermsDoNotReachTheHilbertTransform)
{
    struct Case {
        double offset, alternating;
    };
    for (const Case c : {Case{0.4, 0.0}, Case{0.0, 0.3}, Case{-0.2, 0.25}}) {
        const Block x = Frame(1.0, 12, c.offset, c.alternating);
        Block magnitude(N), frequency(N);
        AnalyticSignal(x, magnitude, frequency);
        // y stays the sine; the extra terms are only in x.
        auto y = [](int n) { return std::sin(2 * std::numbers::pi * 12 * n / N); };
        for (int n = 1; n < N; ++n) {
            const double power = x[n] * x[n] + y(n) * y(n);
            ASSERT_NEAR(magnitude[n], std::sqrt(power), 1e-12) << n;
            // The numerator equals x[n-1] * y[n] - x[n] * y[n-1], the cross product of two
            // neighbouring points. It is divided by the power of the later point alone, which
            // matters here because the extra terms make the magnitude vary.
            const double expected = (x[n] * (y(n) - y(n - 1)) - y(n) * (x[n] - x[n - 1])) / power;
            ASSERT_NEAR(frequency[n], expected, 1e-9) << n;
        }
    }
}

TEST(AnalyticSignalTest, SilenceGivesZeroFrequency)
{
    // With no power the quotient would be 0 / 0. The comparison with 0.0 fails for a NaN, so this
    // case needs its own treatment.
    const Block x(N);
    Block magnitude(N), frequency(N);
    AnalyticSignal(x, magnitude, frequency);
    for (int n = 0; n < N; ++n) {
        ASSERT_EQ(magnitude[n], 0.0);
        ASSERT_EQ(frequency[n], 0.0);
    }
}

} // namespace
