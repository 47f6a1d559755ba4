/*
 * Turns an out-of-range value into a refusal for the caller to show, and moves the caller's value
 * to the bound it passed.
 */
#include "proc/frame/RangeCheck.h"

#include "core/RangeMessage.h"
#include "proc/frame/ControlReader.h"

std::optional<TOutcome> CheckParamRange(const std::string& Name, double& Value, double Upper, double Lower)
{
    if (Value >= Lower && Value <= Upper)
        return std::nullopt;
    // NaN fails both comparisons above and is not below Lower, so it becomes Upper.
    Value = Value < Lower ? Lower : Upper;
    return TOutcome::Refused(RangeMessage(Name, Lower, Upper));
}

std::optional<TOutcome> CheckParamRange(const std::string& Name, float& Value, double Upper, double Lower)
{
    double value = Value;
    std::optional<TOutcome> refused = CheckParamRange(Name, value, Upper, Lower);
    Value = static_cast<float>(value);
    return refused;
}

std::optional<TOutcome> ReadCheckedInt(const TControl& Control, const std::string& Name, int& Value, int Upper,
                                       int Lower)
{
    // A refused parse throws here, before Value is touched; a double holds every int exactly.
    double value = ControlInt(Control);
    std::optional<TOutcome> refused = CheckParamRange(Name, value, Upper, Lower);
    Value = static_cast<int>(value);
    return refused;
}

std::optional<TOutcome> CheckSamplingRate(double Rate)
{
    // Rate is this function's own copy, so the correction never reaches the caller.
    return CheckParamRange("Sampling rate", Rate, HighestSamplingRate, LowestSamplingRate);
}

std::optional<TOutcome> CheckDecibelRange(double Range)
{
    return CheckParamRange("Decibel range", Range, HighestDecibelRange, LowestDecibelRange);
}
