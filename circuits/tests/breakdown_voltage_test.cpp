// The breakdown voltage of circuit 5: a typed one as the dialog takes it, the questions above the
// material's usual limit, and the text the main window reads back after "Select".

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "circuits/breakdown_voltage.h"
#include "circuits/number_text.h"
#include "circuits/tests/record_fields.h"

namespace {

// The piv column also chooses the branch of the test: a number must be returned exactly, a NaN
// means the text has to raise a ConversionError.
struct TypedRow {
    const char* name;
    const char* text;
    double piv;  // NaN: refused as no number
};

constexpr double kRefused = std::numeric_limits<double>::quiet_NaN();

class TypedBreakdownVoltage : public testing::TestWithParam<TypedRow> {};

TEST_P(TypedBreakdownVoltage, IsAFiniteNumberOrNone) {
    const TypedRow& row = GetParam();
    // False only for NaN, so this separates the accepted rows from the refused ones.
    if (row.piv == row.piv) {
        EXPECT_EQ(circuits::TypedBreakdownVoltage(row.text), row.piv);
        return;
    }
    try {
        circuits::TypedBreakdownVoltage(row.text);
        ADD_FAILURE() << "accepted";
    } catch (const circuits::ConversionError& error) {
        // The message quotes the typed text unchanged, as in "75 V" is an invalid float, with the
        // quotes included. The std::string is needed: adding a char to a const char* would move
        // the pointer instead of joining text.
        EXPECT_EQ(error.message(), '"' + std::string(row.text) + "\" is an invalid float");
    }
}

// 1e400 exceeds the largest double, about 1.8e308, and must be refused rather than become an
// infinity; the largest double itself still passes. A negative voltage is accepted at this stage.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedBreakdownVoltage,
    testing::Values(TypedRow{"Empty", "", 0}, TypedRow{"Plain", "75", 75},
                    TypedRow{"Padded", " 75 ", 75}, TypedRow{"Negative", "-5", -5},
                    TypedRow{"Largest", "1.7976931348623157e308", 1.7976931348623157e308},
                    TypedRow{"BeyondTheRange", "1e400", kRefused},
                    TypedRow{"BeyondTheNegativeRange", "-1e400", kRefused},
                    TypedRow{"WithUnit", "75 V", kRefused}, TypedRow{"Word", "abc", kRefused}),
    RowName());

struct QuestionRow {
    const char* name;
    const char* material;
    double piv;
    const char* question;
};

class PIVQuestion : public testing::TestWithParam<QuestionRow> {};

TEST_P(PIVQuestion, IsAskedStrictlyAboveTheMaterialsLimit) {
    EXPECT_EQ(circuits::PIVQuestion(GetParam().material, GetParam().piv), GetParam().question);
}

constexpr const char* kSilicon = "Use PIV > 1000V for silicon diode ?";
constexpr const char* kGermanium = "Use PIV > 400V for germanium diode ?";

// The limits are 1000 for "Silicon" and 400 for "Germanium", and the value at the limit asks
// nothing. 401 is asked about for germanium but not for silicon, which shows that the limit
// follows the material. The material is matched by its full word: "Si" at 5000 raises no question.
INSTANTIATE_TEST_SUITE_P(Limits, PIVQuestion,
                         testing::Values(QuestionRow{"Silicon1000", "Silicon", 1000, ""},
                                         QuestionRow{"SiliconAbove", "Silicon", 1000.5, kSilicon},
                                         QuestionRow{"Silicon401", "Silicon", 401, ""},
                                         QuestionRow{"Germanium400", "Germanium", 400, ""},
                                         QuestionRow{"GermaniumAbove", "Germanium", 401,
                                                     kGermanium},
                                         QuestionRow{"OtherText", "Si", 5000, ""}),
                         RowName());

struct ReadBackRow {
    const char* name;
    const char* text;
    double piv;
};

class BreakdownVoltageOfText : public testing::TestWithParam<ReadBackRow> {};

TEST_P(BreakdownVoltageOfText, DropsTheBlanksAndTheUnit) {
    EXPECT_EQ(circuits::BreakdownVoltageOfText(GetParam().text), GetParam().piv);
}

// "  50 V" loses its blanks and its unit and becomes 50. The unit is optional, so "75.5" reads as
// it stands.
INSTANTIATE_TEST_SUITE_P(Texts, BreakdownVoltageOfText,
                         testing::Values(ReadBackRow{"ListItem", "  50 V", 50},
                                         ReadBackRow{"ListItemNoBlank", "600 V", 600},
                                         ReadBackRow{"Typed", "75.5", 75.5},
                                         ReadBackRow{"TypedPadded", " 75 ", 75}),
                         RowName());

// Only the first "V" goes: what is left must be a number.
TEST(BreakdownVoltageOfTextFailure, LeavesEveryOtherCharacterToTheConversion) {
    // "  50 VV" still holds a V after the first one is dropped, and "V" alone leaves nothing to
    // convert, so both must end in a ConversionError.
    for (const char* text : {"  50 VV", "", "V"}) {
        EXPECT_THROW(circuits::BreakdownVoltageOfText(text), circuits::ConversionError) << text;
    }
}

}  // namespace
