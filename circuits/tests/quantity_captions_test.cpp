/*
 * Pins the words the program uses for the quantities of a circuit. The first test walks the sheets
 * of circuits 1 to 5 and asks for a caption of what they list, so a quantity added to a sheet
 * without a caption fails. Two tables then fix exact captions and the short symbols that go with
 * them, both looked up by circuit and quantity, because one quantity can read differently from
 * circuit to circuit.
 */
#include "circuits/quantity_captions.h"

#include <gtest/gtest.h>

#include "circuits/result_sheet.h"
#include "tests/support/table_rows.h"

namespace {

using test_support::PrintTo;

// Every quantity a circuit shows, given or asked, under every model, has a caption: a sheet line
// without one would print a bare number.
TEST(QuantityCaption, EveryShownQuantityHasOne) {
    for (int circuit = 1; circuit <= 5; ++circuit) {
        for (const auto& entry : circuits::ResultSheet(circuit)) {
            // An empty text is the answer for a quantity without a caption, as the UnknownSymbol
            // row below shows, so comparing with it finds the gaps.
            EXPECT_NE(circuits::QuantityCaption(circuit, entry.quantity), "")
                << "circuit " << circuit << " result " << entry.quantity;
        }
        // Model 3 is the complete diode model, which needs a resistance as a further given.
        for (const auto& entry : circuits::GivenSheet(circuit, 3)) {
            EXPECT_NE(circuits::QuantityCaption(circuit, entry.quantity), "")
                << "circuit " << circuit << " given " << entry.quantity;
        }
    }
}

// The caption is expected exactly, subscript digits included; an empty one means that the quantity
// is unknown.
struct CaptionCase {
    const char* name;
    int circuit;
    const char* quantity;
    const char* caption;
};

class QuantityCaptionTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(QuantityCaptionTest, NamesItAsTheWindowDoes) {
    const CaptionCase& c = GetParam();
    EXPECT_EQ(circuits::QuantityCaption(c.circuit, c.quantity), c.caption);
}

// R has three captions, for circuits 1, 4 and 5, and VR ends in VR₁ in circuit 2 but in VR in
// circuit 3. A lookup by quantity alone would fail these rows.
INSTANTIATE_TEST_SUITE_P(
    Captions, QuantityCaptionTest,
    testing::Values(CaptionCase{"LimitingResistance", 1, "R", "Limiting resistance R"},
                    CaptionCase{"ZenerResistance", 4, "R", "Resistance R"},
                    CaptionCase{"MinimumResistance", 5, "R", "Min. resistance R"},
                    CaptionCase{"SeriesResistance", 2, "R1", "Resistance R₁"},
                    CaptionCase{"VoltageAcrossR1", 2, "VR", "Resistance voltage VR₁"},
                    CaptionCase{"VoltageAcrossR", 3, "VR", "Resistance voltage VR"},
                    CaptionCase{"CurrentThroughR1", 2, "IR", "Resistance current IR₁"},
                    CaptionCase{"ZenerCurrentAtMax", 4, "IZ2", "Diode current IZ (VS=VS₂)"},
                    CaptionCase{"TotalCurrentAtMin", 4, "IT1", "Total current IT (VS=VS₁)"},
                    CaptionCase{"BreakdownVoltage", 5, "PIV", "Breakdown voltage VD"},
                    CaptionCase{"ReverseCurrent", 3, "IRev", "Diode reverse current"},
                    CaptionCase{"UnknownSymbol", 1, "XY", ""}),
    test_support::RowName());

struct SymbolCase {
    const char* name;
    int circuit;
    const char* quantity;
    const char* symbol;
};

class QuantitySymbolTest : public testing::TestWithParam<SymbolCase> {};

// The expected symbol is plain ASCII: the caption "Resistance voltage VR₁" of circuit 2 gives VR1,
// with an ordinary digit in place of the subscript.
TEST_P(QuantitySymbolTest, IsTheOneTheCaptionEndsWith) {
    const SymbolCase& c = GetParam();
    EXPECT_EQ(circuits::QuantitySymbol(c.circuit, c.quantity), c.symbol);
}

// IZ2 has the caption "Diode current IZ (VS=VS₂)", which ends in a bracket, and PIV has one ending
// in VD, the name of another quantity. In both cases the quantity's own name comes back instead of
// a piece of the caption.
INSTANTIATE_TEST_SUITE_P(
    Symbols, QuantitySymbolTest,
    testing::Values(SymbolCase{"VoltageAcrossR1", 2, "VR", "VR1"},
                    SymbolCase{"CurrentThroughR1", 2, "IR", "IR1"},
                    SymbolCase{"VoltageAcrossR", 1, "VR", "VR"},
                    SymbolCase{"SeriesResistance", 2, "R1", "R1"},
                    SymbolCase{"MinimumSource", 4, "VS1", "VS1"},
                    // Captions that end with no symbol of the quantity keep its name.
                    SymbolCase{"ZenerCurrentAtMax", 4, "IZ2", "IZ2"},
                    SymbolCase{"BreakdownVoltageIsNotVD", 5, "PIV", "PIV"},
                    SymbolCase{"DynamicResistance", 1, "RDyn", "RDyn"},
                    SymbolCase{"NoCaption", 2, "VTh", "VTh"}),
    test_support::RowName());

}  // namespace
