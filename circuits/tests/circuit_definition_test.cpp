// The five circuits' definitions hold together: every given box is read once and checked where its
// focus goes, every formula reads only what is given or computed before it and gives every
// result, and the formulas are written out with the window's names.

#include "circuits/circuit_definition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "circuits/formula_text.h"
#include "circuits/tests/record_fields.h"

namespace {

using circuits::CircuitDefinition;
using circuits::Term;

const CircuitDefinition& Circuit(int number) {
    const CircuitDefinition* circuit = circuits::FindCircuit(number);
    if (circuit == nullptr) {
        throw std::out_of_range("no circuit " + std::to_string(number));
    }
    return *circuit;
}

struct Problem {
    const char* name;
    int circuit;
    int model;
};

class EachCircuitAndModel : public testing::TestWithParam<Problem> {};

std::vector<Problem> AllProblems() {
    std::vector<Problem> problems;
    static const char* const kNames[] = {"Circuit1Ideal", "Circuit1Practical", "Circuit1Complete",
                                         "Circuit2Ideal", "Circuit2Practical", "Circuit2Complete",
                                         "Circuit3Ideal", "Circuit3Practical", "Circuit3Complete",
                                         "Circuit4Ideal", "Circuit4Practical", "Circuit4Complete",
                                         "Circuit5Ideal", "Circuit5Practical", "Circuit5Complete"};
    for (int circuit = 1; circuit <= 5; ++circuit) {
        for (int model = 1; model <= 3; ++model) {
            problems.push_back({kNames[(circuit - 1) * 3 + model - 1], circuit, model});
        }
    }
    return problems;
}

// The boxes read, in order, and the boxes a failed check moves the focus to.
TEST_P(EachCircuitAndModel, ChecksReadEachGivenBoxOnceAndFocusOnlyGivenBoxes) {
    const CircuitDefinition& circuit = Circuit(GetParam().circuit);
    const int model = GetParam().model;
    std::vector<std::string> given;
    for (const circuits::SheetEntry& entry : circuits::GivenSheetUnder(circuit, model)) {
        given.emplace_back(entry.box);
    }
    std::vector<std::string> read;
    for (const circuits::Check& check : circuit.checks) {
        if (check.completeModelOnly && model != circuits::kModelComplete) {
            continue;
        }
        if (check.kind == circuits::Check::Kind::Read) {
            read.emplace_back(check.box);
        } else if (check.kind != circuits::Check::Kind::Copy) {
            EXPECT_NE(std::find(given.begin(), given.end(), check.box), given.end()) << check.box;
            EXPECT_FALSE(check.message.empty());
            EXPECT_NE(check.message.back(), '!') << "the window adds it";
        }
    }
    EXPECT_EQ(read, given);
}

// Walks the steps as the solver would: a quantity read must be given under the model or computed
// by an earlier step, an intermediate value computed before, and at the end every result has been
// computed.
void CollectReads(const Term& term, std::vector<const Term*>& reads) {
    switch (term.kind()) {
        case Term::Kind::Number:
        case Term::Kind::ForwardVoltage:
            return;
        case Term::Kind::Quantity:
        case Term::Kind::Intermediate:
            reads.push_back(&term);
            return;
        default:
            CollectReads(term.left(), reads);
            CollectReads(term.right(), reads);
    }
}

TEST_P(EachCircuitAndModel, StepsReadOnlyWhatIsKnownAndGiveEveryResult) {
    const CircuitDefinition& circuit = Circuit(GetParam().circuit);
    // Member pointers have no order, so the known fields are a list.
    std::vector<circuits::RecordField> known;
    const auto isKnown = [&known](circuits::RecordField field) {
        return std::find(known.begin(), known.end(), field) != known.end();
    };
    for (const circuits::SheetEntry& entry : circuits::GivenSheetUnder(circuit, GetParam().model)) {
        known.push_back(entry.field);
    }
    std::set<std::string_view> intermediates;
    for (const circuits::Step& step : circuits::StepsUnder(circuit, GetParam().model)) {
        std::vector<const Term*> reads;
        CollectReads(step.term, reads);
        for (const Term* read : reads) {
            if (read->kind() == Term::Kind::Quantity) {
                EXPECT_TRUE(isKnown(read->field())) << step.name << " reads " << read->name();
            } else {
                EXPECT_TRUE(intermediates.contains(read->name()))
                    << step.name << " reads " << read->name();
            }
        }
        if (step.field != nullptr) {
            known.push_back(step.field);
        } else {
            intermediates.insert(step.name);
        }
    }
    for (const circuits::Quantity& result : circuit.results) {
        EXPECT_TRUE(isKnown(result.sheet.field)) << result.sheet.quantity;
    }
}

// A step writes a result under the name the window gives it: VR of circuit 2 is VR₁.
TEST_P(EachCircuitAndModel, StepsNameTheirResultsAsTheWindowDoes) {
    const CircuitDefinition& circuit = Circuit(GetParam().circuit);
    for (const circuits::Step& step : circuits::StepsUnder(circuit, GetParam().model)) {
        if (step.field == nullptr) {
            continue;
        }
        const auto result =
            std::find_if(circuit.results.begin(), circuit.results.end(),
                         [&](const circuits::Quantity& q) { return q.sheet.field == step.field; });
        ASSERT_NE(result, circuit.results.end()) << step.name << " is no result";
        EXPECT_EQ(step.name, result->name);
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, EachCircuitAndModel, testing::ValuesIn(AllProblems()),
                         RowName());

struct FormulaCase {
    const char* name;
    int circuit;
    int model;
    std::size_t step;
    const char* formula;
};

class Formula : public testing::TestWithParam<FormulaCase> {};

TEST_P(Formula, IsWrittenAsItIsComputed) {
    const FormulaCase& c = GetParam();
    const auto steps = circuits::StepsUnder(Circuit(c.circuit), c.model);
    ASSERT_LT(c.step, steps.size());
    EXPECT_EQ(circuits::PlainText(circuits::StepTokens(steps[c.step])), c.formula);
}

INSTANTIATE_TEST_SUITE_P(
    Circuits, Formula,
    testing::Values(FormulaCase{"Circuit1PracticalCurrent", 1, 2, 1, "ID = (VS − VD) / R"},
                    FormulaCase{"Circuit1CompleteCurrent", 1, 3, 0, "ID = (VS − VF) / (R + RDyn)"},
                    FormulaCase{"Circuit1CompleteVoltage", 1, 3, 1, "VD = ID × RDyn + VF"},
                    FormulaCase{"Circuit2ResistanceVoltageOfR1", 2, 1, 2, "VR₁ = VS − VD"},
                    FormulaCase{"Circuit2ResistanceCurrentOfR1", 2, 2, 4, "IR₁ = I₁"},
                    FormulaCase{"Circuit2FirstEstimate", 2, 3, 0,
                                "Rt = R₂ × RDyn / (R₂ + RDyn) + R₁"},
                    FormulaCase{"Circuit3IdealVoltage", 3, 1, 2, "VD = VS"},
                    FormulaCase{"Circuit3CompleteVoltage", 3, 3, 3, "VD = VS − VR"},
                    FormulaCase{"Circuit4Resistance", 4, 2, 1, "R = (VS₁ − VL) / IT₁"},
                    FormulaCase{"Circuit4Power", 4, 3, 4, "PZ = VL × IZ₂"},
                    FormulaCase{"Circuit5Resistance", 5, 1, 2, "R = VR / IMax"}),
    RowName());

// Which circuits the models apply to, which draw a material, and which picture each shows.
TEST(Definitions, ModelsMaterialsAndPictures) {
    struct Row {
        int circuit;
        bool models;
        bool material;
        const char* picture;
    };
    for (const Row& row :
         {Row{1, true, true, "d1.jpg"}, Row{2, true, true, "d2.jpg"}, Row{3, true, true, "d3.jpg"},
          Row{4, false, false, "d4.jpg"}, Row{5, false, true, "d3.jpg"}}) {
        const CircuitDefinition& circuit = Circuit(row.circuit);
        EXPECT_EQ(circuits::UsesDiodeModels(circuit), row.models) << row.circuit;
        EXPECT_EQ(circuits::DependsOnModel(row.circuit), row.models) << row.circuit;
        EXPECT_EQ(circuit.hasMaterial, row.material) << row.circuit;
        EXPECT_EQ(circuit.picture, row.picture) << row.circuit;
    }
    EXPECT_EQ(circuits::FindCircuit(0), nullptr);
    EXPECT_EQ(circuits::FindCircuit(6), nullptr);
    EXPECT_FALSE(circuits::DependsOnModel(0));
    EXPECT_FALSE(circuits::DependsOnModel(6));
    EXPECT_FALSE(circuits::IsCircuitNumber(0));
    EXPECT_TRUE(circuits::IsCircuitNumber(1));
    EXPECT_TRUE(circuits::IsCircuitNumber(5));
    EXPECT_FALSE(circuits::IsCircuitNumber(6));
    EXPECT_FALSE(circuits::IsCircuitNumber(std::int64_t{1} << 32 | 1));
}

// Every given quantity has a designed range and is picked by exactly one step of its circuit's
// draw, under the models it is given in; a material is drawn exactly where the circuit has one.
TEST(Definitions, TheDrawPicksEachGivenQuantityOnce) {
    using Kind = circuits::DrawStep::Kind;
    for (int number = 1; number <= 5; ++number) {
        const CircuitDefinition& circuit = Circuit(number);
        std::multiset<std::string_view> picked;
        int materials = 0;
        for (const circuits::DrawStep& step : circuit.draw) {
            materials += step.kind == Kind::Material ? 1 : 0;
            for (std::string_view symbol : step.quantities) {
                const circuits::Quantity* quantity = circuits::FindQuantity(circuit, symbol);
                ASSERT_NE(quantity, nullptr) << number << " " << symbol;
                if (step.kind == Kind::Values) {
                    picked.insert(symbol);
                    EXPECT_EQ(step.completeModelOnly, quantity->completeModelOnly)
                        << number << " " << symbol;
                }
            }
        }
        EXPECT_EQ(materials, circuit.hasMaterial ? 1 : 0) << number;
        ASSERT_EQ(picked.size(), circuit.given.size()) << number;
        for (const circuits::Quantity& quantity : circuit.given) {
            EXPECT_EQ(picked.count(quantity.sheet.quantity), 1u) << number;
            EXPECT_FALSE(quantity.designedRanges.empty()) << number;
        }
    }
}

// Only the breakdown voltage has a table per material, and only circuit 2 divides its
// resistances.
TEST(Definitions, MaterialTablesAndDivisorsAreWhereTheCircuitsDrawThem) {
    std::set<std::string> byMaterial, divided;
    for (int number = 1; number <= 5; ++number) {
        const CircuitDefinition& circuit = Circuit(number);
        for (const circuits::Quantity& quantity : circuit.given) {
            const std::string name =
                std::to_string(number) + " " + std::string(quantity.sheet.quantity);
            if (circuits::IsDrawnByMaterial(quantity)) {
                byMaterial.insert(name);
            }
            if (circuits::IsDividedOnDraw(circuit, quantity.sheet.quantity)) {
                divided.insert(name);
            }
        }
    }
    EXPECT_EQ(byMaterial, (std::set<std::string>{"5 PIV"}));
    EXPECT_EQ(divided, (std::set<std::string>{"2 R1", "2 R2"}));
}

TEST(Definitions, ComparisonOrderTakesEveryResultOnce) {
    for (int number = 1; number <= 5; ++number) {
        const CircuitDefinition& circuit = Circuit(number);
        std::vector<std::size_t> order = circuit.comparisonOrder;
        std::sort(order.begin(), order.end());
        std::vector<std::size_t> positions(circuit.results.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            positions[i] = i;
        }
        EXPECT_EQ(order, positions) << number;
    }
}

// The complete model's own value is the last given value, so the sheet of the other models is a
// beginning of the complete model's.
TEST(Definitions, CompleteModelValuesComeLast) {
    for (int number = 1; number <= 5; ++number) {
        const CircuitDefinition& circuit = Circuit(number);
        const auto firstComplete =
            std::find_if(circuit.given.begin(), circuit.given.end(),
                         [](const circuits::Quantity& q) { return q.completeModelOnly; });
        EXPECT_TRUE(std::all_of(firstComplete, circuit.given.end(),
                                [](const circuits::Quantity& q) { return q.completeModelOnly; }))
            << number;
        EXPECT_EQ(firstComplete != circuit.given.end(), circuits::UsesDiodeModels(circuit))
            << number;
    }
}

}  // namespace
