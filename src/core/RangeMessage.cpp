/*
 * Only puts the text together; it compares no value with the bounds.
 */
#include "core/RangeMessage.h"

#include "core/Numbers.h"

std::string RangeMessage(const std::string& Name, double Lower, double Upper)
{
    return Name + " must be in the range from " + FloatToStr(Lower) + " to " + FloatToStr(Upper);
}
