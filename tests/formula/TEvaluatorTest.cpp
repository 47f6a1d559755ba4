#include "formula/TEvaluator.h"

#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Simd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double T = 0.5;

struct Case {
    const char* formula;
    double expected;
};

// The value with t = 0.5, i = 3, e and pi set as the model generator sets them.
double Value(const std::string& formula)
{
    TEvaluator evaluator(formula);
    evaluator.SetVariable("e", 2.718281828459045);
    evaluator.SetVariable("pi", 3.141592653589793);
    evaluator.SetVariable("t", T);
    evaluator.SetVariable("i", 3);
    return evaluator.Evaluate();
}

void ExpectValues(const std::vector<Case>& cases, char separator)
{
    SetDecimalSeparator(separator);
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Value(c.formula), c.expected) << c.formula << " with separator " << separator;
        // Parentheses around the whole formula lift every priority alike.
        EXPECT_DOUBLE_EQ(Value(std::string("(") + c.formula + ")"), c.expected) << "(" << c.formula << ")";
    }
}

const std::vector<Case> pointCases = {
    // precedence and associativity
    {"2+3*4", 14},
    {"(2+3)*4", 20},
    {"2^3^2", 64},
    {"8/2/2", 2},
    {"1-2-3", -4},
    {"2*3+4*5-6/3", 24},
    // unary signs
    {"2*-t", -2 * T},
    {"-t^2", T* T},
    {"-2^2", 4},
    {"2^-1", 0.5},
    {"2--t", 2 + T},
    {"--t", T},
    {"---t", -T},
    {"+t", T},
    {"1+-+-2", 3},
    {"2*--t", 2 * T},
    {"-sin(t)", -std::sin(T)},
    // functions and their case
    {"sin(t)^2", std::sin(T) * std::sin(T)},
    {"2*sin(t)", 2 * std::sin(T)},
    {"cos(t)", std::cos(T)},
    {"sin (t)", 0},
    {"Sin(t)", 0},
    {"sqrt(-4)", 2},
    {"exp(1000)", 0},
    {"exp(1)", std::exp(1.0)},
    {"(-8)^(1/3)", 0},
    {"abs(-t)", T},
    {"sign(t)", 1},
    {"sign(0)", 0},
    {"sign(-t)", -1},
    {"foo(t)+1", 1},
    // names and constants
    {"e", 2.718281828459045},
    {"pi", 3.141592653589793},
    {"E", 0},
    {"i*t", 3 * T},
    {"unknown", 0},
    // the later of two side-by-side values wins
    {"2t", T},
    {"2 t", T},
    {"2(t+1)", 3},
    {"2sin(t)", std::sin(T)},
    {"x1", 1},
    {"(2)(3)", 3},
    {"1e3", 3},
    // literals
    {"0.1", 0.1f},
    {"0,1", 0},
    {"1.5.3", 1.5f},
    {"(sin(t*10050)+sin(t*10000))/(t*10+0,1)", (std::sin(T * 10050) + std::sin(T * 10000)) / (T * 10)},
    // division by 0
    {"1/0", 1e30},
    {"-1/0", 1e30},
    {"t/(t-t)", 1e30},
    // missing operands are 0
    {"t*", 0},
    {"*2", 0},
    {"sin()", 0},
    {"-", 0},
    {"2^", 1},
    {"", 0},
    {" \t\n ", 0},
    // unbalanced parentheses only shift priorities
    {"(1+2*3", 7},
    {"1+2)*3", 9},
    {"((t", T},
    // blanks at the ends; bytes above 127 are name characters, never blanks
    {" \t t\r\n", T},
    {"t\xC2\xA0", 0},
    {"2*\xC3\xA9+t", T},
};

const std::vector<Case> commaCases = {
    {"0,1", 0.1f},
    {"0.1", 0.1f},
    {"1,5,3", 1},
    {"(sin(t*10050)+sin(t*10000))/(t*10+0,1)",
     (std::sin(T * 10050) + std::sin(T * 10000)) / (T * 10 + static_cast<double>(0.1f))},
};

} // namespace

TEST(TEvaluator, ValuesWithAPointSeparator)
{
    ExpectValues(pointCases, '.');
}

TEST(TEvaluator, ValuesWithACommaSeparator)
{
    ExpectValues(commaCases, ',');
}

TEST(TEvaluator, TheDefaultFormulaClicksOnceAtTimeZeroWithAPoint)
{
    SetDecimalSeparator('.');
    TEvaluator evaluator("(sin(t*10050)+sin(t*10000))/(t*10+0,1)");
    double& t = evaluator.Variable("t");
    t = 0;
    EXPECT_EQ(evaluator.Evaluate(), 1e30);
    t = 0.1;
    EXPECT_DOUBLE_EQ(evaluator.Evaluate(), std::sin(0.1 * 10050) + std::sin(0.1 * 10000));
}

TEST(TEvaluator, VariablesAreReadAtEveryEvaluation)
{
    TEvaluator evaluator("x*10+y");
    evaluator.SetVariable("x", 2);
    EXPECT_EQ(evaluator.Evaluate(), 20);
    evaluator.SetVariable("y", 1);
    EXPECT_EQ(evaluator.Evaluate(), 21);
    EXPECT_EQ(evaluator.Variables.count("x"), 1u);
}

TEST(TEvaluator, RandomDrawsFollowTheOperandOrder)
{
    const std::uint64_t state = 987654321;
    SetRandomState(state);
    std::vector<int> k;
    for (int n = 0; n < 3; ++n)
        k.push_back(Random31() % 32676);
    struct RandomCase {
        const char* formula;
        double expected;
        int draws;
    };
    // A function lifted by a hundred parentheses binds tighter than a leaf.
    const std::string unreached = "x" + std::string(100, '(') + "rnd(1)" + std::string(100, ')');
    const RandomCase cases[] = {
        {"rnd(1)", 1.0 * k[0] / 32676, 1},
        // sums, differences and products take their left operand first
        {"rnd(1000)-rnd(1)", 1000.0 * k[0] / 32676 - 1.0 * k[1] / 32676, 2},
        {"rnd(1000)*rnd(1)", (1000.0 * k[0] / 32676) * (1.0 * k[1] / 32676), 2},
        // quotients and powers their right one
        {"rnd(1000)/rnd(1)", (1000.0 * k[1] / 32676) / (1.0 * k[0] / 32676), 2},
        {"rnd(2)^rnd(3)", std::pow(2.0 * k[1] / 32676, 3.0 * k[0] / 32676), 2},
        // the argument first, then the draw
        {"rnd(rnd(1000))", (1000.0 * k[0] / 32676) * k[1] / 32676, 2},
        {"rnd(1)+rnd(2)/rnd(3)", 1.0 * k[0] / 32676 + (2.0 * k[2] / 32676) / (3.0 * k[1] / 32676), 3},
        // a function after a leaf takes the leaf as its unused left operand
        {"sin (rnd(1))", 1.0 * k[0] / 32676, 1},
        {"Sin(rnd(1))", 1.0 * k[0] / 32676, 1},
        // what evaluation never reaches draws nothing
        {unreached.c_str(), 0, 0},
        // a value beside the argument replaces it (t is 0 here)
        {"rnd(1)t", 0, 1},
    };
    for (const RandomCase& c : cases) {
        for (const std::string& formula : {std::string(c.formula), "(" + std::string(c.formula) + ")"}) {
            SetRandomState(state);
            EXPECT_DOUBLE_EQ(TEvaluator(formula).Evaluate(), c.expected) << formula;
            SetRandomState(state);
            for (int n = 0; n < c.draws; ++n)
                Random31();
            const std::uint64_t expectedState = GetRandomState();
            SetRandomState(state);
            TEvaluator(formula).Evaluate();
            EXPECT_EQ(GetRandomState(), expectedState) << formula;
        }
    }
}

TEST(TEvaluator, RndStaysBelowOne)
{
    SetRandomState(1);
    TEvaluator evaluator("rnd(1)");
    for (int n = 0; n < 1000; ++n) {
        const double value = evaluator.Evaluate();
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 32675.0 / 32676);
    }
}

TEST(TEvaluator, ArithmeticBeyondTheDoubleRangeRaisesOverflow)
{
    SetDecimalSeparator('.');
    for (const char* formula : {"10^308+10^308", "0-10^308-10^308", "10^200*10^200", "10^300/10^-300", "t/10^-300"}) {
        TEvaluator evaluator(formula);
        evaluator.SetVariable("t", 1e10);
        EXPECT_THROW(evaluator.Evaluate(), EOverflow) << formula;
    }
    // Powers and exponentials answer 0 instead.
    EXPECT_EQ(Value("10^400"), 0);
    // A literal beyond the single-precision range is refused when it is read.
    EXPECT_THROW(TEvaluator("1" + std::string(40, '0')), EOverflow);
}

TEST(TEvaluator, DeepAndLongFormulas)
{
    // Nested signs and parentheses, a long chain and deep right operands:
    // nothing recurses over the formula.
    std::string nested;
    for (int n = 0; n < 43690; ++n)
        nested += "-(";
    nested += "t";
    nested += std::string(43690, ')');
    EXPECT_EQ(Value(nested), T);

    std::string chain = "t";
    for (int n = 1; n < 65535; ++n)
        chain += "+t";
    EXPECT_EQ(Value(chain), 65535 * T);

    std::string right;
    for (int n = 0; n < 30000; ++n)
        right += "1+(";
    right += "1";
    EXPECT_EQ(Value(right), 30001);

    std::string signs(60000, '-');
    EXPECT_EQ(Value(signs + "t"), T);
}

// The same formula evaluated a block at a time and a sample at a time, from
// the same generator state, on both vector paths.
class TEvaluatorBlock : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        simd::SetVectorPath(GetParam());
    }
    void TearDown() override { simd::SetVectorPath(true); }

    static constexpr std::uint64_t State = 123456789;

    struct Outcome {
        std::vector<double> values;
        std::uint64_t state;
        bool overflowed;
    };

    // Values left in out (NaN where nothing was written), the generator state
    // and whether it raised EOverflow.
    static Outcome Evaluate(const std::string& formula, const std::vector<double>& t, bool inBlock)
    {
        TEvaluator evaluator(formula);
        evaluator.SetVariable("x", 2.5);
        const int count = static_cast<int>(t.size());
        std::vector<double> i(t.size());
        for (int k = 0; k < count; ++k)
            i[k] = k;
        Outcome outcome{std::vector<double>(t.size(), std::nan("")), 0, false};
        SetRandomState(State);
        try {
            if (inBlock) {
                const TVariableColumn columns[] = {{&evaluator.Variable("t"), t.data()},
                                                   {&evaluator.Variable("i"), i.data()}};
                evaluator.EvaluateBlock(outcome.values.data(), count, columns);
            } else {
                for (int k = 0; k < count; ++k) {
                    evaluator.SetVariable("t", t[k]);
                    evaluator.SetVariable("i", i[k]);
                    outcome.values[k] = evaluator.Evaluate();
                }
            }
        } catch (const EOverflow&) {
            outcome.overflowed = true;
        }
        outcome.state = GetRandomState();
        return outcome;
    }

    static void ExpectSameOutcome(const std::string& formula, const std::vector<double>& t)
    {
        const Outcome expected = Evaluate(formula, t, false);
        const Outcome block = Evaluate(formula, t, true);
        ASSERT_EQ(block.values.size(), expected.values.size());
        for (std::size_t k = 0; k < t.size(); ++k) {
            // Bit for bit, NaN included.
            EXPECT_EQ(std::memcmp(&block.values[k], &expected.values[k], sizeof(double)), 0)
                << formula << " at sample " << k << " of " << t.size() << ": " << block.values[k] << " against "
                << expected.values[k];
        }
        EXPECT_EQ(block.state, expected.state) << formula;
        EXPECT_EQ(block.overflowed, expected.overflowed) << formula;
    }
};

TEST_P(TEvaluatorBlock, ValuesDrawsAndZeroDivisorsMatchOneSampleAtATime)
{
    const char* const formulas[] = {
        "t*3+t*t-2*t/(t+1)+i*0.5",
        "(sin(t*10050)+sin(t*10000))/(t*10+0.1)",
        // every draw of a sample before the next sample's
        "rnd(1000)/rnd(t)+rnd(i)^rnd(2)",
        // divisors of 0 and NaN give 1e30
        "1/(i-3)+x/(sqrt(t)-sqrt(t))/t",
        "-cos(i)*x-sqrt(t-1)^exp(-t)*sign(t-2)+abs(-i)",
        "t",
        "7",
        "",
    };
    for (const int count : {1, 7, TEvaluator::BlockLength}) {
        std::vector<double> t(count);
        for (int k = 0; k < count; ++k)
            t[k] = k == 5 ? std::nan("") : k * 0.37 - 1;
        for (const char* formula : formulas)
            ExpectSameOutcome(formula, t);
    }
}

TEST_P(TEvaluatorBlock, OverflowStopsAtTheSameSampleWithTheSameDraws)
{
    // Finite up to sample 5 of 9, then beyond the double range.
    std::vector<double> t(9, 1.0);
    std::fill(t.begin() + 5, t.end(), 1e10);
    for (const char* formula : {"rnd(1)+t*10^300", "10^308+t*10^308-rnd(1)", "rnd(2)-t*10^300/10^-10", "rnd(t*10^300)"})
        ExpectSameOutcome(formula, t);
}

INSTANTIATE_TEST_SUITE_P(VectorPaths, TEvaluatorBlock, testing::Bool());
