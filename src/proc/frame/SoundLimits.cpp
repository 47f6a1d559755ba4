/*
 * Keeps sample counts and sampling rates within what an int can hold.
 */
#include "proc/frame/SoundLimits.h"

#include <climits>
#include <string>

std::optional<TOutcome> CheckSoundLength(std::int64_t count)
{
    if (count <= INT_MAX)
        return std::nullopt;
    return TOutcome::Refused("The sound would have " + std::to_string(count) + " samples; at most " +
                             std::to_string(INT_MAX) + " fit in one sound.");
}

int SaturatedRate(float rate)
{
    // As a float INT_MAX rounds up to 2147483648, so >= also stops that value, which the cast
    // could not hold.
    if (rate >= static_cast<float>(INT_MAX))
        return INT_MAX;
    if (rate <= static_cast<float>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(rate);
}
