/*
 * Compares the summing and loading kernels with scalar loops over interleaved 16-bit samples, then
 * checks a sum too large for 32 bits.
 */
#include "core/SampleKernels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(SampleKernels, SumAndLoadEveryStrideThSample)
{
    // Extremes, and counts around the vector widths, for one and two channels.
    for (const int stride : {1, 2}) {
        for (const int count : {0, 1, 3, 4, 7, 8, 9, 17, 2048}) {
            SCOPED_TRACE(testing::Message() << "stride " << stride << ", " << count << " samples");
            // The extra sample keeps the vector from being empty when count is 0.
            std::vector<std::int16_t> samples(static_cast<std::size_t>(count) * stride + 1);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<std::int16_t>(i % 3 == 0 ? -32768 : i % 3 == 1 ? 32767 : i * 37 % 2001 - 1000);
            std::int64_t sum = 0;
            for (int m = 0; m < count; ++m)
                sum += samples[static_cast<std::size_t>(m) * stride];
            EXPECT_EQ(SumSamples(samples.data(), stride, count), sum);

            // The last element is a guard: a load that writes past count would overwrite the 99.
            std::vector<double> loaded(count + 1, 99.0);
            // A quarter is exact in binary, so the results can be compared for equality.
            LoadSamples(loaded.data(), samples.data(), stride, count, -0.25);
            for (int m = 0; m < count; ++m)
                ASSERT_EQ(loaded[m], samples[static_cast<std::size_t>(m) * stride] - 0.25) << m;
            EXPECT_EQ(loaded[count], 99.0);
        }
    }
}

TEST(SampleKernels, LongRunsOfLoudSamplesSumExactly)
{
    // More than fit a 32-bit partial sum.
    const std::vector<std::int16_t> loud(300000, -32768);
    // The total is -9,830,400,000; the LL suffix makes the expected product 64 bits wide.
    EXPECT_EQ(SumSamples(loud.data(), 1, 300000), -32768LL * 300000);
}
