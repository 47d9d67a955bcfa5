#include "circuits/slips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "circuits/marks.h"
#include "circuits/number_text.h"
#include "circuits/tests/solved_problems.h"

namespace {

using circuits::SlipDiagnosis;
using V = circuits::TCircuitValues;

// The numbers "Calculation" shows, typed back: every answer right.
std::vector<double> ShownNumbers(const SolvedProblem& p) {
    std::vector<double> typed;
    for (const circuits::SheetEntry& entry : circuits::ResultSheet(p.circuit)) {
        typed.push_back(circuits::ParseNumber(circuits::ShownResult(entry, p.values)));
    }
    return typed;
}

std::size_t BoxIndex(int circuit, std::string_view quantity) {
    const auto sheet = circuits::ResultSheet(circuit);
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        if (sheet[i].quantity == quantity) {
            return i;
        }
    }
    ADD_FAILURE() << quantity << " is not a result of circuit " << circuit;
    return 0;
}

std::vector<SlipDiagnosis> Diagnosed(const SolvedProblem& p, const std::vector<double>& typed) {
    return circuits::DiagnoseSlips(p.circuit, p.model, p.diode, p.values, typed);
}

std::set<std::string> SlipsNamedFor(const std::vector<SlipDiagnosis>& diagnoses,
                                    std::string_view quantity) {
    std::set<std::string> names;
    for (const SlipDiagnosis& d : diagnoses) {
        EXPECT_EQ(d.entry.quantity, quantity) << "named " << d.slip->name << " for another box";
        names.emplace(d.slip->name);
    }
    return names;
}

const FieldValues kForward = {{&V::rVS, 10}, {&V::rR1, 1000}};
// Currents within 1 mA of each other are both right, so the current rows take 100 Ω.
const FieldValues kForwardLow = {{&V::rVS, 10}, {&V::rR1, 100}};
const FieldValues kForwardComplete = {{&V::rVS, 10}, {&V::rR1, 100}, {&V::rRDyn, 10}};
const FieldValues kParallelLow = {{&V::rVS, 10}, {&V::rR1, 100}, {&V::rR2, 100}};
// R1 and R2 apart, so that swapping them changes the results: IR 93 mA, ID 89.5 mA.
const FieldValues kParallelUneven = {{&V::rVS, 10}, {&V::rR1, 100}, {&V::rR2, 200}};
const FieldValues kParallelComplete = {
    {&V::rVS, 10}, {&V::rR1, 100}, {&V::rR2, 100}, {&V::rRDyn, 10}};
const FieldValues kReverseComplete = {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rIRev, 2}};
const FieldValues kZener = {
    {&V::rVS1, 20}, {&V::rVS2, 40}, {&V::rVL, 10}, {&V::rIL, 1}, {&V::rIZ1, 0.5}};
const FieldValues kBreakdown = {{&V::rVS, 500}, {&V::rPIV, 200}, {&V::rID, 3.5}};

// One answer worked out by hand, the other answers right.
struct AnswerCase {
    const char* name;
    const char* slip;
    int circuit;
    int model;
    const char* diode;
    FieldValues given;
    const char* quantity;
    double number;  // typed in the box's unit: the slipped value by hand, or any other
};

const AnswerCase kAnswerCases[] = {
    // VS 10 V, R 1000 Ω, silicon: VD 0.7 V, VR 9.3 V, ID = IR = 9.3 mA; with R 100 Ω 93 mA.
    {"IdealDiodeCurrent", "IdealInsteadOfPractical", 1, 2, "Si", kForwardLow, "ID", 100},
    {"IdealDiodeVoltage", "IdealInsteadOfPractical", 1, 2, "Si", kForward, "VD", 0},
    {"IdealResistorVoltage", "IdealInsteadOfPractical", 1, 2, "Si", kForward, "VR", 10},
    {"GermaniumForSilicon", "OtherMaterial", 1, 2, "Si", kForwardLow, "ID", 97},
    {"GermaniumForSiliconVoltage", "OtherMaterial", 1, 2, "Si", kForward, "VD", 0.3},
    {"SiliconForGermanium", "OtherMaterial", 1, 2, "Ge", kForwardLow, "IR", 93},
    {"CurrentInAmperes", "CurrentInAmperes", 1, 2, "Si", kForward, "ID", 0.0093},
    {"ResistorCurrentInAmperes", "CurrentInAmperes", 1, 2, "Si", kForward, "IR", 0.0093},
    {"DiodeVoltageIsVR", "VoltagesSwapped", 1, 2, "Si", kForward, "VD", 9.3},
    {"ResistorVoltageIsVD", "VoltagesSwapped", 1, 2, "Si", kForward, "VR", 0.7},
    // R 100 Ω, RDyn 10 Ω: ID = 9.3 / 110 A = 84.545 mA, VD = 1.545 V.
    {"DynamicResistanceForgotten", "PracticalInsteadOfComplete", 1, 3, "Si", kForwardComplete, "VD",
     0.7},
    {"DynamicResistanceForgottenCurrent", "PracticalInsteadOfComplete", 1, 3, "Si",
     kForwardComplete, "ID", 93},
    // R1 = R2 = 100 Ω: I2 = 7 mA, IR = 93 mA, ID = 86 mA.
    {"WithoutR2", "WithoutR2", 2, 2, "Si", kParallelLow, "ID", 93},
    // The complete model: the two passes give ID = 71.9 mA; without R2 it is 9.3 / 110 A.
    {"WithoutR2Complete", "WithoutR2", 2, 3, "Si", kParallelComplete, "ID", 9300.0 / 110},
    {"GermaniumInCircuit2", "OtherMaterial", 2, 2, "Si", kParallelLow, "ID", 94},
    // IRev 2 µA: VR = 0.002 V, VD = 9.998 V.
    {"ReverseCurrentForgotten", "ReverseCurrentForgotten", 3, 3, "Si", kReverseComplete, "VD", 10},
    {"ReverseAsForwardCurrent", "ReverseAsForward", 3, 2, "Si", kForward, "ID", 9.3},
    {"ReverseAsForwardVoltage", "ReverseAsForward", 3, 2, "Si", kForward, "VD", 0.7},
    {"ReverseAsForwardIdeal", "ReverseAsForward", 3, 1, "Si", kForward, "VR", 10},
    {"ReverseVoltagesSwapped", "VoltagesSwapped", 3, 3, "Si", kReverseComplete, "VR", 9.998},
    // R 6.667 Ω, IT1 1.5 A, IT2 4.5 A, IZ2 3.5 A, PZ 35 W.
    {"TotalCurrentInMilliamperes", "CurrentInMilliamperes", 4, 2, "", kZener, "IT1", 1500},
    {"ZenerCurrentInMilliamperes", "CurrentInMilliamperes", 4, 2, "", kZener, "IZ2", 3500},
    {"TotalCurrentAtVS2InMilliamperes", "CurrentInMilliamperes", 4, 2, "", kZener, "IT2", 4500},
    {"IT1FromVS2", "IT1FromVS2", 4, 2, "", kZener, "IT1", 4.5},
    {"LampCurrentNotSubtracted", "IZ2AsIT2", 4, 2, "", kZener, "IZ2", 4.5},
    {"PowerFromTotalCurrent", "PZFromTotalCurrent", 4, 2, "", kZener, "PZ", 45},
    {"PowerFromCurrentAtVS1", "PZFromCurrentAtVS1", 4, 2, "", kZener, "PZ", 5},
    // R 85.714 Ω, VD 200 V, VR 300 V.
    {"BreakdownVoltageForgotten", "RWithoutPIV", 5, 2, "Si", kBreakdown, "R", 1000.0 / 7},
    {"BreakdownVoltagesSwapped", "VoltagesSwapped", 5, 2, "Si", kBreakdown, "VD", 300},
    // Ideal model: VD 0 V, VR 10 V, ID 10 mA.
    {"PracticalUnderIdeal", "PracticalInsteadOfIdeal", 1, 1, "Si", kForward, "VD", 0.7},
    // Complete model, R 100 Ω: ID 84.545 mA; the ideal diode gives 100 mA.
    {"IdealUnderComplete", "IdealInsteadOfComplete", 1, 3, "Si", kForwardComplete, "ID", 100},
    // IRev 2 µA is 0.002 mA; typed as 2.
    {"ReverseCurrentInMicroamperes", "CurrentInMicroamperes", 3, 3, "Si", kReverseComplete, "ID",
     2},
    {"ForwardCurrentInMicroamperes", "CurrentInMicroamperes", 1, 2, "Si", kForward, "IR", 9300},
    // R1 200 Ω, R2 100 Ω: IR 46.5 mA, ID 46.5 − 7 = 39.5 mA.
    {"ResistorsSwapped", "ResistorsSwapped", 2, 2, "Si", kParallelUneven, "ID", 39.5},
    // RTh = 100 × 200 / 300 Ω; (10 − 0.7) V / RTh = 139.5 mA.
    {"SourceForThevenin", "SourceForThevenin", 2, 2, "Si", kParallelUneven, "ID", 139.5},
    // VS1 40 V, VS2 20 V: R = 30 / 1.5 = 20 Ω.
    {"SourcesSwapped", "SourcesSwapped", 4, 2, "", kZener, "R", 20},
    // R = (20 − 10) / 1 Ω, and IT2 = 30 / 10 A from it.
    {"IZ1ForgottenInR", "IZ1ForgottenInR", 4, 2, "", kZener, "R", 10},
    {"IT2FromRWithoutIZ1", "IZ1ForgottenInR", 4, 2, "", kZener, "IT2", 3},
    {"PZFromVS2", "PZFromVS2", 4, 2, "", kZener, "PZ", 140},
    {"IT1AsIZ1", "IT1AsIZ1", 4, 2, "", kZener, "IT1", 0.5},
    // 200 V / 3.5 A.
    {"RFromPIV", "RFromPIV", 5, 2, "Si", kBreakdown, "R", 400.0 / 7},
    {"SignTurned", "SignTurned", 1, 2, "Si", kForward, "VR", -9.3},
    {"SignTurnedZener", "SignTurned", 4, 2, "", kZener, "IZ2", -3.5},
};

class SlipDiagnosed : public testing::TestWithParam<AnswerCase> {
  protected:
    SolvedProblem Problem() const {
        const AnswerCase& c = GetParam();
        return Solved(c.circuit, c.model, c.diode, c.given);
    }

    // The answers right but the row's, which is typed as `text`.
    std::vector<SlipDiagnosis> DiagnosedFor(const std::string& text) const {
        const SolvedProblem p = Problem();
        std::vector<double> typed = ShownNumbers(p);
        typed[BoxIndex(p.circuit, GetParam().quantity)] = circuits::ParseNumber(text);
        return Diagnosed(p, typed);
    }
};

TEST_P(SlipDiagnosed, FromTheSlippedAnswerAsShown) {
    const AnswerCase& c = GetParam();
    const auto diagnoses = DiagnosedFor(circuits::ResultToText(c.number));
    EXPECT_TRUE(SlipsNamedFor(diagnoses, c.quantity).contains(c.slip));
    for (const SlipDiagnosis& d : diagnoses) {
        if (d.slip->name == c.slip) {
            EXPECT_EQ(d.slippedText, circuits::ResultToText(c.number));
        }
    }
}

// Within the marking tolerance of 0.001 of the slip's value, in the box's unit.
TEST_P(SlipDiagnosed, WithinTheTolerance) {
    const AnswerCase& c = GetParam();
    for (const double off : {-0.0009, 0.0009}) {
        const auto diagnoses = DiagnosedFor(circuits::ValueToText(c.number + off));
        EXPECT_TRUE(SlipsNamedFor(diagnoses, c.quantity).contains(c.slip)) << off;
    }
}

// A typed value 0.5 % off the slip's is no longer taken for it where that is beyond the tolerance:
// most answers with an error of their own lie that near some slip.
TEST_P(SlipDiagnosed, NotAtHalfAPercentBeyondTheTolerance) {
    const AnswerCase& c = GetParam();
    if (std::fabs(c.number) * 0.005 <= 0.0011) {
        GTEST_SKIP() << "half a percent of the slip's value is within the tolerance";
    }
    const auto diagnoses = DiagnosedFor(circuits::ValueToText(c.number * 1.005));
    EXPECT_FALSE(SlipsNamedFor(diagnoses, c.quantity).contains(c.slip));
}

TEST_P(SlipDiagnosed, NotBeyondHalfAPercentAndTheTolerance) {
    const AnswerCase& c = GetParam();
    const auto diagnoses = DiagnosedFor(circuits::ValueToText(c.number * 1.006 + 0.0011));
    EXPECT_FALSE(SlipsNamedFor(diagnoses, c.quantity).contains(c.slip));
}

// The row's answer is one the marks find wrong, else there is nothing to diagnose.
TEST_P(SlipDiagnosed, IsAWrongAnswer) {
    const AnswerCase& c = GetParam();
    const SolvedProblem p = Problem();
    const circuits::SheetEntry& entry =
        circuits::ResultSheet(p.circuit)[BoxIndex(p.circuit, c.quantity)];
    EXPECT_GE(std::fabs(p.values.*entry.field - c.number / entry.scale), 0.001);
}

INSTANTIATE_TEST_SUITE_P(Slips, SlipDiagnosed, testing::ValuesIn(kAnswerCases), RowName());

TEST(SlipTable, EverySlipIsDiagnosedByARow) {
    std::set<std::string> names;
    for (const circuits::Slip& slip : circuits::Slips()) {
        EXPECT_TRUE(names.emplace(slip.name).second) << "two slips named " << slip.name;
        bool tested = false;
        for (const AnswerCase& c : kAnswerCases) {
            tested = tested || c.slip == slip.name;
        }
        EXPECT_TRUE(tested) << slip.name << " has no row";
    }
}

// Each slip says one sentence, whose symbols are results or given values of some circuit.
TEST(SlipTable, SaysOneSentence) {
    for (const circuits::Slip& slip : circuits::Slips()) {
        SCOPED_TRACE(std::string(slip.name));
        const std::string sentence = circuits::PlainText(circuits::SlipSentence(slip));
        EXPECT_TRUE(sentence.ends_with('.'));
        EXPECT_EQ(sentence.find(". "), std::string::npos);
        EXPECT_EQ(sentence.find('{'), std::string::npos);
        EXPECT_FALSE(slip.quantities.empty());
    }
}

class RightAnswers : public testing::TestWithParam<CircuitModel> {};

TEST_P(RightAnswers, DiagnoseNothing) {
    for (const SolvedProblem& p :
         GeneratedExercises(GetParam().circuit, GetParam().model, 300, 31)) {
        EXPECT_TRUE(Diagnosed(p, ShownNumbers(p)).empty());
    }
}

// Wrong answers drawn at random, kept only where they lie clear of every slip's value (2 % and
// 0.002 in the box's unit), name no slip: the diagnosis guesses nothing.
TEST_P(RightAnswers, RandomWrongAnswersDiagnoseNothing) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> factor(-3, 3);
    int tried = 0;
    for (const SolvedProblem& p :
         GeneratedExercises(GetParam().circuit, GetParam().model, 300, 77)) {
        const auto sheet = circuits::ResultSheet(p.circuit);
        std::vector<double> typed = ShownNumbers(p);
        for (std::size_t i = 0; i < sheet.size(); ++i) {
            const double answer = typed[i] * factor(random) + factor(random);
            bool clear = std::fabs(answer - typed[i]) > 0.01 * (1 + std::fabs(typed[i]));
            for (const circuits::Slip& slip : circuits::Slips()) {
                const auto slipped =
                    circuits::SlippedValue(slip, p.circuit, p.model, p.diode, p.values, sheet[i]);
                const double inBox = slipped ? *slipped * sheet[i].scale : 0;
                clear =
                    clear && (!slipped || (std::fabs(answer - inBox) > 0.002 &&
                                           std::fabs(answer - inBox) > 0.02 * std::fabs(inBox)));
            }
            if (clear) {
                typed[i] = answer;
                ++tried;
            }
        }
        const auto diagnoses = Diagnosed(p, typed);
        EXPECT_TRUE(diagnoses.empty()) << diagnoses.front().slip->name;
    }
    EXPECT_GT(tried, 300);
}

INSTANTIATE_TEST_SUITE_P(Circuits, RightAnswers, testing::ValuesIn(kEveryCircuitAndModel),
                         RowName());

// The answers whose wrong value no slip explains; `slip` unused.
const AnswerCase kSilenceCases[] = {
    // Under the practical model circuit 3 gives VD = VS as the ideal model does: 10.04 is within
    // 0.5 % of the ideal value, but that value is right, so no slip explains the wrong answer.
    {"SlipThatGivesTheRightValue", "", 3, 2, "Si", kForward, "VD", 10.04},
    // 0 mA is within a whole milliampere of 0.0093, the amperes typed as mA, but far from the
    // number a student would type.
    {"NothingTypedIsNotTheUnitSlip", "", 1, 2, "Si", kForward, "ID", 0},
    {"HugeAnswer", "", 1, 2, "Si", kForward, "ID", 1e308},
    {"NegativeHugeAnswer", "", 4, 2, "", kZener, "PZ", -1.7e308},
    {"InfiniteAnswer", "", 5, 2, "Si", kBreakdown, "R", std::numeric_limits<double>::infinity()},
};

class SlipSilence : public testing::TestWithParam<AnswerCase> {};

TEST_P(SlipSilence, NamesNothing) {
    const AnswerCase& c = GetParam();
    const SolvedProblem p = Solved(c.circuit, c.model, c.diode, c.given);
    std::vector<double> typed = ShownNumbers(p);
    typed[BoxIndex(p.circuit, c.quantity)] = c.number;
    std::vector<SlipDiagnosis> diagnoses;
    ASSERT_NO_THROW(diagnoses = Diagnosed(p, typed));
    EXPECT_TRUE(diagnoses.empty()) << diagnoses.front().slip->name;
}

INSTANTIATE_TEST_SUITE_P(Answers, SlipSilence, testing::ValuesIn(kSilenceCases), RowName());

// The slip of that name; a name no circuit defines fails the test that asks for it.
const circuits::Slip& SlipNamed(std::string_view name) {
    for (const circuits::Slip& slip : circuits::Slips()) {
        if (std::string_view(slip.name) == name) {
            return slip;
        }
    }
    throw std::logic_error("no slip " + std::string(name));
}

TEST(SlippedValue, OnlyForTheQuantitiesAndCircuitsOfTheSlip) {
    const SolvedProblem zener = Solved(4, 2, "", kZener);
    const SolvedProblem forward = Solved(1, 2, "Si", kForward);
    const circuits::Slip& zenerSlip = SlipNamed("IZ2AsIT2");
    const auto sheet = circuits::ResultSheet(4);
    EXPECT_TRUE(circuits::SlippedValue(zenerSlip, 4, 2, "", zener.values, sheet[3]));
    EXPECT_FALSE(circuits::SlippedValue(zenerSlip, 4, 2, "", zener.values, sheet[4]));
    EXPECT_FALSE(circuits::SlippedValue(zenerSlip, 1, 2, "Si", forward.values, sheet[3]));
    const circuits::Slip& modelSlip = SlipNamed("IdealInsteadOfPractical");
    const auto entry = circuits::ResultSheet(1)[2];
    EXPECT_TRUE(circuits::SlippedValue(modelSlip, 1, 2, "Si", forward.values, entry));
    EXPECT_FALSE(circuits::SlippedValue(modelSlip, 1, 1, "Si", forward.values, entry));
    EXPECT_FALSE(circuits::SlippedValue(modelSlip, 1, 3, "Si", forward.values, entry));
}

}  // namespace
