/*
 * Turns picture pixels into magnitudes through a table of 256 levels, filled once by the
 * constructor with OfValue, so that Convert needs no power per red or blue pixel; intensity pixels
 * go through OfIntensity instead.
 */
#include "proc/PixelMagnitude.h"

#include "core/MathPolicy.h"

TPixelMagnitude::TPixelMagnitude(TPixelComponent component, bool negative, bool decibels, float range)
    : m_component(component), m_negative(negative), m_decibels(decibels), m_range(range)
{
    for (std::uint32_t v = 0; v < 256; ++v) {
        // A component is read as a single-precision fraction of 255.
        const double x = component == pcIntensity ? ScanPixelIntensity(v << 16 | v << 8 | v)
                                                  : static_cast<double>(static_cast<float>(v) / 255.0f);
        m_levels[v] = OfValue(x);
    }
}

double TPixelMagnitude::OfValue(double x) const
{
    if (m_negative)
        x = 1.0 - x;
    // Decibels below full scale, as a power ratio: with a range of 60, x = 1 gives 1, x = 0.5
    // gives 0.001 and x = 0 gives 0.000001, not 0.
    return m_decibels ? MPow(10.0, 0.1 * (x * m_range - m_range)) : x;
}

void TPixelMagnitude::Convert(const std::uint32_t* pixels, int count, double* to, std::size_t stride) const
{
    switch (m_component) {
    case pcRed:
        for (int t = 0; t < count; ++t)
            to[t * stride] = m_levels[(pixels[t] >> 16) & 0xFF];
        return;
    case pcBlue:
        for (int t = 0; t < count; ++t)
            to[t * stride] = m_levels[pixels[t] & 0xFF];
        return;
    case pcIntensity:
        for (int t = 0; t < count; ++t)
            to[t * stride] = OfIntensity(pixels[t]);
        return;
    }
}
