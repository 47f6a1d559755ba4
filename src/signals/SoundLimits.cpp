/*
 * Words the messages for sounds that cannot be held whole or at their rate. An empty string means
 * there is nothing to report, so callers can test or join the results directly.
 */
#include "signals/SoundLimits.h"

#include "core/Numbers.h"
#include "core/RangeMessage.h"

namespace {

std::string Seconds(std::int64_t frames, double rate)
{
    return FloatToStrF(static_cast<double>(frames) / rate, ffFixed, 18, 3) + " s";
}

// "h:mm:ss" of a length in seconds.
std::string Clock(double seconds)
{
    // The fraction is dropped, not rounded: 3725.9 gives 3725, hence 1 hour, 2 minutes and 5
    // seconds, "1:02:05".
    const auto whole = static_cast<std::int64_t>(seconds);
    const std::string minutes = std::to_string(whole / 60 % 60);
    const std::string rest = std::to_string(whole % 60);
    return std::to_string(whole / 3600) + ":" + (minutes.size() < 2 ? "0" : "") + minutes + ":" +
        (rest.size() < 2 ? "0" : "") + rest;
}

} // namespace

std::string RateRefusal(double rate)
{
    if (IsWritableRate(rate))
        return {};
    return RangeMessage("Sampling rate", LowestSamplingRate, HighestSamplingRate) + "; the file says " +
        FloatToStr(rate);
}

std::string LengthRefusal(std::int64_t samples, int channels, double rate)
{
    if (samples <= kLargestSoundSamples)
        return {};
    // Samples count all channels together, so the length divides by channels first: 2147483648
    // stereo samples at 44100 Hz read "6:45:47". Channels and rate must not be 0.
    return "too long: " + Clock(static_cast<double>(samples) / channels / rate) + " (" + std::to_string(samples) +
        " samples), one sound holds at most " + std::to_string(kLargestSoundSamples);
}

std::string TruncationNote(std::int64_t frames, std::int64_t declaredFrames, double rate)
{
    // The rate test keeps Seconds from dividing by 0.
    if (frames >= declaredFrames || rate <= 0)
        return {};
    return "truncated: " + Seconds(frames, rate) + " of " + Seconds(declaredFrames, rate);
}
