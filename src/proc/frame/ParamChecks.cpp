/*
 * Parses and checks numeric parameters. Text that is no number raises EConvertError with the
 * control's name, while a number out of range shows an error box and returns false, so callers
 * meet two kinds of failure.
 */
#include "proc/frame/ParamChecks.h"

#include "core/Errors.h"
#include "core/Numbers.h"
#include "proc/frame/ProcBase.h"
#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/ShownName.h"

namespace {

template <class Parse> auto ParseNamed(const TControl& Control, Parse parse)
{
    try {
        return parse(Control.Text());
    } catch (const EConvertError& error) {
        throw EConvertError(NamedForUser(Control) + ": " + error.what());
    }
}

bool CheckRange(const std::string& Name, double Value, double Lower, double Upper)
{
    // Both bounds are allowed. NaN fails both comparisons and is therefore refused.
    if (Value >= Lower && Value <= Upper)
        return true;
    Application->ShowError(RangeMessage(Name, Lower, Upper));
    return false;
}

} // namespace

int ControlInt(const TControl& Control)
{
    return ParseNamed(Control, [](const std::string& text) { return StrToInt(text); });
}

double ControlFloat(const TControl& Control)
{
    return ParseNamed(Control, [](const std::string& text) { return StrToFloat(text); });
}

bool CheckSamplingRate(double Rate)
{
    return CheckRange("Sampling rate", Rate, LowestSamplingRate, HighestSamplingRate);
}

bool ReadSamplingRate(const TControl& Edit, double& Rate)
{
    // Rate is set before the check and so holds the refused value when the result is false.
    Rate = ControlFloat(Edit);
    return CheckSamplingRate(Rate);
}

bool CheckDecibelRange(double Range)
{
    return CheckRange("Decibel range", Range, LowestDecibelRange, HighestDecibelRange);
}
