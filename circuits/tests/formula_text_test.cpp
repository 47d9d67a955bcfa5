/*
 * Pins down how circuit formulas are cut into tokens and written back as plain text. A symbol name
 * is split into letter and subscript, a sentence is split at its braces, and both results go
 * through PlainText, whose exact output, blanks included, is compared.
 */
#include "circuits/formula_text.h"

#include <gtest/gtest.h>

#include <string>

#include "circuits/tests/record_fields.h"

namespace {

// Only symbol is fed to the code; letter, subscript and plain are the expected results.
struct SymbolCase {
    const char* name;
    const char* symbol;
    const char* letter;
    const char* subscript;
    // Subscript digits become small ones while subscript letters stay full size: "IT1" gives
    // "IT₁".
    const char* plain;
};

class Symbol : public testing::TestWithParam<SymbolCase> {};

TEST_P(Symbol, KeepsItsSubscriptApart) {
    const SymbolCase& c = GetParam();
    const circuits::Token token = circuits::SymbolToken(c.symbol);
    EXPECT_EQ(token.kind, circuits::TokenKind::Symbol);
    EXPECT_EQ(token.text, c.letter);
    EXPECT_EQ(token.subscript, c.subscript);
    EXPECT_EQ(circuits::PlainText(token), c.plain);
}

// The first letter stands alone and the rest is subscript, except for PIV, which must not become P
// with subscript IV.
INSTANTIATE_TEST_SUITE_P(
    Names, Symbol,
    testing::Values(SymbolCase{"DiodeVoltage", "VD", "V", "D", "VD"},
                    SymbolCase{"TotalCurrent", "IT1", "I", "T1", "IT₁"},
                    SymbolCase{"VoltageAcrossR1", "VR1", "V", "R1", "VR₁"},
                    SymbolCase{"ZenerCurrent", "IZ2", "I", "Z2", "IZ₂"},
                    SymbolCase{"DynamicResistance", "RDyn", "R", "Dyn", "RDyn"},
                    SymbolCase{"Resistance", "R", "R", "", "R"},
                    SymbolCase{"BreakdownVoltageIsOneWord", "PIV", "PIV", "", "PIV"}),
    RowName());

TEST(Words, SetSymbolsBetweenTexts) {
    const circuits::Tokens tokens = circuits::Words("current through {R1} at {VS1}.");
    // Stops the test on a wrong count, because the indexes up to 4 below need all five tokens.
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[0].kind, circuits::TokenKind::Text);
    EXPECT_EQ(tokens[0].text, "current through ");
    EXPECT_EQ(tokens[1].kind, circuits::TokenKind::Symbol);
    EXPECT_EQ(tokens[1].subscript, "1");
    EXPECT_EQ(tokens[3].text, "V");
    EXPECT_EQ(tokens[3].subscript, "S1");
    EXPECT_EQ(tokens[4].text, ".");
    EXPECT_EQ(circuits::PlainText(tokens), "current through R₁ at VS₁.");
}

TEST(Words, UnclosedBraceStaysText) {
    // The closed {VD} loses its braces; the unclosed one keeps its brace and its text.
    EXPECT_EQ(circuits::PlainText(circuits::Words("{VD} and {VR")), "VD and {VR");
}

TEST(PlainText, PutsBlanksAroundOperatorsNotInsideParentheses) {
    using circuits::OperatorToken;
    // Nested parentheses and a number without a unit check that no stray blank appears beside
    // them.
    const circuits::Tokens tokens = {
        OperatorToken(circuits::kOpen),    circuits::SymbolToken("VS"),
        OperatorToken(circuits::kMinus),   circuits::NumberToken("0.7", 0.7, "V"),
        OperatorToken(circuits::kClose),   OperatorToken(circuits::kDivided),
        OperatorToken(circuits::kOpen),    OperatorToken(circuits::kOpen),
        circuits::NumberToken("2", 2, ""), OperatorToken(circuits::kClose),
        OperatorToken(circuits::kClose),
    };
    EXPECT_EQ(circuits::PlainText(tokens), "(VS − 0.7 V) / ((2))");
}

}  // namespace
