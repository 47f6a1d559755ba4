#pragma once
// What one sound can hold: its samples are counted in an int, and its rate
// must give a 16-bit stereo byte rate that fits the 32 bits of a WAV header.
#include <climits>
#include <cstdint>
#include <string>

inline constexpr std::int64_t kLargestSoundSamples = INT_MAX;
inline constexpr double LowestSamplingRate = 1.0;
inline constexpr double HighestSamplingRate = 1073741823.0;

// A rate the writers take.
constexpr bool IsWritableRate(double rate)
{
    return rate >= LowestSamplingRate && rate <= HighestSamplingRate;
}
// Empty for a writable rate, else the range message with the file's rate.
std::string RateRefusal(double rate);
// Empty up to kLargestSoundSamples values, else "too long: ..." with the length.
std::string LengthRefusal(std::int64_t samples, int channels, double rate);
// "truncated: 0.056 s of 2.000 s"; empty when no frame is missing.
std::string TruncationNote(std::int64_t frames, std::int64_t declaredFrames, double rate);
