/*
 * Checks the FFT and the power spectrum of a Block against direct sums, values worked out by hand
 * and round trips. PlainPacked computes the packed spectrum from the DFT's definition, and
 * PlainPower turns a packed spectrum into powers. The Spectrum test takes its packed input from
 * FftForward, so it relies on the test that compares FftForward with PlainPacked. The transforms
 * overwrite their block and change its domain and step, so tests copy a block first where they
 * still need the input. The tables behind the transforms are shared, and two tests release them
 * between or during transforms.
 */
#include "core/BloFft.h"
#include "support/BlockValues.h"

#include "core/Errors.h"
#include "core/HannKernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <cstring>
#include <latch>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace {

Block Noise(int n, unsigned seed)
{
    return MakeBlock(NoiseValues(n, seed));
}

// The packed layout computed by the plain DFT.
std::vector<double> PlainPacked(const Block& x)
{
    // N real samples have n + 1 bins, packed into N slots: real parts of bins 0 to n in slots 0 to
    // n, imaginary parts of bins 1 to n - 1 in slots n + 1 to N - 1. For N = 8 these are slots 0
    // to 4 and 5 to 7.
    const int N = x.GetSize(), n = N / 2;
    std::vector<double> packed(N);
    const double f = 2.0 / std::sqrt(double(N));
    // e^(-2 pi i j / N); bin k takes root k m mod N of sample m.
    std::vector<std::complex<double>> roots(N);
    // The roots are made once and picked by an index reduced in whole numbers, so large products
    // cost no accuracy: for N = 8, bin 3 and sample 5 take root 15 mod 8 = 7.
    for (int j = 0; j < N; ++j)
        roots[j] = std::polar(1.0, -2.0 * std::numbers::pi * j / N);
    for (int k = 0; k <= n; ++k) {
        std::complex<double> sum = 0.0;
        for (int m = 0; m < N; ++m)
            sum += x[m] * roots[static_cast<std::size_t>(k) * m % N];
        // Bins 0 and n have no imaginary part for real samples, and no slot for one: n + 0 is the
        // slot of bin n, and n + n is past the end.
        if (k == 0 || k == n) {
            packed[k] = f * sum.real();
        } else {
            packed[k] = f * sum.real();
            packed[n + k] = f * sum.imag();
        }
    }
    return packed;
}

// Power of each bin of a packed spectrum, DC paired with Nyquist, in the first
// half and zeros in the second; with hann each half is first smoothed as a
// sequence with zero outer neighbours.
std::vector<double> PlainPower(const Block& packed, bool hann)
{
    const int N = packed.GetSize(), n = N / 2;
    std::vector<double> x(packed.Data(), packed.Data() + N);
    if (hann) {
        for (const int half : {0, n}) {
            for (int k = 0; k < n; ++k) {
                // The neighbours come from packed and not from x, whose earlier elements are
                // already smoothed.
                const double previous = k > 0 ? packed[half + k - 1] : 0.0;
                const double next = k + 1 < n ? packed[half + k + 1] : 0.0;
                x[half + k] = 0.5 * packed[half + k] - 0.25 * (previous + next);
            }
        }
    }
    // At k = 0 the sum below takes slots 0 and n, which puts the powers of DC and Nyquist together
    // in bin 0. For N = 1 there are no bins, and the single element stays 0.
    std::vector<double> power(N, 0.0);
    for (int k = 0; k < n; ++k)
        power[k] = x[k] * x[k] + x[n + k] * x[n + k];
    return power;
}

double LargestAbs(const Block& b)
{
    double largest = 0.0;
    for (int i = 0; i < b.GetSize(); ++i)
        largest = std::max(largest, std::fabs(b[i]));
    return largest;
}

} // namespace

TEST(BloFft, ForwardMatchesPlainDftPackingForEverySize)
{
    // Past 2048 the passes keep to the scratch.
    for (int N = 2; N <= 8192; N *= 2) {
        SCOPED_TRACE(N);
        Block b = Noise(N, N);
        // The expected values are taken first, because FftForward overwrites the block.
        const std::vector<double> expected = PlainPacked(b);
        FftForward(b);
        // The tolerance follows the largest element, so the check stays relative to the size of
        // the spectrum.
        const double tolerance = 1e-9 * LargestAbs(b);
        for (int i = 0; i < N; ++i)
            ASSERT_NEAR(b[i], expected[i], tolerance) << "element " << i;
    }
}

TEST(BloFft, InverseRestoresSamplesAndStep)
{
    // Size 1 is included: a single sample must survive both directions as well.
    for (int N = 1; N <= 16384; N *= 2) {
        SCOPED_TRACE(N);
        const Block original = Noise(N, 7 * N + 1);
        Block b(original);
        b.m_dStep = 1.0 / 44100;
        FftForward(b);
        EXPECT_EQ(b.m_eDomain, dmComp);
        // The step turns from seconds per sample into hertz per bin: for N = 1024 it is 44100 /
        // 1024, about 43.07. The inverse has to bring the old step back.
        EXPECT_DOUBLE_EQ(b.m_dStep, 44100.0 / N);
        FftInverse(b);
        EXPECT_EQ(b.m_eDomain, dmTime);
        EXPECT_DOUBLE_EQ(b.m_dStep, 1.0 / 44100);
        for (int i = 0; i < N; ++i)
            ASSERT_NEAR(b[i], original[i], 1e-12) << "sample " << i;
    }
}

TEST(BloFft, InverseOfAnyPackedSpectrumIsTheHermitianSynthesis)
{
    // The input is noise in the packed slots and not the transform of a signal, so an inverse that
    // is right only for some spectra fails.
    const int N = 16, n = 8;
    Block p = Noise(N, 99);
    const Block packed(p);
    FftInverse(p);
    // This factor is half the forward one, because bins 1 to n - 1 each stand for themselves and
    // their mirror image. DC and Nyquist have no mirror and are halved instead. Sixteen ones give
    // 8 in slot 0, and 0.5 * 8 / 4 is 1 again.
    const double f = 1.0 / std::sqrt(double(N));
    for (int m = 0; m < N; ++m) {
        double x = 0.5 * packed[0] + 0.5 * packed[n] * (m % 2 == 0 ? 1 : -1);
        for (int k = 1; k < n; ++k) {
            const double angle = 2.0 * std::numbers::pi * k * m / N;
            x += packed[k] * std::cos(angle) - packed[n + k] * std::sin(angle);
        }
        EXPECT_NEAR(p[m], f * x, 1e-12) << m;
    }
}

TEST(BloFft, KnownSpectra)
{
    struct Case {
        const char* name;
        int N;
        double (*sample)(int m);
        int bin;
        double value;
    };
    // A cosine on bin 2 of 16 sums to N / 2 = 8, and the factor 2 / sqrt(16) makes that 4. A
    // constant and an alternating signal sum to all of N, in bin 0 and in bin N / 2.
    const Case cases[] = {
        {"ones", 8, [](int) { return 1.0; }, 0, 2.0 * 8 / std::sqrt(8.0)},
        {"alternating", 8, [](int m) { return m % 2 == 0 ? 1.0 : -1.0; }, 4, 2.0 * 8 / std::sqrt(8.0)},
        {"cosine on bin 2", 16, [](int m) { return std::cos(2 * std::numbers::pi * 2 * m / 16); }, 2, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block b(c.N);
        for (int m = 0; m < c.N; ++m)
            b[m] = c.sample(m);
        FftForward(b);
        // The other slots are checked too, so a value put in the wrong place fails as well as a
        // wrong value.
        for (int i = 0; i < c.N; ++i)
            EXPECT_NEAR(b[i], i == c.bin ? c.value : 0.0, 1e-12) << i;
    }
}

TEST(BloFft, SineOnABinHasMagnitudeASqrtN)
{
    // The sum has magnitude A * N / 2 = 96, and the factor 2 / 8 makes it 24, which is 3 *
    // sqrt(64); the power is 576. The phase of 0.3 gives the bin both a real and an imaginary
    // part.
    const int N = 64, n = 32, k = 5;
    const double A = 3.0;
    Block b(N);
    for (int m = 0; m < N; ++m)
        b[m] = A * std::sin(2 * std::numbers::pi * k * m / N + 0.3);
    Block power(b);
    FftForward(b);
    EXPECT_NEAR(std::hypot(b[k], b[n + k]), A * std::sqrt(double(N)), 1e-9);
    Spectrum(power, false, false);
    EXPECT_NEAR(power[k], A * A * N, 1e-8);
}

TEST(BloFft, HannPowerSmoothsEachHalfAsASequence)
{
    // The halves are {4, 8, 0, 4} and {8, 0, 0, 4}. Element 1 of the first is 0.5 * 8 - 0.25 * (4
    // + 0) = 3 and that of the second is -0.25 * 8 = -2, so its power is 9 + 4 = 13. The 4 passed
    // to the kernel is the length of one half.
    double x[] = {4, 8, 0, 4, 8, 0, 0, 4}; // smoothed: {0, 3, -3, 2} and {4, -2, -1, 2}
    HannPowerKernel(x, 4);
    EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{16, 13, 10, 8}));
}

TEST(BloFft, SpectrumWithHannOfAConstant)
{
    const int N = 16;
    Block b(N);
    b.Fill(1.0);
    Spectrum(b, true, false);
    // Here dc is 8. Smoothing leaves 4 in bin 0 and -2 in bin 1, so their powers are 16 and 4, and
    // no other bin is reached.
    const double dc = 2.0 * N / std::sqrt(double(N));
    EXPECT_NEAR(b[0], 0.25 * dc * dc, 1e-9);
    EXPECT_NEAR(b[1], 0.0625 * dc * dc, 1e-9);
    for (int i = 2; i < N; ++i)
        EXPECT_NEAR(b[i], 0.0, 1e-9) << i;

    Block db(N);
    db.Fill(1.0);
    // In decibels an empty bin would be the logarithm of zero. It takes the level of the smallest
    // power above zero, here bin 1 with 4, or about 6.02 dB.
    Spectrum(db, true, true);
    EXPECT_NEAR(db[0], 10 * std::log10(0.25 * dc * dc), 1e-9);
    EXPECT_NEAR(db[5], 10 * std::log10(0.0625 * dc * dc), 1e-6); // zero bins take the floor
}

TEST(BloFft, SpectrumIsThePowerOfTheBinsForEverySize)
{
    for (const bool hann : {false, true}) {
        for (int N = 1; N <= 4096; N *= 2) {
            SCOPED_TRACE(testing::Message() << "N " << N << (hann ? " Hann" : ""));
            Block spectrum = Noise(N, 5 * N + 3);
            Block packed(spectrum);
            Spectrum(spectrum, hann, false);
            FftForward(packed);
            const std::vector<double> expected = PlainPower(packed, hann);
            EXPECT_EQ(spectrum.m_eDomain, dmPower);
            // For N = 1 the expected power is 0 and so is the tolerance, which means the result
            // must be exactly 0.
            const double tolerance = 1e-13 * *std::max_element(expected.begin(), expected.end());
            for (int i = 0; i < N; ++i)
                ASSERT_NEAR(spectrum[i], expected[i], tolerance) << "element " << i;
        }
    }
}

// The powers a spectrogram takes: the first half of Spectrum with Hann, and
// their smallest and largest, whatever the powers are.
TEST(BloFft, SpectrumPowersAreTheSpectrumsFirstHalf)
{
    struct TCase {
        const char* name;
        int N;
        std::vector<double> samples;
    };
    // Half constant and half noise, so that the block is neither empty in most bins nor plain
    // noise.
    std::vector<double> quietHalf = NoiseValues(256, 11);
    std::fill(quietHalf.begin(), quietHalf.begin() + 128, 0.25);
    // Samples scaled by 1e-160 have squares near 1e-320, below the smallest normal double, so the
    // powers lose precision without all becoming zero.
    std::vector<double> subnormal = NoiseValues(64, 12);
    for (double& x : subnormal)
        x *= 1e-160;
    const TCase cases[] = {
        {"noise", 2048, NoiseValues(2048, 9)},
        {"smallest sizes", 2, NoiseValues(2, 10)},
        {"a size with one vector", 16, NoiseValues(16, 13)},
        {"a constant: empty bins", 256, std::vector<double>(256, 0.5)},
        {"a constant half", 256, quietHalf},
        {"subnormal powers", 64, subnormal},
        {"silence", 64, std::vector<double>(64, 0.0)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = c.N / 2;
        Block expected = MakeBlock(c.samples), block = MakeBlock(c.samples);
        Spectrum(expected, true, false);
        // One element more than needed, set to -7, which no power can be. It must still be there
        // afterwards, so a write past the first half shows.
        std::vector<double> powers(n + 1, -7.0);
        const TPowerRange range = SpectrumPowers(block, powers.data());
        // The comparison has no tolerance: both ways to the powers must give the same values.
        for (int k = 0; k < n; ++k)
            ASSERT_EQ(powers[k], expected[k]) << "bin " << k;
        EXPECT_EQ(powers[n], -7.0);
        EXPECT_EQ(range.least, *std::min_element(powers.begin(), powers.begin() + n));
        EXPECT_EQ(range.largest, *std::max_element(powers.begin(), powers.begin() + n));
    }
}

TEST(BloFft, AlternatingDirectionsAndSizesAgree)
{
    // Two sizes are in use at once, so tables kept for one must not be used for the other.
    Block a = Noise(256, 3), b = Noise(1024, 4);
    const Block a0(a), b0(b);
    FftForward(a);
    FftForward(b);
    FftInverse(a);
    // The tables go while b is still a spectrum. Its inverse has to make them again and may not
    // depend on those of the forward transform.
    ReleaseFftTables();
    FftInverse(b);
    for (int i = 0; i < 256; ++i)
        ASSERT_NEAR(a[i], a0[i], 1e-12);
    for (int i = 0; i < 1024; ++i)
        ASSERT_NEAR(b[i], b0[i], 1e-12);
}

TEST(BloFft, Log2Exact)
{
    EXPECT_EQ(Log2Exact(1), 0);
    EXPECT_EQ(Log2Exact(2), 1);
    EXPECT_EQ(Log2Exact(1024), 10);
    // The largest power of two that a 32-bit int can hold.
    EXPECT_EQ(Log2Exact(1 << 30), 30);
}

TEST(BloFftDeathTest, SizeNotAPowerOfTwo)
{
    // No M gives 1 << M equal to 12, nor to 0 for the empty block, so both fail the assertion.
    // Each statement runs in a child process, and the test itself goes on.
    Block b(12);
    EXPECT_DEATH(FftForward(b), "Assertion failed: \\(1 << M\\) == N, file Block.cpp");
    Block empty;
    EXPECT_DEATH(FftInverse(empty), "\\(1 << M\\) == N");
}

TEST(BloFft, ZeroStepRaisesBeforeTransforming)
{
    Block b = MakeBlock({1, 2, 3, 4});
    // The step of the spectrum is 1 / (N * step), which cannot be formed from 0. The samples and
    // the domain must be untouched, so the check has to come before the first pass.
    b.m_dStep = 0.0;
    EXPECT_THROW(FftForward(b), EZeroDivide);
    EXPECT_EQ(b[1], 2.0);
    EXPECT_EQ(b.m_eDomain, dmTime);
}

// Threads that make and use the same plans at once, while another forgets
// them, get exactly the results of one thread.
TEST(BloFft, ThreadsSharingPlansGetTheSingleThreadedResults)
{
    constexpr int Sizes = 15, Threads = 6, Rounds = 3;
    std::vector<Block> inputs, forward, inverse, spectrum;
    // The results of one thread come first, for sizes 2 to 32768. Each push_back copies the input
    // of the next step, and the copy is then transformed in place.
    for (int s = 0; s < Sizes; ++s) {
        inputs.push_back(Noise(2 << s, s + 7));
        forward.push_back(inputs[s]);
        FftForward(forward[s]);
        inverse.push_back(forward[s]);
        FftInverse(inverse[s]);
        spectrum.push_back(inputs[s]);
        Spectrum(spectrum[s], true, true);
    }
    // Without this the threads would find the plans ready and would not race to make them.
    ReleaseFftTables();

    // Comparing bytes asks for identical results and not merely close ones; even 0 and -0 count as
    // different.
    const auto same = [](const Block& a, const Block& b) {
        return std::memcmp(a.Data(), b.Data(), sizeof(double) * a.GetSize()) == 0;
    };
    // The count takes in the thread that releases the tables, so all of them begin together.
    std::latch start(Threads + 1);
    std::atomic<int> working{Threads}, mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < Rounds * Sizes; ++i) {
                // Each thread walks the sizes in its own order.
                const int s = (t * 4 + i * (t % 2 ? 1 : Sizes - 1)) % Sizes;
                Block b(inputs[s]), p(inputs[s]);
                FftForward(b);
                // Mismatches are counted in an atomic and judged after the join, so the threads
                // need no assertions of their own.
                mismatches += !same(b, forward[s]);
                FftInverse(b);
                mismatches += !same(b, inverse[s]);
                Spectrum(p, true, true);
                mismatches += !same(p, spectrum[s]);
            }
            // The releasing thread loops until this count reaches 0, so each worker must pass here
            // or the join would never end.
            --working;
        });
    threads.emplace_back([&] {
        start.arrive_and_wait();
        while (working > 0)
            ReleaseFftTables();
    });
    // The threads use this function's variables by reference, so all must have ended before the
    // count is read and those variables go.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, 0);
}
