// Every kernel gives the same bits from its AVX2 code as from its code for the
// base instruction set, at counts that leave vector tails and on values that
// take the special paths (zeros, negatives, subnormals).
#include "core/AnalyticSignal.h"
#include "core/BloFft.h"
#include "core/DecibelsKernel.h"
#include "core/DotProduct.h"
#include "core/MathPolicy.h"
#include "core/Norms.h"
#include "core/OscillatorBank.h"
#include "core/SampleKernels.h"
#include "core/ScaleKernels.h"
#include "core/Simd.h"
#include "core/WindowedOverlap.h"
#include "support/BlockValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// NoiseValues with every fifth value 0, every seventh subnormal and every eleventh negated.
std::vector<double> Awkward(int n, unsigned seed)
{
    std::vector<double> v = NoiseValues(n, seed);
    for (int i = 0; i < n; ++i) {
        // Signs are removed first, so that the negation at the end alone decides which values are
        // negative.
        v[i] = v[i] < 0.0 ? -v[i] : v[i];
        if (i % 5 == 0)
            v[i] = 0.0;
        // This scales the value below DBL_MIN as long as v[i] is under 3. A zero from the step
        // above stays zero, as at i = 10.
        if (i % 7 == 3)
            v[i] = DBL_MIN * v[i] / 3.0;
        // The rules overlap on purpose of coverage: index 15 is a multiple of 5 and leaves 4
        // modulo 11, so it becomes -0.0, and index 59 becomes a negative subnormal.
        if (i % 11 == 4)
            v[i] = -v[i];
    }
    return v;
}

void Append(std::vector<double>& out, const double* x, int n)
{
    out.insert(out.end(), x, x + n);
}

// Zero tests the empty call. The others sit on and beside multiples of 4, 16 and 64, so whole
// vectors occur with and without a remainder.
const int kCounts[] = {0, 1, 3, 4, 5, 15, 16, 17, 63, 64, 65, 131, 1000};

struct TCase {
    const char* name;
    // Runs one group of kernels and returns every result in one flat list. It is called once per
    // path, so it has to build the same inputs each time; the noise seeds therefore come from the
    // sizes alone.
    std::function<std::vector<double>()> run;
};

const TCase kCases[] = {
    {"transforms",
     [] {
         std::vector<double> out;
         // The sizes start at 2, below the four doubles of an AVX2 register.
         for (int N = 2; N <= 8192; N *= 2) {
             Block b = MakeBlock(NoiseValues(N, N));
             // The transform works in place, so its result is copied out before the inverse
             // overwrites the block.
             FftForward(b);
             Append(out, b.Data(), N);
             FftInverse(b);
             Append(out, b.Data(), N);
         }
         return out;
     }},
    {"spectra",
     [] {
         std::vector<double> out;
         for (int N = 2; N <= 4096; N *= 2) {
             for (const bool hann : {false, true}) {
                 Block b = MakeBlock(NoiseValues(N, N + 1));
                 // A silent stretch gives empty bins to the decibel floor.
                 std::fill(b.Data(), b.Data() + N / 2, 0.5);
                 Spectrum(b, hann, true);
                 Append(out, b.Data(), N);
             }
             Block b = MakeBlock(NoiseValues(N, N + 2));
             std::vector<double> powers(N / 2);
             // The returned range is compared along with the N / 2 powers, since it is a result of
             // its own.
             const TPowerRange range = SpectrumPowers(b, powers.data());
             out.push_back(range.least);
             out.push_back(range.largest);
             Append(out, powers.data(), N / 2);
         }
         return out;
     }},
    {"decibels and logarithms",
     [] {
         std::vector<double> out;
         for (const int n : kCounts) {
             std::vector<double> x = Awkward(n, n + 2);
             DecibelsKernel(x.data(), n);
             Append(out, x.data(), n);
             std::vector<double> positive = NoiseValues(n, n + 3), ln(n);
             // MLnBlock throws for zero and negative values, so each input is made positive. A
             // plain 0 becomes DBL_MIN / 8, which brings in a subnormal.
             for (double& v : positive)
                 v = v < 0.0 ? -v + DBL_MIN : v + DBL_MIN / 8;
             MLnBlock(positive.data(), ln.data(), n, 4.5);
             Append(out, ln.data(), n);
         }
         return out;
     }},
    {"analytic signals and overlap-add",
     [] {
         std::vector<double> out;
         for (int N = 2; N <= 2048; N *= 2) {
             const Block x = MakeBlock(NoiseValues(N, N + 6));
             Block magnitude(N), frequency(N);
             AnalyticSignal(x, magnitude, frequency);
             Append(out, magnitude.Data(), N);
             Append(out, frequency.Data(), N);
         }
         for (const int hop : kCounts) {
             const std::vector<double> frame = NoiseValues(2 * hop, hop + 7), window = Awkward(2 * hop, hop + 8);
             std::vector<double> windowed(2 * hop), carry = NoiseValues(hop, hop + 9), added(hop);
             ApplyWindow(frame.data(), window.data(), windowed.data(), 2 * hop);
             Append(out, windowed.data(), 2 * hop);
             // The call has to come before the two appends below, which record the samples it
             // produced and the carry as it stands afterwards.
             out.push_back(OverlapAdd(windowed.data(), carry.data(), added.data(), hop));
             Append(out, added.data(), hop);
             Append(out, carry.data(), hop);
         }
         return out;
     }},
    {"oscillator banks",
     [] {
         std::vector<double> out;
         for (const int count : {1, 3, 4, 5, 17}) {
             TOscillatorBank bank;
             for (int k = 0; k < count; ++k)
                 bank.Add(std::cos(0.01 + 0.3 * k), std::sin(0.01 + 0.3 * k));
             const std::vector<double> from = NoiseValues(count, count), to = NoiseValues(count, count + 1);
             // One bank serves all three lengths, so the state left after 1 and then 7 samples
             // feeds the 64 that follow.
             for (const int n : {1, 7, 64}) {
                 std::vector<double> samples(n);
                 bank.Glide(from.data(), to.data(), n, samples.data());
                 Append(out, samples.data(), n);
             }
         }
         return out;
     }},
    {"dot products, norms and 16-bit stores",
     [] {
         std::vector<double> out;
         for (const int n : kCounts) {
             const std::vector<double> x = Awkward(n, n + 5);
             out.push_back(DotProduct(NoiseValues(n, n + 4).data(), x.data(), n));
             out.push_back(PeakMagnitude(x.data(), n));
             const TNorms norms = NormsOf(x.data(), n);
             out.insert(out.end(), {norms.l1, norms.sumSquares, norms.largest});
             std::vector<std::int16_t> stored(n);
             // The negative factor also turns the signs round before the values are cut to whole
             // numbers.
             StoreTruncated(stored.data(), x.data(), n, -32767.0);
             // Each 16-bit value converts to double exactly, so comparing the doubles still
             // compares the stored integers.
             out.insert(out.end(), stored.begin(), stored.end());
             // Double subnormals are far below the float range and become zeros here, which keep
             // their sign.
             const std::vector<float> floats(x.begin(), x.end());
             StoreTruncatedFloats(stored.data(), floats.data(), n, -32767.0f);
             out.insert(out.end(), stored.begin(), stored.end());
         }
         return out;
     }},
    {"samples",
     [] {
         std::vector<double> out;
         for (const int stride : {1, 2})
             for (const int n : kCounts) {
                 std::vector<std::int16_t> samples(static_cast<std::size_t>(n) * stride);
                 // Half of the samples are the two extremes of the 16-bit range, and the rest lie
                 // from 0 to 4000: index 2 gives 194.
                 for (std::size_t i = 0; i < samples.size(); ++i)
                     samples[i] = static_cast<std::int16_t>(i % 4 == 0 ? -32768 : i % 4 == 1 ? 32767 : i * 97 % 4001);
                 // At most 1000 samples are summed, so the total stays far below 2^53 and the
                 // conversion to double loses nothing.
                 out.push_back(static_cast<double>(SumSamples(samples.data(), stride, n)));
                 std::vector<double> loaded(n);
                 LoadSamples(loaded.data(), samples.data(), stride, n, -0.375);
                 Append(out, loaded.data(), n);
             }
         return out;
     }},
};

class VectorPath : public testing::Test {
protected:
    // The test switches the path off and may leave early on a failed assertion. Restoring it here
    // covers both ways out, so that later tests do not run on the base code unnoticed.
    void TearDown() override { simd::SetVectorPath(true); }
};

} // namespace

TEST_F(VectorPath, BaseInstructionSetGivesTheSameBits)
{
    // Without the vector path both runs would take the same code and the comparison would prove
    // nothing.
    if (!simd::VectorPathOn())
        GTEST_SKIP() << "this build or processor has only the base instruction set";
    for (const TCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Needed for every case, because the one before it ended with the path switched off.
        simd::SetVectorPath(true);
        const std::vector<double> vector = c.run();
        simd::SetVectorPath(false);
        // Confirms that the switch took effect; otherwise the vector code would be compared with
        // itself.
        ASSERT_FALSE(simd::VectorPathOn());
        const std::vector<double> base = c.run();
        // The sizes have to agree before the loop, which indexes both lists by the length of one.
        ASSERT_EQ(vector.size(), base.size());
        // Comparing bytes tells 0.0 from -0.0 and accepts a NaN with the same bits, neither of
        // which == does.
        for (std::size_t i = 0; i < base.size(); ++i)
            ASSERT_EQ(std::memcmp(&vector[i], &base[i], sizeof(double)), 0)
                << "value " << i << ": " << vector[i] << " with AVX2, " << base[i] << " without";
    }
}
