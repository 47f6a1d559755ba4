#include "core/FastConvolve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// 16-bit values that look like noise, within +-amplitude.
Block Noise(int count, int amplitude, std::uint32_t seed, double scale = 1.0)
{
    Block block(count);
    std::uint32_t x = 2463534242u ^ seed;
    for (int i = 0; i < count; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        block.Data()[i] = (static_cast<int>(x % (2 * amplitude + 1)) - amplitude) / scale;
    }
    return block;
}

// The 16-bit sound a conversion makes of the block: peak 32767, truncated.
std::vector<int> Normalised(const Block& block)
{
    const double* x = block.Data();
    double peak = 0.0;
    for (int i = 0; i < block.GetSize(); ++i)
        peak = std::max(peak, std::fabs(x[i]));
    std::vector<int> samples(block.GetSize());
    for (int i = 0; i < block.GetSize(); ++i)
        samples[i] = static_cast<int>(x[i] * (32767.0 / peak));
    return samples;
}

void ExpectWithinOneStep(const Block& fast, const Block& direct)
{
    const std::vector<int> a = Normalised(fast), b = Normalised(direct);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        ASSERT_LE(std::abs(a[i] - b[i]), 1) << "sample " << i;
}

// Counts the calls and answers false at call number StopAt (0: never).
struct TCalls {
    int Made = 0;
    int StopAt = 0;
    static bool Count(void* user)
    {
        auto* calls = static_cast<TCalls*>(user);
        return ++calls->Made != calls->StopAt;
    }
};

struct SizeCase {
    int L;
    int K;
};

class FastConvolveSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FastConvolveSizeTest, MatchesTheDirectSumWithinOneStep)
{
    const auto [L, K] = GetParam();
    const Block source = Noise(L, 32767, 1);
    const Block window = Noise(K, 32767, 2, 32767.0);
    Block direct(source), fast(source);
    TCalls directCalls, fastCalls;
    Convolve(direct, window, TCalls::Count, &directCalls, 100);
    FastConvolve(fast, window, TCalls::Count, &fastCalls, 100);
    EXPECT_EQ(fastCalls.Made, directCalls.Made);
    ExpectWithinOneStep(fast, direct);
}

// 5 s at 44100 Hz for every block size, and lengths that are not whole segments.
INSTANTIATE_TEST_SUITE_P(Sizes, FastConvolveSizeTest,
                         ::testing::Values(SizeCase{220500, 64}, SizeCase{220500, 128}, SizeCase{220500, 256},
                                           SizeCase{220500, 512}, SizeCase{220500, 1024}, SizeCase{220500, 2048},
                                           SizeCase{220500, 4096}, SizeCase{220500, 8192}, SizeCase{220500, 16384},
                                           SizeCase{1000, 4096}, SizeCase{70001, 129}, SizeCase{99, 16384}));

TEST(FastConvolve, SilenceStaysSilence)
{
    // A click at 0 moves the source K/2 earlier, out of the block: the exact
    // result is silence, where rounding of the transforms is not.
    constexpr int K = 512, L = 50000;
    Block source(L);
    const Block head = Noise(K / 2, 32767, 3);
    std::copy(head.Data(), head.Data() + K / 2, source.Data());
    Block window(K);
    window.Data()[0] = 0.75;
    FastConvolve(source, window, nullptr, nullptr, 0);
    EXPECT_TRUE(std::all_of(source.Data(), source.Data() + L, [](double x) { return x == 0.0; }));

    // Two clicks of opposite sign cancel on a constant source but for its edges.
    Block flat(L);
    std::fill(flat.Data(), flat.Data() + L, 12345.0);
    Block differ(K);
    differ.Data()[100] = 0.5;
    differ.Data()[101] = -0.5;
    Block direct(flat);
    FastConvolve(flat, differ, nullptr, nullptr, 0);
    Convolve(direct, differ, nullptr, nullptr, 0);
    ExpectWithinOneStep(flat, direct);
}

TEST(FastConvolve, StopLeavesTheRestAsItWas)
{
    constexpr int L = 100000, K = 1024;
    const Block source = Noise(L, 32767, 4);
    const Block window = Noise(K, 32767, 5, 32767.0);
    Block direct(source), fast(source);
    TCalls directCalls{0, 2}, fastCalls{0, 2};
    Convolve(direct, window, TCalls::Count, &directCalls, 100);
    FastConvolve(fast, window, TCalls::Count, &fastCalls, 100);
    EXPECT_EQ(fastCalls.Made, 2);
    const int p = L / 100;
    for (int i = p; i < L; ++i)
        ASSERT_EQ(fast.Data()[i], source.Data()[i]) << i;
    ExpectWithinOneStep(fast, direct);

    Block stoppedAtOnce(source);
    TCalls first{0, 1};
    FastConvolve(stoppedAtOnce, window, TCalls::Count, &first, 100);
    EXPECT_TRUE(std::equal(source.Data(), source.Data() + L, stoppedAtOnce.Data()));
}

} // namespace
