/*
 * Converts a float rate to int, clamping first because casting an out-of-range float is undefined.
 */
#include "proc/SampleRate.h"

#include <climits>

int SaturatedRate(float rate)
{
    if (rate >= static_cast<float>(INT_MAX))
        return INT_MAX;
    if (rate <= static_cast<float>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(rate);
}
