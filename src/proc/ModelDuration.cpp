/*
 * Computes N / fs x R from the three texts; 22050, 44100 and 5 give 2.5 seconds.
 */
#include "proc/ModelDuration.h"

#include "core/Numbers.h"

std::string DurationCaption(const std::string& size, const std::string& rate, const std::string& times)
{
    const double N = ReadFloat(size);
    const double fs = ReadFloat(rate);
    const double R = ReadFloat(times);
    if (fs == 0.0)
        return {};
    return FloatToStrF(N / fs * R, ffGeneral, 8, 0) + " sec";
}
