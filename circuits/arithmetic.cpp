#include "circuits/arithmetic.h"

#include <cmath>

namespace circuits {

namespace {

const char* MessageOf(ArithmeticError::Kind kind) {
    switch (kind) {
        case ArithmeticError::Kind::DivisionByZero:
            return "Division by zero";
        case ArithmeticError::Kind::InvalidOperation:
            return "Invalid floating point operation";
        case ArithmeticError::Kind::Overflow:
            break;
    }
    return "Floating point overflow";
}

// Judges a result by what went in: a not-a-number made from numbers is an invalid operation, an
// infinity made from finite numbers an overflow. Not-a-number and infinite operands pass through
// quietly, as IEEE 754 arithmetic lets them.
double Checked(double a, double b, double result) {
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) {
        throw ArithmeticError(ArithmeticError::Kind::InvalidOperation);
    }
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) {
        throw ArithmeticError(ArithmeticError::Kind::Overflow);
    }
    return result;
}

void RequireOrdered(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) {
        throw ArithmeticError(ArithmeticError::Kind::InvalidOperation);
    }
}

}  // namespace

ArithmeticError::ArithmeticError(Kind kind) : std::runtime_error(MessageOf(kind)), kind_(kind) {}

double Add(double a, double b) {
    return Checked(a, b, a + b);
}
double Sub(double a, double b) {
    return Checked(a, b, a - b);
}
double Mul(double a, double b) {
    return Checked(a, b, a * b);
}

double Div(double a, double b) {
    // A zero divisor is sorted out before dividing, so no division by zero is ever executed.
    if (b == 0) {
        if (std::isnan(a)) {
            return a;
        }
        if (a == 0) {
            throw ArithmeticError(ArithmeticError::Kind::InvalidOperation);
        }
        if (std::isfinite(a)) {
            throw ArithmeticError(ArithmeticError::Kind::DivisionByZero);
        }
        // Infinity divided by zero is an exact infinity; the signs combine as in a product.
        return std::signbit(a) == std::signbit(b) ? HUGE_VAL : -HUGE_VAL;
    }
    return Checked(a, b, a / b);
}

bool Less(double a, double b) {
    RequireOrdered(a, b);
    return a < b;
}

bool LessEqual(double a, double b) {
    RequireOrdered(a, b);
    return a <= b;
}

bool Greater(double a, double b) {
    RequireOrdered(a, b);
    return a > b;
}

bool GreaterEqual(double a, double b) {
    RequireOrdered(a, b);
    return a >= b;
}

}  // namespace circuits
