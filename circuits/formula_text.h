#pragma once
// Formulas and sentences of the worked solution as short lists of tokens. A symbol keeps its
// letter apart from the part set lower ("VD" is V with a subscript D), so a window can render real
// subscripts, while PlainText gives the same tokens as one plain line for tests and for readers
// that take no markup. Numbers arrive already written by the program's own number texts, with the
// user's decimal separator.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace circuits {

enum class TokenKind {
    Text,      // words, written as they stand
    Symbol,    // a quantity: `text` is its letter, `subscript` what is set lower ("V", "D")
    Number,    // a number text, with `unit` after it (may be empty) and the `value` written
    Operator,  // "=", "+", "−", "×", "/", "(" or ")"
};

struct Token {
    TokenKind kind = TokenKind::Text;
    std::string text;
    std::string subscript;  // symbols only; empty for a symbol without one ("PIV", "R")
    std::string unit;       // numbers only
    double value = 0;       // numbers only: the value the text was written from, in `unit`
    bool shown = false;     // numbers only: the text of a result's box, three decimals
};

using Tokens = std::vector<Token>;

// The operators of the formulas, each written once here.
inline constexpr std::string_view kPlus = "+";
inline constexpr std::string_view kMinus = "−";
inline constexpr std::string_view kTimes = "×";
inline constexpr std::string_view kDivided = "/";
inline constexpr std::string_view kEquals = "=";
inline constexpr std::string_view kOpen = "(";
inline constexpr std::string_view kClose = ")";

// "VD" -> V with subscript D, "IT1" -> I with T1, "RDyn" -> R with Dyn; "PIV" and "R" stay whole.
Token SymbolToken(std::string_view name);
Token NumberToken(std::string text, double value, std::string_view unit);
Token OperatorToken(std::string_view op);

// Words with the symbols marked in braces: "current through {R1}" gives a text, then the symbol.
Tokens Words(std::string_view marked);

// The pieces one after the other.
Tokens Joined(std::initializer_list<Tokens> pieces);

// One plain line: symbols as "VD" or "VR₁" (digits lowered as in the captions), numbers followed by
// a blank and their unit, operators between blanks (parentheses without).
std::string PlainText(const Token& token);
std::string PlainText(const Tokens& tokens);

}  // namespace circuits
