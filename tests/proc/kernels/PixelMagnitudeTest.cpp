/*
 * Recomputes in double precision what TPixelMagnitude returns for a pixel and compares the two for
 * eight colours in six modes. Each case picks the component, the inversion and the scale, and the
 * object built from them is asked twice, once pixel by pixel and once through Convert.
 */
#include "proc/kernels/PixelMagnitude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

struct MagnitudeCase {
    TPixelComponent component;
    bool negative;
    bool decibels;
};

class PixelMagnitudeTest : public ::testing::TestWithParam<MagnitudeCase> {};

// Grey pixels come from a table, others are computed: both must agree with
// the intensity read as (negative) decibels below white. Components are
// single-precision fractions of 255, hence the tolerance.
TEST_P(PixelMagnitudeTest, AgreesWithTheValueOfEveryKindOfPixel)
{
    const MagnitudeCase c = GetParam();
    const float range = 60.0f;
    const TPixelMagnitude magnitude(c.component, c.negative, c.decibels, range);
    for (std::uint32_t pixel :
         {0x000000u, 0xFFFFFFu, 0x808080u, 0xFF0000u, 0x00FF00u, 0x0000FFu, 0x123456u, 0xFEDCBAu}) {
        const double r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        // Intensity is divided by 256, so white reads 255/256 and not 1, while a single channel is
        // divided by 255 and does reach 1.
        double x = c.component == pcRed ? r / 255
            : c.component == pcBlue     ? b / 255
                                        : (0.299 * r + 0.587 * g + 0.114 * b) / 256;
        if (c.negative)
            x = 1 - x;
        const double expected = c.decibels ? std::pow(10.0, range * (x - 1) / 10) : x;
        // The tolerance is relative, with a floor so that an expected 0 does not demand an exact
        // match. At a range of 60 the least decibel value, that of x = 0, is 10^-6 as well.
        EXPECT_NEAR(magnitude(0xFF000000u | pixel), expected, 1e-5 * std::max(expected, 1e-6)) << std::hex << pixel;
        double converted = -1;
        const std::uint32_t one = 0xFF000000u | pixel;
        magnitude.Convert(&one, 1, &converted, 1);
        EXPECT_EQ(converted, magnitude(one));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, PixelMagnitudeTest,
                         ::testing::Values(MagnitudeCase{pcIntensity, false, false},
                                           MagnitudeCase{pcIntensity, true, true},
                                           MagnitudeCase{pcIntensity, false, true}, MagnitudeCase{pcRed, false, true},
                                           MagnitudeCase{pcRed, true, false}, MagnitudeCase{pcBlue, true, true}));

} // namespace
