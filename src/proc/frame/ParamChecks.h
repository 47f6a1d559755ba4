#pragma once
// Reading the parameters that many tabs share. The strict conversions name
// the control whose text they refuse; a sampling rate or a decibel range that
// would make a broken file or a blank picture is refused with the range
// message, titled "Error", before the conversion changes anything.
#include "signals/SoundLimits.h"

class TControl;

// The text of Control as an integer or a number; EConvertError
// "<Shown name> (<Name>): '<text>' is not a valid integer value" (or
// floating point value) when it is none.
int ControlInt(const TControl& Control);
double ControlFloat(const TControl& Control);

// The decibel ranges accepted.
constexpr double LowestDecibelRange = 1.0;
constexpr double HighestDecibelRange = 1000.0;

// False after the range message when Rate lies outside the accepted rates.
bool CheckSamplingRate(double Rate);
// The rate in Edit, parsed strictly, then checked.
bool ReadSamplingRate(const TControl& Edit, double& Rate);
// False after the range message when Range lies outside the accepted ranges.
bool CheckDecibelRange(double Range);
