#pragma once
// The one range checker of the conversions. A value outside its range gives
// the refusal "<Name> must be in the range from <Lower> to <Upper>" for the
// box titled "Error" (nothing is shown here: the conversion shows it, see
// ShowRefusal, or carries on with the corrected value).
#include "proc/frame/Outcome.h"
#include "signals/SoundLimits.h"

#include <optional>
#include <string>

class TControl;

// The decibel ranges accepted.
constexpr double LowestDecibelRange = 1.0;
constexpr double HighestDecibelRange = 1000.0;

// None when Value lies within Lower..Upper; otherwise the refusal, with Value
// set to the bound it passed.
std::optional<TOutcome> CheckParamRange(const std::string& Name, double& Value, double Upper, double Lower);
std::optional<TOutcome> CheckParamRange(const std::string& Name, float& Value, double Upper, double Lower);

// The strict integer of Control (ControlReader.h) checked under Name; Value
// holds it, or the bound it passed.
std::optional<TOutcome> ReadCheckedInt(const TControl& Control, const std::string& Name, int& Value, int Upper,
                                       int Lower);

// The sampling rates and decibel ranges accepted; Value is left as it is.
std::optional<TOutcome> CheckSamplingRate(double Rate);
std::optional<TOutcome> CheckDecibelRange(double Range);
