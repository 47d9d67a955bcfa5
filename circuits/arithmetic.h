#pragma once
// Checked floating-point arithmetic. A division by zero, an invalid operation and an overflow are
// errors of the user's action, not special values. Each operation classifies its operands and its
// result, so the outcome does not depend on hardware traps, status flags or the optimiser.
// Underflow to 0 and inexact results pass silently.

#include <stdexcept>

namespace circuits {

class ArithmeticError : public std::runtime_error {
  public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };
    explicit ArithmeticError(Kind kind);
    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

double Add(double a, double b);
double Sub(double a, double b);
double Mul(double a, double b);
double Div(double a, double b);

// Ordered comparisons raise the invalid-operation error when either side is not a number.
bool Less(double a, double b);
bool LessEqual(double a, double b);
bool Greater(double a, double b);
bool GreaterEqual(double a, double b);

}  // namespace circuits
