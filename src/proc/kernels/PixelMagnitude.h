#pragma once
// The magnitude a picture-to-sound synthesis takes from a pixel: the pixel's
// intensity (or one colour component), turned into its negative when the
// polarity is up, and read as decibels below white when asked.
#include "signals/Intensity.h"

#include <cstddef>
#include <cstdint>

enum TPixelComponent { pcIntensity, pcRed, pcBlue };

class TPixelMagnitude {
public:
    TPixelMagnitude(TPixelComponent component, bool negative, bool decibels, float range);

    // Of a 32-bit scan-line pixel.
    double operator()(std::uint32_t pixel) const
    {
        const std::uint32_t red = (pixel >> 16) & 0xFF;
        const std::uint32_t blue = pixel & 0xFF;
        switch (m_component) {
        case pcRed:
            return m_levels[red];
        case pcBlue:
            return m_levels[blue];
        case pcIntensity:
            break;
        }
        return OfIntensity(pixel);
    }
    // Of count pixels of a row, written stride apart.
    void Convert(const std::uint32_t* pixels, int count, double* to, std::size_t stride) const;
    // Of count pixels from first on in each of four rows: those of column t
    // to to + t * stride, one after the other.
    void ConvertFourRows(const std::uint32_t* const* rows, int first, int count, double* to, std::size_t stride) const;

private:
    // Of a pixel's intensity: grey levels from the table.
    double OfIntensity(std::uint32_t pixel) const
    {
        const std::uint32_t red = (pixel >> 16) & 0xFF;
        if (red == ((pixel >> 8) & 0xFF) && red == (pixel & 0xFF))
            return m_levels[red];
        return OfValue(ScanPixelIntensity(pixel));
    }
    // Polarity and decibels applied to a value from 0 to 1.
    double OfValue(double x) const;

    TPixelComponent m_component;
    bool m_negative;
    bool m_decibels;
    double m_range;
    // By grey level, or by the level of the one component read.
    double m_levels[256];
};
