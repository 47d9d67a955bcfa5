/*
 * Runs the checked arithmetic and comparison functions on chosen doubles and holds them to two
 * outcomes: an ArithmeticError with an expected kind and text, or a quiet return of the IEEE 754
 * value. Table rows carry the function under test as a plain pointer beside its operands, so one
 * test body serves several operations and a new case is only a new row. Faulting and quiet operand
 * pairs sit in separate tables, which together mark the border between them, for instance a finite
 * number against an infinity divided by zero. The comparisons are checked on ordinary numbers and
 * infinities first and then on NaN.
 */
#include "circuits/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "circuits/tests/record_fields.h"

namespace {

using circuits::ArithmeticError;
using Kind = ArithmeticError::Kind;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
// For a floating type min() is the smallest positive normal number, not the most negative value,
// which is -kMax. Dividing it by 4 therefore gives a subnormal, as the Subnormal row needs.
constexpr double kMin = std::numeric_limits<double>::min();

using Operation = double (*)(double, double);

struct FaultCase {
    const char* name;
    Operation operation;
    double a;
    double b;
    Kind kind;
    const char* message;
};

class ArithmeticFault : public testing::TestWithParam<FaultCase> {};

TEST_P(ArithmeticFault, RaisesItsKindAndText) {
    const FaultCase& c = GetParam();
    // FAIL records the failure and returns, so a call that gives back a value ends the test there.
    // Only ArithmeticError is caught: an exception of another type reaches the framework and fails
    // the test too.
    try {
        c.operation(c.a, c.b);
        FAIL() << "no fault raised";
    } catch (const ArithmeticError& error) {
        EXPECT_EQ(error.kind(), c.kind);
        EXPECT_STREQ(error.what(), c.message);
    }
}

constexpr const char* kDivisionByZero = "Division by zero";
constexpr const char* kInvalid = "Invalid floating point operation";
constexpr const char* kOverflow = "Floating point overflow";

// Division by zero needs a finite numerator other than zero: 0 / 0 is an invalid operation
// instead, while 5e-324, the smallest subnormal, still counts as nonzero. Overflow means finite
// operands whose result leaves the range, as 1e300 × -1e10 = -1e310 does on the negative side.
INSTANTIATE_TEST_SUITE_P(
    Operations, ArithmeticFault,
    testing::Values(
        FaultCase{"FiniteByZero", circuits::Div, 1, 0, Kind::DivisionByZero, kDivisionByZero},
        FaultCase{"NegativeByNegativeZero", circuits::Div, -3, -0.0, Kind::DivisionByZero,
                  kDivisionByZero},
        FaultCase{"TinyByZero", circuits::Div, 5e-324, 0, Kind::DivisionByZero, kDivisionByZero},
        FaultCase{"ZeroByZero", circuits::Div, 0, 0, Kind::InvalidOperation, kInvalid},
        FaultCase{"InfinityByInfinity", circuits::Div, kInf, -kInf, Kind::InvalidOperation,
                  kInvalid},
        FaultCase{"InfinityMinusInfinity", circuits::Sub, kInf, kInf, Kind::InvalidOperation,
                  kInvalid},
        FaultCase{"InfinityPlusMinusInfinity", circuits::Add, -kInf, kInf, Kind::InvalidOperation,
                  kInvalid},
        FaultCase{"ZeroTimesInfinity", circuits::Mul, 0, kInf, Kind::InvalidOperation, kInvalid},
        FaultCase{"SumOverflows", circuits::Add, kMax, kMax, Kind::Overflow, kOverflow},
        FaultCase{"DifferenceOverflows", circuits::Sub, -kMax, kMax, Kind::Overflow, kOverflow},
        FaultCase{"ProductOverflows", circuits::Mul, 1e300, -1e10, Kind::Overflow, kOverflow},
        FaultCase{"QuotientOverflows", circuits::Div, 1e300, 1e-10, Kind::Overflow, kOverflow}),
    RowName());

// A NaN in result stands for any NaN; every other value is compared exactly, without a tolerance.
struct QuietCase {
    const char* name;
    Operation operation;
    double a;
    double b;
    double result;
};

class ArithmeticQuiet : public testing::TestWithParam<QuietCase> {};

TEST_P(ArithmeticQuiet, GivesTheIeeeResult) {
    const QuietCase& c = GetParam();
    const double result = c.operation(c.a, c.b);
    // NaN is unequal even to itself, so EXPECT_EQ could not pass for these rows.
    if (std::isnan(c.result)) {
        EXPECT_TRUE(std::isnan(result)) << result;
    } else {
        EXPECT_EQ(result, c.result);
        // 0.0 == -0.0 holds, so equality alone would miss a lost sign. UnderflowToZero needs this
        // line: 1e-300 × -1e-300 is far below the smallest subnormal and must come back as -0.0.
        EXPECT_EQ(std::signbit(result), std::signbit(c.result));
    }
}

// An infinite operand makes an infinite result exact, so it is no overflow, and infinity over zero
// is no division by zero. Underflow, subnormal and inexact results raise nothing either.
INSTANTIATE_TEST_SUITE_P(
    Operations, ArithmeticQuiet,
    testing::Values(QuietCase{"InfinityPlusOne", circuits::Add, kInf, 1, kInf},
                    QuietCase{"OneMinusInfinity", circuits::Sub, 1, kInf, -kInf},
                    QuietCase{"InfinityTimesNegative", circuits::Mul, kInf, -2, -kInf},
                    QuietCase{"InfinityByZero", circuits::Div, kInf, 0, kInf},
                    QuietCase{"NegativeInfinityByZero", circuits::Div, -kInf, 0, -kInf},
                    QuietCase{"InfinityByNegativeZero", circuits::Div, kInf, -0.0, -kInf},
                    QuietCase{"FiniteByInfinity", circuits::Div, 1, kInf, 0},
                    QuietCase{"NotANumberPlusOne", circuits::Add, kNaN, 1, kNaN},
                    QuietCase{"InfinityMinusNotANumber", circuits::Sub, kInf, kNaN, kNaN},
                    QuietCase{"NotANumberTimesInfinity", circuits::Mul, kNaN, kInf, kNaN},
                    QuietCase{"NotANumberByZero", circuits::Div, kNaN, 0, kNaN},
                    QuietCase{"ZeroByNotANumber", circuits::Div, 0, kNaN, kNaN},
                    QuietCase{"UnderflowToZero", circuits::Mul, 1e-300, -1e-300, -0.0},
                    QuietCase{"Subnormal", circuits::Div, kMin, 4, kMin / 4},
                    QuietCase{"Inexact", circuits::Div, 1, 3, 1.0 / 3},
                    QuietCase{"LargestSum", circuits::Add, kMax, 0, kMax},
                    QuietCase{"RoundsToNearest", circuits::Sub, 5, 0.7, 4.3}),
    RowName());

using Comparison = bool (*)(double, double);

struct ComparisonCase {
    const char* name;
    Comparison comparison;
    bool below;  // 1 against 2
    bool equal;  // 2 against 2
    bool above;  // 3 against 2
};

class OrderedComparison : public testing::TestWithParam<ComparisonCase> {};

TEST_P(OrderedComparison, OrdersNumbersAndInfinities) {
    const ComparisonCase& c = GetParam();
    EXPECT_EQ(c.comparison(1, 2), c.below);
    EXPECT_EQ(c.comparison(2, 2), c.equal);
    EXPECT_EQ(c.comparison(3, 2), c.above);
    // The infinities and the two zeros reuse the three columns: -kInf against kInf is a "below"
    // pair, and 0.0 equals -0.0 although their sign bits differ.
    EXPECT_EQ(c.comparison(-kInf, kInf), c.below);
    EXPECT_EQ(c.comparison(kInf, kInf), c.equal);
    EXPECT_EQ(c.comparison(0.0, -0.0), c.equal);
}

TEST_P(OrderedComparison, RejectsNotANumberOnEitherSide) {
    const ComparisonCase& c = GetParam();
    // The built-in operators would quietly give false for these pairs; the checked ones must raise
    // a fault whichever side holds the NaN.
    for (const auto& [a, b] : {std::pair{kNaN, 0.0}, std::pair{0.0, kNaN}, std::pair{kNaN, kNaN}}) {
        try {
            c.comparison(a, b);
            // ADD_FAILURE does not return, so the remaining pairs are still tried.
            ADD_FAILURE() << "no fault for " << a << " against " << b;
        } catch (const ArithmeticError& error) {
            EXPECT_EQ(error.kind(), Kind::InvalidOperation);
            EXPECT_STREQ(error.what(), kInvalid);
        }
    }
}

// Each row runs both tests of the suite, so an operator added here is checked for its order and
// for NaN.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, OrderedComparison,
    testing::Values(ComparisonCase{"Less", circuits::Less, true, false, false},
                    ComparisonCase{"LessEqual", circuits::LessEqual, true, true, false},
                    ComparisonCase{"Greater", circuits::Greater, false, false, true},
                    ComparisonCase{"GreaterEqual", circuits::GreaterEqual, false, true, true}),
    RowName());

}  // namespace
