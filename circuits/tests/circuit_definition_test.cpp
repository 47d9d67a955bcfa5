// The five circuits' definitions hold together: every given box is read once and checked where its
// focus goes, every formula reads only what is given or computed before it and gives every
// result, and the formulas are written out with the window's names.

#include "circuits/circuit_definition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "circuits/follow_through.h"
#include "circuits/formula_text.h"
#include "circuits/solver.h"
#include "circuits/tests/record_fields.h"
#include "circuits/tests/thevenin_oracle.h"

namespace {

using circuits::CircuitDefinition;
using circuits::Term;

// Throws rather than handing out a null pointer, so a wrong number in a table fails the one test
// that uses it, with a readable text, instead of crashing the whole run.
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

// Builds the fifteen pairs of circuit and model, also for circuits 4 and 5, whose definitions do
// not use the diode models. Their checks and steps must hold whichever model number is passed.
std::vector<Problem> AllProblems() {
    std::vector<Problem> problems;
    // Ordered by circuit and then by model; the index below relies on that order, so a new circuit
    // needs its three names at the end.
    static const char* const kNames[] = {"Circuit1Ideal", "Circuit1Practical", "Circuit1Complete",
                                         "Circuit2Ideal", "Circuit2Practical", "Circuit2Complete",
                                         "Circuit3Ideal", "Circuit3Practical", "Circuit3Complete",
                                         "Circuit4Ideal", "Circuit4Practical", "Circuit4Complete",
                                         "Circuit5Ideal", "Circuit5Practical", "Circuit5Complete"};
    for (int circuit = 1; circuit <= 5; ++circuit) {
        for (int model = 1; model <= 3; ++model) {
            // Circuit 4 with model 2 gives (4 - 1) * 3 + 2 - 1 = 10, which is "Circuit4Practical".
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
        // A check marked for the complete model concerns a value that is not on the sheet of the
        // other models, so counting it there would make the two lists differ.
        if (check.completeModelOnly && model != circuits::kModelComplete) {
            continue;
        }
        // Only Read checks are collected. A Copy is ignored, and the remaining kinds are checks
        // that can fail with a message, so each needs a box to focus that is really given.
        if (check.kind == circuits::Check::Kind::Read) {
            read.emplace_back(check.box);
        } else if (check.kind != circuits::Check::Kind::Copy) {
            EXPECT_NE(std::find(given.begin(), given.end(), check.box), given.end()) << check.box;
            EXPECT_FALSE(check.message.empty());
            EXPECT_NE(check.message.back(), '!') << "the window adds it";
        }
    }
    // Comparing whole vectors catches a box left out, a box read twice and a changed order at
    // once.
    EXPECT_EQ(read, given);
}

// Walks the steps as the solver would: a quantity read must be given under the model or computed
// by an earlier step, an intermediate value computed before, and at the end every result has been
// computed.
void CollectReads(const Term& term, std::vector<const Term*>& reads) {
    // Gathers the leaves of a term that need a value from elsewhere, from left to right. The list
    // keeps addresses into the term, so the step that owns it must stay alive while the list is
    // used.
    switch (term.kind()) {
        case Term::Kind::Number:
        // A number carries its own value and the forward voltage follows from model and material,
        // so neither depends on an earlier step.
        case Term::Kind::ForwardVoltage:
            return;
        case Term::Kind::Quantity:
        case Term::Kind::Intermediate:
            reads.push_back(&term);
            return;
        // Any other kind is taken as an operation with a left and a right operand. A new leaf kind
        // must get its own case above, or the walk would ask it for operands.
        default:
            CollectReads(term.left(), reads);
            CollectReads(term.right(), reads);
    }
}

// Member pointers have no order, so the known fields are a list.
struct Known {
    std::vector<circuits::RecordField> fields;
    // Views, not copies: the names they look at must outlive this set.
    std::set<std::string_view> intermediates;

    bool Has(circuits::RecordField field) const {
        return std::find(fields.begin(), fields.end(), field) != fields.end();
    }
};

// The starting knowledge for a walk over the steps: the fields on the model's given sheet and no
// intermediate value yet.
Known GivenUnder(const CircuitDefinition& circuit, int model) {
    Known known;
    for (const circuits::SheetEntry& entry : circuits::GivenSheetUnder(circuit, model)) {
        known.fields.push_back(entry.field);
    }
    return known;
}

// Adds to known as it goes, so the caller can ask afterwards what has been computed. In circuit
// 1's complete model ID comes first and VD = ID × RDyn + VF second; with the two exchanged, VD
// would read an ID not yet known and the test would fail.
void ExpectStepsReadOnlyWhatIsKnown(std::span<const circuits::Step> steps, Known& known) {
    for (const circuits::Step& step : steps) {
        std::vector<const Term*> reads;
        CollectReads(step.term, reads);
        for (const Term* read : reads) {
            // Quantities are looked up by record field and intermediates by name, because an
            // intermediate has no field. CollectReads returns only these two kinds, so the else
            // branch is the intermediate.
            if (read->kind() == Term::Kind::Quantity) {
                EXPECT_TRUE(known.Has(read->field())) << step.name << " reads " << read->name();
            } else {
                EXPECT_TRUE(known.intermediates.contains(read->name()))
                    << step.name << " reads " << read->name();
            }
        }
        // Done after the reads are checked, so a step that reads its own result is reported. A
        // null field marks an intermediate value.
        if (step.field != nullptr) {
            known.fields.push_back(step.field);
        } else {
            known.intermediates.insert(step.name);
        }
    }
}

TEST_P(EachCircuitAndModel, StepsReadOnlyWhatIsKnownAndGiveEveryResult) {
    const CircuitDefinition& circuit = Circuit(GetParam().circuit);
    Known known = GivenUnder(circuit, GetParam().model);
    // Has to run before the results are looked up, since it is what fills known with the computed
    // fields.
    ExpectStepsReadOnlyWhatIsKnown(circuits::StepsUnder(circuit, GetParam().model), known);
    for (const circuits::Quantity& result : circuit.results) {
        EXPECT_TRUE(known.Has(result.sheet.field)) << result.sheet.quantity;
    }
}

// A step writes a result under the name the window gives it: VR of circuit 2 is VR₁.
TEST_P(EachCircuitAndModel, StepsNameTheirResultsAsTheWindowDoes) {
    const CircuitDefinition& circuit = Circuit(GetParam().circuit);
    for (const circuits::Step& step : circuits::StepsUnder(circuit, GetParam().model)) {
        // Intermediates do not appear among the window's results and so have no name to agree
        // with.
        if (step.field == nullptr) {
            continue;
        }
        // Searched by field and not by name: a wrong name is then reported as a difference between
        // two names rather than as a missing result.
        const auto result =
            std::find_if(circuit.results.begin(), circuit.results.end(),
                         [&](const circuits::Quantity& q) { return q.sheet.field == step.field; });
        // Fatal, because the next line dereferences the iterator.
        ASSERT_NE(result, circuit.results.end()) << step.name << " is no result";
        EXPECT_EQ(step.name, result->name);
    }
}

// The list of problems is shared by the three tests above, so each circuit and model is tried for
// its checks, its steps and its names.
INSTANTIATE_TEST_SUITE_P(Circuits, EachCircuitAndModel, testing::ValuesIn(AllProblems()),
                         RowName());

// step is the zero-based position in the list StepsUnder gives for that circuit and model, so
// inserting or moving a step shifts the rows after it.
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
    // Stops the test before the index below could run past the end when a model has fewer steps
    // than the row expects.
    ASSERT_LT(c.step, steps.size());
    EXPECT_EQ(circuits::PlainText(circuits::StepTokens(steps[c.step])), c.formula);
}

// The position of a result depends on the model: circuit 1's current is step 1 in the practical
// model, after VD, but step 0 in the complete one, where VD is computed from it. The texts use the
// signs − and × and subscript digits, so an ASCII hyphen or a plain R1 would not match.
// Parentheses show where the grouping needs them, as in VL × IZ₂ against (VS₁ − VL) / IT₁.
INSTANTIATE_TEST_SUITE_P(
    Circuits, Formula,
    testing::Values(FormulaCase{"Circuit1PracticalCurrent", 1, 2, 1, "ID = (VS − VD) / R"},
                    FormulaCase{"Circuit1CompleteCurrent", 1, 3, 0, "ID = (VS − VF) / (R + RDyn)"},
                    FormulaCase{"Circuit1CompleteVoltage", 1, 3, 1, "VD = ID × RDyn + VF"},
                    FormulaCase{"Circuit2ResistanceVoltageOfR1", 2, 1, 2, "VR₁ = VS − VD"},
                    FormulaCase{"Circuit2ResistanceCurrentOfR1", 2, 2, 3, "IR₁ = VR₁ / R₁"},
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
        // The same fact is asked in two ways, from the definition and from the circuit number, and
        // both answers must agree with the row.
        EXPECT_EQ(circuits::UsesDiodeModels(circuit), row.models) << row.circuit;
        EXPECT_EQ(circuits::DependsOnModel(row.circuit), row.models) << row.circuit;
        EXPECT_EQ(circuit.hasMaterial, row.material) << row.circuit;
        EXPECT_EQ(circuit.picture, row.picture) << row.circuit;
    }
    // The numbers on either side of 1 to 5 have no definition, and the functions that take a
    // number must answer for them without a fault.
    EXPECT_EQ(circuits::FindCircuit(0), nullptr);
    EXPECT_EQ(circuits::FindCircuit(6), nullptr);
    EXPECT_FALSE(circuits::DependsOnModel(0));
    EXPECT_FALSE(circuits::DependsOnModel(6));
    EXPECT_FALSE(circuits::IsCircuitNumber(0));
    EXPECT_TRUE(circuits::IsCircuitNumber(1));
    EXPECT_TRUE(circuits::IsCircuitNumber(5));
    EXPECT_FALSE(circuits::IsCircuitNumber(6));
    // The shift binds before the |, so this is 4294967297. Its low 32 bits are 1, a valid circuit
    // number, so the test fails if the argument is cut to 32 bits before it is checked.
    EXPECT_FALSE(circuits::IsCircuitNumber(std::int64_t{1} << 32 | 1));
}

// Every given quantity has a designed range and is picked by exactly one step of its circuit's
// draw, under the models it is given in; a material is drawn exactly where the circuit has one.
TEST(Definitions, TheDrawPicksEachGivenQuantityOnce) {
    using Kind = circuits::DrawStep::Kind;
    for (int number = 1; number <= 5; ++number) {
        const CircuitDefinition& circuit = Circuit(number);
        // A multiset keeps duplicates, so a quantity picked by two steps is counted twice; a plain
        // set would hide that.
        std::multiset<std::string_view> picked;
        int materials = 0;
        for (const circuits::DrawStep& step : circuit.draw) {
            materials += step.kind == Kind::Material ? 1 : 0;
            for (std::string_view symbol : step.quantities) {
                const circuits::Quantity* quantity = circuits::FindQuantity(circuit, symbol);
                // Checked for every kind of step, since any symbol a step names must belong to the
                // circuit. It is fatal because quantity is dereferenced below.
                ASSERT_NE(quantity, nullptr) << number << " " << symbol;
                // Steps of other kinds may name quantities as well, but only a Values step counts
                // as picking them.
                if (step.kind == Kind::Values) {
                    picked.insert(symbol);
                    // A step marked differently from its quantity would draw a value the model
                    // does not show, or leave out one it needs.
                    EXPECT_EQ(step.completeModelOnly, quantity->completeModelOnly)
                        << number << " " << symbol;
                }
            }
        }
        EXPECT_EQ(materials, circuit.hasMaterial ? 1 : 0) << number;
        // Together with the count of one for each given quantity, equal sizes prove that nothing
        // else was picked, such as a result.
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
            // The circuit number goes in front because different circuits use the same symbols; it
            // also tells in a failure which definition has changed.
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
    // Whole sets are compared, so a table or divisor that appears in another circuit fails just
    // like one that has gone missing.
    EXPECT_EQ(byMaterial, (std::set<std::string>{"5 PIV"}));
    EXPECT_EQ(divided, (std::set<std::string>{"2 R1", "2 R2"}));
}

TEST(Definitions, ComparisonOrderTakesEveryResultOnce) {
    for (int number = 1; number <= 5; ++number) {
        const CircuitDefinition& circuit = Circuit(number);
        // A copy is sorted, which leaves the definition as it is. The sorted order equals 0, 1, 2
        // and so on exactly when each result position occurs once: {2, 0, 1} passes, while {0, 0,
        // 2} names one result twice and misses another.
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
        // If no value belongs to the complete model alone, this is the end of the list, and the
        // check on the rest passes over an empty range.
        const auto firstComplete =
            std::find_if(circuit.given.begin(), circuit.given.end(),
                         [](const circuits::Quantity& q) { return q.completeModelOnly; });
        EXPECT_TRUE(std::all_of(firstComplete, circuit.given.end(),
                                [](const circuits::Quantity& q) { return q.completeModelOnly; }))
            << number;
        // Closes that gap: a circuit with diode models must have such a value, and a circuit
        // without them must not.
        EXPECT_EQ(firstComplete != circuit.given.end(), circuits::UsesDiodeModels(circuit))
            << number;
    }
}

// What a circuit must declare follows from its kind of comparison, so most expectations are
// derived from that column; only the two flags are given separately.
struct ComparisonRow {
    const char* name;
    int circuit;
    circuits::ModelComparison comparison;
    bool equivalentSource;  // the diode sees a network's equivalent, not the given source
    bool exactSolution;     // an exact solution beside the complete model's steps
};

class Comparison : public testing::TestWithParam<ComparisonRow> {};

TEST_P(Comparison, IsDeclaredWithWhatItNeeds) {
    const ComparisonRow& row = GetParam();
    const CircuitDefinition& circuit = Circuit(row.circuit);
    EXPECT_EQ(circuit.comparison, row.comparison);
    const bool none = row.comparison == circuits::ModelComparison::None;
    // Only a circuit with nothing to compare says why.
    EXPECT_EQ(circuit.nothingToCompare.empty(), !none);
    const bool diode = row.comparison == circuits::ModelComparison::ForwardDiode ||
                       row.comparison == circuits::ModelComparison::ReverseDiode;
    // Both members must be present for a forward or reverse diode and absent for the other kinds,
    // so an unused leftover in a definition fails as well.
    EXPECT_EQ(circuit.diodeSees.has_value(), diode);
    EXPECT_EQ(circuit.typicalCompleteModelValue != nullptr, diode);
    EXPECT_EQ(!circuit.exactCompleteModelSteps.empty(), row.exactSolution);
    // The rest looks into the diode's source, which circuits 4 and 5 do not have.
    if (!diode) {
        return;
    }
    EXPECT_TRUE(circuits::UsesDiodeModels(circuit));
    EXPECT_NE(circuits::FindQuantity(circuit, "VD"), nullptr);
    EXPECT_NE(circuits::FindQuantity(circuit, "ID"), nullptr);
    EXPECT_EQ(circuit.diodeSees->IsEquivalent(), row.equivalentSource);
    // The source is made of the values given under every model.
    Known known = GivenUnder(circuit, circuits::kModelIdeal);
    // The voltage is walked first, so the resistance may build on it but not the other way round.
    const circuits::Step source[] = {circuit.diodeSees->voltage, circuit.diodeSees->resistance};
    ExpectStepsReadOnlyWhatIsKnown(source, known);
    for (const circuits::Step& step : source) {
        EXPECT_EQ(step.field, nullptr) << step.name << " is kept in no record field";
    }
}

// An exact solution reads what the complete model is given and gives every result.
TEST(Definitions, ExactSolutionsReadOnlyWhatIsKnownAndGiveEveryResult) {
    // Counts the circuits really checked, so the test cannot pass just because no definition has
    // exact steps any more. A second exact solution needs a new number here and its flag in the
    // Comparison rows.
    int exact = 0;
    for (int number = 1; number <= 5; ++number) {
        const CircuitDefinition& circuit = Circuit(number);
        if (circuit.exactCompleteModelSteps.empty()) {
            continue;
        }
        ++exact;
        Known known = GivenUnder(circuit, circuits::kModelComplete);
        ExpectStepsReadOnlyWhatIsKnown(circuit.exactCompleteModelSteps, known);
        for (const circuits::Quantity& result : circuit.results) {
            EXPECT_TRUE(known.Has(result.sheet.field)) << number << " " << result.sheet.quantity;
        }
    }
    EXPECT_EQ(exact, 1);
}

// Circuit 2 is the only one with both flags set: its diode sees an equivalent of the network, and
// its complete model has an exact solution besides its ordinary steps.
INSTANTIATE_TEST_SUITE_P(
    Circuits, Comparison,
    testing::Values(
        ComparisonRow{"Circuit1", 1, circuits::ModelComparison::ForwardDiode, false, false},
        ComparisonRow{"Circuit2", 2, circuits::ModelComparison::ForwardDiode, true, true},
        ComparisonRow{"Circuit3", 3, circuits::ModelComparison::ReverseDiode, false, false},
        ComparisonRow{"Circuit4", 4, circuits::ModelComparison::ZenerRegulation, false, false},
        ComparisonRow{"Circuit5", 5, circuits::ModelComparison::None, false, false}),
    RowName());

// Circuit 2's source and exact solution are written as a teacher writes Thevenin's.
TEST(Definitions, TheveninsEquivalentIsWrittenAsItIsComputed) {
    const CircuitDefinition& circuit = Circuit(2);
    EXPECT_EQ(circuits::PlainText(circuits::StepTokens(circuit.diodeSees->voltage)),
              "VTh = VS × R₂ / (R₁ + R₂)");
    EXPECT_EQ(circuits::PlainText(circuits::StepTokens(circuit.diodeSees->resistance)),
              "RTh = R₁ × R₂ / (R₁ + R₂)");
    // Step 2 reads VTh and RTh, and a step may read only what was computed before it, so the two
    // positions in front belong to them.
    EXPECT_EQ(circuits::PlainText(circuits::StepTokens(circuit.exactCompleteModelSteps[2])),
              "ID = (VTh − VF) / (RTh + RDyn)");
}

}  // namespace

// Follow-through's formulas are found from the steps: forwards where a step computes the value
// from its source, through several steps, and solved backwards where a step computes it the
// other way round.
struct FollowCase {
    const char* name;
    int circuit;
    std::string_view quantity;
    std::string_view source;
    std::string formula;
};

class FollowFormula : public testing::TestWithParam<FollowCase> {};

TEST_P(FollowFormula, IsFoundFromTheSteps) {
    const FollowCase& c = GetParam();
    const circuits::CircuitDefinition& circuit = *circuits::FindCircuit(c.circuit);
    // Found by the pair of quantity and source, since the same quantity may be followed from
    // different sources.
    const auto found = std::find_if(circuit.followFormulas.begin(), circuit.followFormulas.end(),
                                    [&](const circuits::FollowFormula& f) {
                                        return f.quantity == c.quantity && f.source == c.source;
                                    });
    ASSERT_NE(found, circuit.followFormulas.end());
    EXPECT_EQ(circuits::PlainText(circuits::TermTokens(found->term)), c.formula);
}

// PZ from R in circuit 4 shows the substitution: VL × IZ₂, with IZ₂ replaced by the current (VS₂ −
// VL) / R less IL. Backwards, R = (VS₁ − VL) / IT₁ is solved for IT₁ and gives (VS₁ − VL) / R. The
// expected text is the formula as the search leaves it, so another but equal arrangement fails
// here.
INSTANTIATE_TEST_SUITE_P(
    Definitions, FollowFormula,
    testing::Values(FollowCase{"OneStep", 5, "VR", "VD", "VS − VD"},
                    FollowCase{"ThroughTwoSteps", 4, "PZ", "R", "VL × ((VS₂ − VL) / R − IL)"},
                    FollowCase{"OneStepBackwards", 4, "IT1", "R", "(VS₁ − VL) / R"},
                    FollowCase{"TwoStepsBackwards", 1, "ID", "VR", "VR / R"},
                    FollowCase{"ThroughAnIntermediateSolvedBackwards", 2, "ID", "VR",
                               "VR₁ / R₁ − (VS − VR₁) / R₂"},
                    FollowCase{"CompleteModelStepsWhereTheSimpleOnesAreConstants", 3, "VR", "ID",
                               "R × ID"}),
    RowName());

struct FaultyFollowCase {
    const char* name;
    circuits::FollowSource added;
};

class FaultyFollowSource : public testing::TestWithParam<FaultyFollowCase> {};

TEST_P(FaultyFollowSource, IsAFaultOfTheDefinition) {
    // A copy, so that the added source does not reach the definition the other tests use.
    circuits::CircuitDefinition circuit = *circuits::FindCircuit(5);
    // Shows that the unchanged circuit is accepted; the throw below can then come only from the
    // added source.
    ASSERT_NO_THROW(circuits::FindFollowFormulas(circuit));
    circuit.followSources.push_back(GetParam().added);
    EXPECT_THROW(circuits::FindFollowFormulas(circuit), std::logic_error);
}

// Each pair names the quantity first and its source second. In circuit 5 PIV is given rather than
// computed, so it cannot be a source, and R is computed from VR, which itself comes from VD, so VD
// cannot follow from R.
INSTANTIATE_TEST_SUITE_P(Definitions, FaultyFollowSource,
                         testing::Values(FaultyFollowCase{"SourceIsNoResult", {"R", "PIV"}},
                                         FaultyFollowCase{"SourceAfterItsQuantity", {"VD", "R"}}),
                         RowName());

// Each formula moves with its source: none is a constant that only agrees at the true value.
TEST(FollowFormulas, DependOnTheirSource) {
    for (int number = 1; number <= circuits::kCircuitCount; ++number) {
        const circuits::CircuitDefinition& circuit = *circuits::FindCircuit(number);
        // One record serves all the circuits, and each formula takes from it what it reads. The
        // followed source is passed separately, as 1 and then as 2.
        circuits::TCircuitValues values;
        values.rVS = 10;
        values.rVS1 = 10;
        values.rVS2 = 15;
        values.rVL = 5;
        values.rIL = 0.1;
        values.rR1 = 100;
        values.rR2 = 200;
        values.rID = 0.05;
        for (const circuits::FollowFormula& formula : circuit.followFormulas) {
            // Circuit 2's ID from VR is VR₁ / R₁ − (VS − VR₁) / R₂: a source of 1 gives 0.01 −
            // 0.045 = −0.035 and a source of 2 gives 0.02 − 0.04 = −0.02. A formula that ignored
            // its source would give the same number twice.
            EXPECT_NE(circuits::FollowedValue(formula, values, 1),
                      circuits::FollowedValue(formula, values, 2))
                << number << ": " << formula.quantity << " from " << formula.source;
        }
    }
}

// The exact solution a student may type in circuit 2 is the Thevenin solution the comparison and
// the worked solution show.
TEST(Definitions, ExactStepsAreTheTheveninSolution) {
    // The middle value gives round numbers: with R₁ = R₂ = 100 and VS = 10, VTh is 5 and RTh is
    // 50, so ID is (5 − VF) / 55. The others put R₂ well below and well above R₁.
    for (const double R2 : {50.0, 100.0, 4700.0}) {
        circuits::TCircuitValues values;
        values.rVS = 10;
        values.rR1 = 100;
        values.rR2 = R2;
        values.rRDyn = 5;
        const auto exact = circuits::ExactResults(*circuits::FindCircuit(2),
                                                  circuits::kModelComplete, "Si", values);
        // Fatal, because exact is dereferenced below.
        ASSERT_TRUE(exact);
        const circuits::TheveninSolution thevenin = circuits::SolveCircuit2Exact(
            10, 100, R2, circuits::ForwardVoltage(circuits::kModelComplete, "Si"), 5);
        // Compared without a tolerance, so both ways must round alike. Rearranging one formula
        // into a mathematically equal form can change the last bit and fail here.
        EXPECT_EQ(exact->rVD, thevenin.VD);
        EXPECT_EQ(exact->rVR, thevenin.VR);
        EXPECT_EQ(exact->rID, thevenin.ID);
        EXPECT_EQ(exact->rIR, thevenin.IR);
        // An exact result exists only where the definition has exact steps and the model is the
        // complete one: circuit 2 under the practical model and circuit 1 under the complete model
        // both give none.
        EXPECT_FALSE(circuits::ExactResults(*circuits::FindCircuit(2), circuits::kModelPractical,
                                            "Si", values));
        EXPECT_FALSE(circuits::ExactResults(*circuits::FindCircuit(1), circuits::kModelComplete,
                                            "Si", values));
    }
}
