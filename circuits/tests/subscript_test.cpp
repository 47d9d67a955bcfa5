/*
 * Checks that WithSubscript replaces the first plain occurrence of a given digit in a caption with
 * its subscript form, and that captions without that digit come back unchanged.
 */
#include "circuits/subscript.h"

#include <gtest/gtest.h>

#include "circuits/tests/record_fields.h"

namespace {

struct SubscriptCase {
    const char* name;
    const char* text;
    char digit;
    const char* expected;
};

class Subscript : public testing::TestWithParam<SubscriptCase> {};

TEST_P(Subscript, LowersTheFirstDigit) {
    const SubscriptCase& c = GetParam();
    EXPECT_EQ(circuits::WithSubscript(c.text, c.digit), c.expected);
}

// Replacing the first plain digit blindly would fail here: "R1 and R1" becomes "R₁ and R1", and a
// second call would lower the other 1 too. A digit already lowered must therefore stop any further
// change.
TEST_P(Subscript, ChangesNothingTheSecondTime) {
    const SubscriptCase& c = GetParam();
    EXPECT_EQ(circuits::WithSubscript(circuits::WithSubscript(c.text, c.digit), c.digit),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, Subscript,
    testing::Values(SubscriptCase{"ResistanceOne", "Resistance R1", '1', "Resistance R₁"},
                    SubscriptCase{"MessageTwo", "Resistance R2 must be greater than 0", '2',
                                  "Resistance R₂ must be greater than 0"},
                    SubscriptCase{"InsideParentheses", "Total current IT (VS=VS1)", '1',
                                  "Total current IT (VS=VS₁)"},
                    SubscriptCase{"OnlyTheFirst", "R1 and R1", '1', "R₁ and R1"},
                    SubscriptCase{"OtherDigitStays", "Max. source voltage VS2", '1',
                                  "Max. source voltage VS2"},
                    SubscriptCase{"NoDigit", "Resistance R", '2', "Resistance R"},
                    SubscriptCase{"AlreadyLowered", "VS₂ of VS2", '2', "VS₂ of VS2"}),
    RowName());

}  // namespace
