/*
 * Checks that SweepFloatCosines writes the same float bits as adding the step, calling MCos and
 * narrowing the result one value at a time. The fixture runs each sweep under both vector path
 * settings and asks for the vector path again in TearDown, because the setting outlives the test.
 * The phase that the sweep returns must equal the loop's last phase as well.
 */
#include "core/FloatCosines.h"

#include "core/MathPolicy.h"
#include "core/Simd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

class FloatCosines : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { simd::SetVectorPath(GetParam()); }
    void TearDown() override { simd::SetVectorPath(true); }
};

TEST_P(FloatCosines, SweepGivesTheFloatsOfMCos)
{
    struct Sweep {
        double phase;
        double step;
        int count;
    };
    const double pi = std::numbers::pi;
    const Sweep sweeps[] = {
        // long sweeps at the steps of short and long periods
        {0.0, static_cast<float>(pi / 100), 2000000},
        {-3.0, static_cast<float>(pi / 7), 1000003},
        // arguments near zeros of the cosine, and across the vector
        // cosine's reduction limit
        {pi / 2 - 1e-6, 1e-9, 2001},
        {1e8 - 3000 * 0.7, 0.7, 6001},
        {-1e8 - 5.0, 1.0, 11},
        // beyond MCos's own limit, and NaN
        {1e19, 1e17, 9},
        {std::nan(""), 1.0, 6},
    };
    for (const Sweep& s : sweeps) {
        std::vector<float> out(static_cast<std::size_t>(s.count));
        const double last = SweepFloatCosines(s.phase, s.step, out.data(), s.count);
        double phase = s.phase;
        for (int k = 0; k < s.count; ++k) {
            // The step is added before the first value, and by repeated addition: start + k * step
            // would round differently and miss the bits.
            phase += s.step;
            const float expected = static_cast<float>(MCos(phase));
            ASSERT_EQ(std::memcmp(&out[static_cast<std::size_t>(k)], &expected, sizeof expected), 0)
                << "phase " << phase << " (value " << k << " from " << s.phase << "): " << out[k] << " against "
                << expected;
        }
        // The NaN row ends in a NaN phase, which would fail a floating-point == even with equal
        // bits.
        EXPECT_EQ(std::memcmp(&last, &phase, sizeof phase), 0) << s.phase;
    }
}

INSTANTIATE_TEST_SUITE_P(VectorPaths, FloatCosines, testing::Bool());

} // namespace
