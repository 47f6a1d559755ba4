/*
 * Clamps an out-of-range parameter to the nearer bound after showing the range message; the float
 * form goes through the double one, and NaN ends at Upper.
 */
#include "proc/frame/ProcBase.h"

#include "toolkit/Application.h"

bool CheckParamRange(const std::string& Name, double& Value, double Upper, double Lower)
{
    if (Value >= Lower && Value <= Upper)
        return true;
    ShowMessage(RangeMessage(Name, Lower, Upper));
    Value = Value < Lower ? Lower : Upper;
    return false;
}

bool CheckParamRange(const std::string& Name, float& Value, double Upper, double Lower)
{
    double value = Value;
    const bool inRange = CheckParamRange(Name, value, Upper, Lower);
    Value = static_cast<float>(value);
    return inRange;
}
