#pragma once
#include <string>

// "<Name> must be in the range from <Lower> to <Upper>", the bounds in the
// default float format.
std::string RangeMessage(const std::string& Name, double Lower, double Upper);
