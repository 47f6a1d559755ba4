#pragma once
// Numbers to text and back with the system's decimal separator.
#include <string>

enum TFloatFormat { ffGeneral, ffFixed };

// Strict conversions: EConvertError "'abc' is not a valid integer value" /
// "'abc' is not a valid floating point value". Surrounding blanks are allowed.
int StrToInt(const std::string& text);
double StrToFloat(const std::string& text);
std::string IntToStr(int value);

// Lenient reader of real parameters: StrToFloat, else the leading number with
// a point as separator, else 0. A value beyond the double range raises EOverflow.
double ReadDouble(const std::string& text);
// ReadDouble in single precision; a value beyond the float range raises EOverflow.
float ReadFloat(const std::string& text);

// General format, 15 significant digits: "0", "1", "0.5", "1E20".
std::string FloatToStr(double value);
// ffGeneral: precision significant digits, trailing zeros dropped, scientific
// when the exponent reaches precision or the value is below 1E-5 (digits:
// minimum exponent digits). ffFixed: digits decimals, scientific when the
// integer part has more than precision digits.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);

// The system locale's decimal separator, read once; settable for tests.
char DecimalSeparator();
void SetDecimalSeparator(char separator);
// Text whose numbers are written with a decimal point, as the locale writes
// them: every point becomes the decimal separator.
std::string LocaleDecimals(std::string text);
