/*
 * Checks the message FormulaProblem returns for a formula and a list of variable names. An empty
 * message means the formula is well formed; otherwise it names the first fault and its place,
 * counted in characters from 1.
 */
#include "formula/FormulaCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Variables only; function names such as sin are known without being listed.
const std::vector<std::string> Names{"t", "i", "e", "pi"};

TEST(FormulaCheck, WellFormedFormulasPass)
{
    for (const char* formula : {"(sin(t*10050)+sin(t*10000))/(t*10+0,1)", "t", " -t^2 ", "2*-t", "1+-+-2",
                                "sin(2*pi*i/8)*e", "((t))", "abs(sign(t)-rnd(1))^sqrt(exp(cos(i)))", "\tt\n"})
        EXPECT_EQ(FormulaProblem(formula, Names), "") << formula;
}

TEST(FormulaCheck, TheFirstFaultIsNamedWithItsCharacter)
{
    // Something missing at the end is placed one past the last character: "2*(t+1" has six, so its
    // ) is missing at 7. Names are case-sensitive, and a known variable before a parenthesis, as
    // in "t(2)", is taken for a function.
    const struct {
        const char* formula;
        const char* problem;
    } cases[] = {
        {"", "The formula is empty."},
        {" \t\n", "The formula is empty."},
        {"foo(t)", "Unknown function foo at character 1"},
        {"Sin(t)", "Unknown function Sin at character 1"},
        {"t(2)", "Unknown function t at character 1"},
        {"sin(", "Missing ) at character 5"},
        {"((t)", "Missing ) at character 5"},
        {"2*(t+1", "Missing ) at character 7"},
        {"t)", "Unexpected ) at character 2"},
        {"(t))+1", "Unexpected ) at character 4"},
        {")t", "Unexpected ) at character 1"},
        {"t*", "Missing operand at character 3"},
        {"-", "Missing operand at character 2"},
        {"*2", "Missing operand before * at character 1"},
        {"t+/2", "Missing operand before / at character 3"},
        {"(^t)", "Missing operand before ^ at character 2"},
        {"sin()", "Missing operand before ) at character 5"},
        {"()", "Missing operand before ) at character 2"},
        {"2t", "Missing operator at character 2"},
        {"2 t", "Missing operator at character 3"},
        {"(2)(3)", "Missing operator at character 4"},
        {"t sin(t)", "Missing operator at character 3"},
        {"sin (t)", "Missing ( after sin at character 4"},
        {"x", "Unknown variable x at character 1"},
        {"t*E", "Unknown variable E at character 3"},
        {"x1", "Unknown variable x at character 1"},
        // Blanks before the formula count.
        {"  foo(t)", "Unknown function foo at character 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormulaProblem(c.formula, Names), c.problem) << c.formula;
}

// Ten characters precede foo in the first formula, which gives 11; counting bytes would give 13.
TEST(FormulaCheck, ThePositionCountsCharactersAfterSeveralByteOnes)
{
    // "é" is two bytes, one character.
    EXPECT_EQ(FormulaProblem("sin(t)*\xC3\xA9\xC3\xA9*foo(t)", {"t", "\xC3\xA9\xC3\xA9"}),
              "Unknown function foo at character 11");
    EXPECT_EQ(FormulaProblem("\xC3\xA9(", {}), "Unknown function \xC3\xA9 at character 1");
    // Two characters in three bytes, so the end is character 3, not 4.
    EXPECT_EQ(FormulaProblem("(\xC3\xA9", {"\xC3\xA9"}), "Missing ) at character 3");
}

} // namespace
