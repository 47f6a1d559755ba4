/*
 * Checks numeric parameters against closed bounds, reports a violation to the user and corrects
 * the value in place.
 */
#include "proc/ProcBase.h"

#include "core/Numbers.h"
#include "toolkit/Application.h"

std::string RangeMessage(const std::string& Name, double Lower, double Upper)
{
    return Name + " must be in the range from " + FloatToStr(Lower) + " to " + FloatToStr(Upper);
}

bool CheckParamRange(const std::string& Name, double& Value, double Upper, double Lower)
{
    if (Value >= Lower && Value <= Upper)
        return true;
    // The message is shown before Value is overwritten. NaN fails the test above and ends up as
    // Upper.
    ShowMessage(RangeMessage(Name, Lower, Upper));
    Value = Value < Lower ? Lower : Upper;
    return false;
}

bool CheckParamRange(const std::string& Name, float& Value, double Upper, double Lower)
{
    // The check needs a double to modify; an in-range float survives the round trip unchanged.
    double value = Value;
    const bool inRange = CheckParamRange(Name, value, Upper, Lower);
    Value = static_cast<float>(value);
    return inRange;
}
