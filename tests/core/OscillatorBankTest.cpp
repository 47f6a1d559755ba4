/*
 * Compares TOscillatorBank with a plain reference that adds the oscillators one after the other in
 * index order. Floating-point addition depends on that order, so exact equality also holds the
 * bank to the reference's sequence of operations. Both banks keep their state from slice to slice,
 * so an error left by one slice shows in the next.
 */
#include "core/OscillatorBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The plain sum, sample by sample and oscillator by oscillator.
struct TPlainBank {
    std::vector<double> x, y, c, s;

    void Glide(const std::vector<double>& from, const std::vector<double>& to, int n, std::vector<double>& out)
    {
        out.assign(n, 0.0);
        for (int j = 0; j < n; ++j) {
            // t stops short of 1, so the amplitudes in to are approached but not reached within
            // the slice: with n = 4 it takes 0, 0.25, 0.5 and 0.75.
            const double t = static_cast<double>(j) / n;
            double sum = 0.0;
            for (std::size_t k = 0; k < x.size(); ++k) {
                const double a = from[k] * (1 - t) + to[k] * t;
                sum += x[k] * a;
                // Both products need the old pair, so x is not overwritten until y1 is known. The
                // sample was added before this turn.
                const double x1 = x[k] * c[k] - y[k] * s[k];
                const double y1 = x[k] * s[k] + y[k] * c[k];
                x[k] = x1;
                y[k] = y1;
            }
            out[j] = sum;
        }
    }
};

struct BankCase {
    int oscillators;
    int samples;
};

class OscillatorBankTest : public ::testing::TestWithParam<BankCase> {};

TEST_P(OscillatorBankTest, GivesTheSequentialSumBitForBitAcrossSlices)
{
    const BankCase c = GetParam();
    TOscillatorBank bank;
    TPlainBank plain;
    for (int k = 0; k < c.oscillators; ++k) {
        const double w = 0.01 + 0.37 * k;
        bank.Add(std::cos(w), std::fabs(std::sin(w)));
        // Starting from (0, 1), the first sample is 0 and the next is -s times its amplitude.
        plain.x.push_back(0.0);
        plain.y.push_back(1.0);
        plain.c.push_back(std::cos(w));
        plain.s.push_back(std::fabs(std::sin(w)));
    }
    EXPECT_EQ(bank.Count(), c.oscillators);
    std::vector<double> from(c.oscillators), to(c.oscillators);
    for (int slice = 0; slice < 3; ++slice) {
        for (int k = 0; k < c.oscillators; ++k) {
            from[k] = 0.1 + 0.9 * std::fabs(std::sin(1.3 * k + slice));
            to[k] = 1e-3 * (k % 5) + std::fabs(std::cos(0.7 * k - slice));
        }
        std::vector<double> expected;
        plain.Glide(from, to, c.samples, expected);
        // The -1 filling exposes samples left unwritten; an empty bank still has to write zeros.
        std::vector<double> out(c.samples, -1.0);
        bank.Glide(from.data(), to.data(), c.samples, out.data());
        for (int j = 0; j < c.samples; ++j)
            ASSERT_EQ(out[j], expected[j]) << "slice " << slice << " sample " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, OscillatorBankTest,
                         ::testing::Values(BankCase{0, 5}, BankCase{1, 1}, BankCase{3, 7}, BankCase{8, 4},
                                           BankCase{9, 13}, BankCase{17, 64}, BankCase{207, 1027}, BankCase{5, 0}));

} // namespace
