/*
 * Turns text into numbers and back without depending on the process locale: a scanner accepts the
 * decimal separator it is given and rewrites the number with a point, which is then converted
 * under the C locale. The strict readers demand that the whole trimmed text is a number and throw
 * otherwise. The lenient ones try the strict way first, then settle for a leading number, and
 * raise only when the value is out of range.
 */
#include "core/Numbers.h"

#include "core/Errors.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string Trimmed(const std::string& text)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

char SystemDecimalSeparator()
{
    char separator = '.';
    if (locale_t locale = newlocale(LC_NUMERIC_MASK, "", locale_t(nullptr))) {
        const char* radix = nl_langinfo_l(RADIXCHAR, locale);
        // Only a separator of a single byte fits in a char; for a longer one, or when the locale
        // cannot be opened, the point stays.
        if (radix && radix[0] != '\0' && radix[1] == '\0')
            separator = radix[0];
        freelocale(locale);
    }
    return separator;
}

// Zero means not read yet, so setting the separator to zero makes the next use ask the system
// again.
char g_separator = 0;

// Length of the longest prefix of text[pos..] that is a decimal number with
// the given separator: [sign] digits [sep digits] [e [sign] digits], at least
// one mantissa digit. The number is copied to out in C form.
std::size_t ScanNumber(const std::string& text, std::size_t pos, char separator, std::string& out)
{
    const std::size_t start = pos;
    out.clear();
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        out += text[pos++];
    bool digits = false;
    while (pos < text.size() && IsDigit(text[pos])) {
        out += text[pos++];
        digits = true;
    }
    if (pos < text.size() && text[pos] == separator) {
        std::size_t p = pos + 1;
        std::string fraction;
        while (p < text.size() && IsDigit(text[p]))
            fraction += text[p++];
        // Digits on either side are enough: "5." and ".5" are numbers, while a lone separator is
        // not and leaves pos where it was.
        if (digits || !fraction.empty()) {
            out += '.';
            out += fraction;
            digits = true;
            pos = p;
        }
    }
    if (!digits) {
        out.clear();
        return 0;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        // The exponent is scanned ahead with p and taken only if it has digits. In "2em" the scan
        // finds none, so the number is "2" and the length returned is 1.
        std::size_t p = pos + 1;
        std::string exponent = "e";
        if (p < text.size() && (text[p] == '+' || text[p] == '-'))
            exponent += text[p++];
        bool expDigits = false;
        while (p < text.size() && IsDigit(text[p])) {
            exponent += text[p++];
            expDigits = true;
        }
        if (expDigits) {
            out += exponent;
            pos = p;
        }
    }
    return pos - start;
}

// A number in C form, independent of the process locale.
double ParseCNumber(const std::string& cNumber)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(cNumber.c_str(), nullptr, cLocale);
}

std::string InvalidFloat(const std::string& text)
{
    return "'" + text + "' is not a valid floating point value";
}

} // namespace

std::string LocaleDecimals(std::string text)
{
    for (char& c : text)
        if (c == '.')
            c = DecimalSeparator();
    return text;
}

char DecimalSeparator()
{
    if (g_separator == 0)
        g_separator = SystemDecimalSeparator();
    return g_separator;
}

void SetDecimalSeparator(char separator)
{
    g_separator = separator;
}

int StrToInt(const std::string& text)
{
    const std::string t = Trimmed(text);
    std::size_t pos = 0;
    bool negative = false;
    if (pos < t.size() && (t[pos] == '+' || t[pos] == '-'))
        negative = t[pos++] == '-';
    long long value = 0;
    const std::size_t firstDigit = pos;
    while (pos < t.size() && IsDigit(t[pos])) {
        value = value * 10 + (t[pos++] - '0');
        // Stopping here keeps value from overflowing on long input. The bound is one above INT_MAX
        // because the sign is applied later and -2147483648 is valid. Whatever stops the loop here
        // is rejected below, by leftover digits or by the range check.
        if (value > static_cast<long long>(INT_MAX) + 1)
            break;
    }
    if (pos == firstDigit || pos != t.size())
        throw EConvertError("'" + text + "' is not a valid integer value");
    if (negative)
        value = -value;
    if (value < INT_MIN || value > INT_MAX)
        throw EConvertError("'" + text + "' is not a valid integer value");
    return static_cast<int>(value);
}

double StrToFloat(const std::string& text)
{
    const std::string t = Trimmed(text);
    std::string cNumber;
    if (t.empty() || ScanNumber(t, 0, DecimalSeparator(), cNumber) != t.size())
        throw EConvertError(InvalidFloat(text));
    const double value = ParseCNumber(cNumber);
    // A number such as "1e999" is well formed but converts to infinity, and is reported as invalid
    // too.
    if (!std::isfinite(value))
        throw EConvertError(InvalidFloat(text));
    return value;
}

std::string IntToStr(int value)
{
    return std::to_string(value);
}

double ReadDouble(const std::string& text)
{
    double value = 0.0;
    try {
        value = StrToFloat(text);
    } catch (const EConvertError&) {
        // The fallback scans the untrimmed text with a point whatever the locale. With a comma as
        // separator, "2,5" has already been read as 2.5, but "2.5 dB" gets here and gives 2.5, and
        // "2,5 dB" gives 2. Text with no leading number keeps the 0.
        std::size_t pos = 0;
        while (pos < text.size() && IsBlank(text[pos]))
            ++pos;
        std::string cNumber;
        if (ScanNumber(text, pos, '.', cNumber) > 0)
            value = ParseCNumber(cNumber);
    }
    // An infinity can come only from the fallback, as StrToFloat rejects it; this is where "1e999"
    // becomes EOverflow.
    if (!(std::fabs(value) <= DBL_MAX))
        throw EOverflow();
    return value;
}

float ReadFloat(const std::string& text)
{
    const double value = ReadDouble(text);
    // Checked before the cast, because converting a double beyond the float range is undefined.
    if (!(std::fabs(value) <= FLT_MAX))
        throw EOverflow();
    return static_cast<float>(value);
}
