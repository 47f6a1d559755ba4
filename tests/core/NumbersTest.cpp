/*
 * Pins down how numbers are read from text and written to it, under a decimal separator that the
 * functions share as global state. The StrTo functions are strict and throw EConvertError unless
 * the whole text is a number in range. The Read functions take the leading number, give 0 where
 * there is none, and throw only when the number is too large for the type. Both float writers use
 * the current separator too, so each test sets it before relying on it.
 */
#include "core/Numbers.h"

#include "core/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Each test picks its separator; the system's is restored afterwards.
class NumbersTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = DecimalSeparator(); }
    void TearDown() override { SetDecimalSeparator(saved_); }
    char saved_ = '.';
};

// A conversion that does not throw yields "no error", so the text comparison fails visibly.
// Exceptions of other types pass through to the test framework.
std::string ConvertMessage(const std::function<void()>& convert)
{
    try {
        convert();
    } catch (const EConvertError& e) {
        return e.Message();
    }
    return "no error";
}

} // namespace

TEST_F(NumbersTest, StrToIntIsStrict)
{
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToInt(" -17 "), -17);
    EXPECT_EQ(StrToInt("+8"), 8);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 alone does not fit an int, and the minus sign is
    // applied only afterwards.
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
    for (const char* bad : {"", " ", "abc", "12a", "1.5", "1 2", "-", "2147483648", "99999999999999999999"})
        EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
    EXPECT_EQ(ConvertMessage([] { StrToInt("abc"); }), "'abc' is not a valid integer value");
    EXPECT_EQ(IntToStr(-305), "-305");
}

TEST_F(NumbersTest, StrToFloatUsesTheDecimalSeparator)
{
    SetDecimalSeparator('.');
    EXPECT_EQ(StrToFloat("2.5"), 2.5);
    EXPECT_EQ(StrToFloat(" -.5 "), -0.5);
    EXPECT_EQ(StrToFloat("1e3"), 1000);
    EXPECT_EQ(StrToFloat("3."), 3);
    EXPECT_EQ(StrToFloat("1E-2"), 0.01);
    // "1e400" is well formed but out of range. Infinity, NaN and hexadecimal, which strtod would
    // accept, are refused as well.
    for (const char* bad : {"", "2,5", "abc", "1e", "1e400", "inf", "nan", "0x10", "1.2.3", "."})
        EXPECT_THROW(StrToFloat(bad), EConvertError) << bad;
    EXPECT_EQ(ConvertMessage([] { StrToFloat("abc"); }), "'abc' is not a valid floating point value");

    SetDecimalSeparator(',');
    EXPECT_EQ(StrToFloat("2,5"), 2.5);
    // With a comma set, the strict reader does not fall back to the point, unlike ReadFloat below.
    EXPECT_THROW(StrToFloat("2.5"), EConvertError);
}

TEST_F(NumbersTest, ReadFloatFallsBackToTheLeadingNumber)
{
    SetDecimalSeparator('.');
    struct Case {
        const char* text;
        float value;
    };
    // The scan stops at the first character that cannot continue the number: "2,5" stops at the
    // comma, ".5.5" at the second point, and "1e" drops the exponent without digits. 1e-50 is too
    // small for a float and becomes 0 without an error.
    const Case point[] = {
        {"2,5", 2.0f},      {"abc", 0.0f}, {"1e3", 1000.0f}, {"0.1", 0.1f},  {" 7.25xyz", 7.25f},
        {"-3.5 dB", -3.5f}, {"", 0.0f},    {"1e", 1.0f},     {".5.5", 0.5f}, {"1e-50", 0.0f},
    };
    for (const Case& c : point)
        EXPECT_EQ(ReadFloat(c.text), c.value) << c.text;

    SetDecimalSeparator(',');
    EXPECT_EQ(ReadFloat("0,5"), 0.5f);
    // The point is still accepted while the separator is a comma.
    EXPECT_EQ(ReadFloat("0.5"), 0.5f);
    EXPECT_EQ(ReadFloat("0,1"), 0.1f); // single precision
    EXPECT_NE(double(ReadFloat("0,1")), 0.1);

    // 1e39 fits a double but exceeds the largest float, about 3.4e38; 1e400 exceeds both.
    EXPECT_THROW(ReadFloat("1e39"), EOverflow);
    EXPECT_THROW(ReadFloat("-1e400"), EOverflow);
}

TEST_F(NumbersTest, ReadDoubleKeepsDoublePrecisionAndRange)
{
    SetDecimalSeparator(',');
    EXPECT_EQ(ReadDouble("0,1"), 0.1);
    EXPECT_EQ(ReadDouble(" 0.1 s"), 0.1);
    EXPECT_EQ(ReadDouble("1e39"), 1e39);
    // Only decimal numbers: no infinity or NaN comes through the scan.
    EXPECT_EQ(ReadDouble("inf"), 0.0);
    EXPECT_EQ(ReadDouble("nan"), 0.0);
    EXPECT_THROW(ReadDouble("-1e400"), EOverflow);
    // The largest double is about 1.8e308, so this overflows despite the text that follows the
    // number.
    EXPECT_THROW(ReadDouble("2e308 s"), EOverflow);
}

TEST_F(NumbersTest, FloatToStrGeneral)
{
    SetDecimalSeparator('.');
    struct Case {
        double value;
        const char* text;
    };
    // Fifteen significant digits are kept. 123456789012345 has just fifteen and stays plain, while
    // one digit more moves to an exponent and rounds. On the small side 0.00001 stays plain and
    // 0.000001234 does not. Negative zero loses its sign.
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {1e20, "1E20"},
        {0.00001, "0.00001"},
        {0.000001234, "1.234E-6"},
        {44100, "44100"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStr(c.value), c.text);

    SetDecimalSeparator(',');
    EXPECT_EQ(FloatToStr(0.5), "0,5");
    EXPECT_EQ(FloatToStr(1.5e-7), "1,5E-7");
}

TEST_F(NumbersTest, FloatToStrFFixedAndPrecision)
{
    SetDecimalSeparator('.');
    struct Case {
        double value;
        TFloatFormat format;
        int precision, digits;
        const char* text;
    };
    // Halves round away from zero, as 2.5 to 3 and 0.125 to 0.13, and a result that rounds to zero
    // drops its minus. Precision limits the significant digits first: 1.23456789 at 3 becomes
    // 1.23, then is padded to 1.23000, while 1234.5678 has more whole digits than 3 and takes an
    // exponent. In the general format the last row's digits value of 3 pads the exponent to 020.
    const Case cases[] = {
        {3.14159, ffFixed, 15, 3, "3.142"},
        {2.5, ffFixed, 15, 0, "3"},
        {-0.0004, ffFixed, 15, 3, "0.000"},
        {-0.0005, ffFixed, 15, 3, "-0.001"},
        {9.9996, ffFixed, 15, 3, "10.000"},
        {0, ffFixed, 15, 2, "0.00"},
        {1.25, ffFixed, 15, 2, "1.25"},
        {0.125, ffFixed, 15, 2, "0.13"},
        {1234.5678, ffFixed, 3, 2, "1.23E3"},
        {1.23456789, ffFixed, 3, 5, "1.23000"},
        {0.37151927, ffGeneral, 8, 0, "0.37151927"},
        {1.8575963718820862, ffGeneral, 8, 0, "1.8575964"},
        {123456789, ffGeneral, 8, 0, "1.2345679E8"},
        {1e20, ffGeneral, 15, 3, "1E020"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.text)
            << c.value << " " << c.precision << " " << c.digits;

    SetDecimalSeparator(',');
    EXPECT_EQ(FloatToStrF(3.14159, ffFixed, 15, 3), "3,142");
}
