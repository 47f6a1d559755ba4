/*
 * Turns a double into decimal text in fixed or scientific notation. The value first becomes a
 * sign, a digit string and an exponent, already rounded to the requested precision, and all later
 * rounding and layout work on those characters. NaN and infinities return before that step, and
 * zero is an empty digit string.
 */
#include "core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// |value| = 0.d1 d2 d3 ... shifted so that d1 has weight 10^exponent.
struct Decimal {
    std::string digits; // no trailing zeros; empty for zero
    int exponent = 0;
    bool negative = false;
};

Decimal ToDecimal(double value, int precision)
{
    Decimal d;
    d.negative = std::signbit(value);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            d.digits += *p;
    d.exponent = std::atoi(p + 1);
    // For zero the search finds nothing and returns npos; npos + 1 wraps to 0, so the whole string
    // is erased.
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

// Keeps `count` significant digits, rounding half away from zero.
void RoundTo(Decimal& d, int count)
{
    if (count >= static_cast<int>(d.digits.size()))
        return;
    if (count < 0 || (count == 0 && d.digits[0] < '5')) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[count] >= '5';
    d.digits.resize(count);
    if (up) {
        // The carry runs left through nines. If it passes the first digit, the exponent grows:
        // 9.96 to two digits goes 99, 00, 100 and ends as 1 with exponent 1. With count 0, 0.06 to
        // one decimal becomes 0.1.
        int i = count - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

char DigitAt(const Decimal& d, int weight)
{
    // Weights outside the stored digits read as 0, which pads both ends.
    const int index = d.exponent - weight;
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

std::string Sign(const Decimal& d)
{
    // A negative value that rounded to zero loses its minus.
    return d.negative && !d.digits.empty() ? "-" : "";
}

std::string Fixed(const Decimal& d, int decimals)
{
    std::string text = Sign(d);
    for (int weight = std::max(d.exponent, 0); weight >= 0; --weight)
        text += DigitAt(d, weight);
    if (decimals > 0) {
        text += DecimalSeparator();
        for (int weight = -1; weight >= -decimals; --weight)
            text += DigitAt(d, weight);
    }
    return text;
}

std::string Scientific(const Decimal& d, int exponentDigits)
{
    std::string text = Sign(d) + d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        text += DecimalSeparator() + d.digits.substr(1);
    std::string exponent = std::to_string(std::abs(d.exponent));
    if (static_cast<int>(exponent.size()) < exponentDigits)
        exponent.insert(0, exponentDigits - exponent.size(), '0');
    return text + "E" + (d.exponent < 0 ? "-" : "") + exponent;
}

} // namespace

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    precision = std::clamp(precision, 1, 18);
    Decimal d = ToDecimal(value, precision);
    if (d.digits.empty())
        return format == ffFixed ? Fixed(d, std::clamp(digits, 0, 18)) : "0";
    if (format == ffGeneral) {
        // From this exponent on, fixed notation would need integer digits beyond the precision.
        if (d.exponent >= precision || d.exponent < -5)
            return Scientific(d, std::clamp(digits, 0, 4));
        // 1234.5 has five digits and exponent 3, so one decimal; 1500 gives -2, raised to 0.
        return Fixed(d, std::max(0, static_cast<int>(d.digits.size()) - 1 - d.exponent));
    }
    if (d.exponent >= precision)
        return Scientific(d, 0);
    digits = std::clamp(digits, 0, 18);
    // Integer digits plus decimals; zero or negative for small values.
    RoundTo(d, d.exponent + 1 + digits);
    return Fixed(d, digits);
}

std::string FloatToStr(double value)
{
    return FloatToStrF(value, ffGeneral, 15, 0);
}
