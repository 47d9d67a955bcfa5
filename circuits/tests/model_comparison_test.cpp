/*
 * Checks the comparison table of the diode models against numbers obtained by another route. For
 * each case of DiodeCases() the expected cells come from running the solver once per model, and
 * circuit 2's extra column comes from the exact solution. Fixed problems then pin the wording of
 * the note, the two-column table of circuit 4 and the answer when there is nothing to compare.
 * Numbers are written with process-wide separators, so the suite that changes them puts the
 * defaults back after each test.
 */
#include "circuits/model_comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "circuits/number_text.h"
#include "circuits/result_sheet.h"
#include "circuits/solver.h"
#include "circuits/tests/compared_problems.h"
#include "circuits/tests/thevenin_oracle.h"

namespace {

using circuits::SolvedProblem;
using circuits::TCircuitValues;

// The solver's own values for the problem under a model, with the complete model's value the
// comparison must use.
TCircuitValues SolvedDirectly(const SolvedProblem& p, int model) {
    // Work on a copy: CalcCircuit writes its results into the record it is given, and the case's
    // own record must stay as it was.
    TCircuitValues v = p.values;
    // Circuit 3 takes IRev as the complete model's value, the other circuits RDyn. One of the two
    // is replaced and the other kept, so the complete model runs with the number the table's
    // header names, not with a leftover in the record.
    v.rRDyn = p.circuit == 3 ? v.rRDyn : ExpectedCompleteValue(p);
    v.rIRev = p.circuit == 3 ? ExpectedCompleteValue(p) : v.rIRev;
    circuits::CalcCircuit(p.circuit, model, p.diode, v);
    return v;
}

std::string AsShown(const circuits::SheetEntry& entry, const TCircuitValues& v) {
    // entry.field points to a member of TCircuitValues, so one function serves any row. The scale
    // is applied before rounding, since the three decimals belong to the box's unit.
    return circuits::ResultToText(v.*entry.field * entry.scale);
}

// A cell shows its value as the main window's box does, except a value too small for the box's
// three decimals: that one reads in a smaller unit, to four significant figures.
testing::AssertionResult ShowsTheValue(const std::string& cell, const circuits::SheetEntry& entry,
                                       const TCircuitValues& v) {
    const double value = v.*entry.field;
    const double inBox = value * entry.scale;
    // The limit applies in the box's unit. A current of 1.5 µA is 0.0015 in a box of mA, below
    // 0.01, so it must read in a smaller unit. An exact zero has no better unit and stays "0.000".
    if (inBox == 0 || std::fabs(inBox) >= 0.01) {
        return cell == AsShown(entry, v) ? testing::AssertionSuccess()
                                         : testing::AssertionFailure() << cell << " for " << inBox;
    }
    // The values are in volts and amperes, and each factor leads back to them. There is no mA
    // entry because the diode tables show currents in mA already: anything under 0.01 mA is under
    // 10 µA.
    const std::pair<const char*, double> smaller[] = {
        {" mV", 1e-3}, {" µV", 1e-6}, {" nV", 1e-9}, {" µA", 1e-6}, {" nA", 1e-9}};
    for (const auto& [unit, factor] : smaller) {
        // The suffix includes the blank, so what is cut off before parsing leaves the bare number.
        // Its size counts bytes, as the cell's does, which keeps the two-byte µ in step.
        const std::string suffix(unit);
        if (cell.ends_with(suffix)) {
            const double read =
                circuits::ParseNumber(cell.substr(0, cell.size() - suffix.size())) * factor;
            // Four significant figures are off by at most half a unit of the fourth. The worst
            // case is a number starting with 1.000, where 0.0005 / 1.000 gives the factor 5e-4.
            if (std::fabs(read - value) <= std::fabs(value) * 5e-4) {
                return testing::AssertionSuccess();
            }
        }
    }
    // Reached when no listed unit ends the cell, or when one does but the number before it is too
    // far from the value.
    return testing::AssertionFailure() << cell << " for " << value;
}

// Holds no state of its own: the parameter brings the problem and the name under which the case is
// reported.
class DiodeTable : public testing::TestWithParam<ComparedCase> {};

TEST_P(DiodeTable, EveryCellIsTheSolversValueAsTheMainWindowShowsIt) {
    const SolvedProblem& p = GetParam().problem;
    const auto table = circuits::CompareModelsInTable(p);
    const auto sheet = circuits::ResultSheet(p.circuit);
    // The loop indexes both lists by row, so a difference in size has to end the test here instead
    // of reading past the shorter one.
    ASSERT_EQ(table.cells.size(), sheet.size());
    for (std::size_t row = 0; row < sheet.size(); ++row) {
        SCOPED_TRACE(sheet[row].quantity);
        // Circuit 2 has a fourth column with the exact solution. The loop below covers the three
        // models; TheveninColumnIsTheExactSolution checks the fourth.
        ASSERT_EQ(table.cells[row].size(), p.circuit == 2 ? 4U : 3U);
        // Models count from 1 and columns from 0, hence the model - 1 in the index.
        for (int model : circuits::kModels) {
            EXPECT_TRUE(ShowsTheValue(table.cells[row][static_cast<std::size_t>(model - 1)],
                                      sheet[row], SolvedDirectly(p, model)))
                << "model " << model;
        }
    }
}

TEST_P(DiodeTable, MarksTheModelInForceAndNamesTheCompleteModelsValue) {
    const SolvedProblem& p = GetParam().problem;
    const auto table = circuits::CompareModelsInTable(p);
    EXPECT_EQ(table.inForceColumn, p.model - 1);
    // The loop runs over the headers, not the models, so circuit 2's exact column is included and
    // must stay unmarked even when the complete model is in force.
    for (std::size_t column = 0; column < table.columnHeaders.size(); ++column) {
        const bool marked = table.columnHeaders[column].find("(in force)") != std::string::npos;
        EXPECT_EQ(marked, static_cast<int>(column) == p.model - 1) << table.columnHeaders[column];
    }
    const std::string value = circuits::ValueToText(ExpectedCompleteValue(p));
    // For a silicon diode under the practical model, circuit 2's header must contain "RDyn = 8.2 Ω
    // (typical)". The search is for a part of the header, so its other words may change without
    // breaking this test.
    const std::string named = p.circuit == 3 ? "IRev = " + value + " µA" : "RDyn = " + value + " Ω";
    const std::string source = p.model == circuits::kModelComplete ? " (given)" : " (typical)";
    EXPECT_NE(table.columnHeaders[2].find(named + source), std::string::npos)
        << table.columnHeaders[2];
}

TEST_P(DiodeTable, RowsAreTheResultsInTheMainWindowsUnits) {
    const SolvedProblem& p = GetParam().problem;
    // The order is part of the contract: other tests pick rows by index, with row 0 as VD and row
    // 2 as ID. Circuit 2 names R₁ because it has two resistors.
    const std::vector<std::string> expected =
        p.circuit == 2 ? std::vector<std::string>{"VD (V)", "VR₁ (V)", "ID (mA)", "IR₁ (mA)"}
                       : std::vector<std::string>{"VD (V)", "VR (V)", "ID (mA)", "IR (mA)"};
    EXPECT_EQ(circuits::CompareModelsInTable(p).rowHeaders, expected);
}

// GoogleTest builds the test names from these, so the names in DiodeCases() must be unique and
// hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Problems, DiodeTable, testing::ValuesIn(DiodeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Circuit 2's last column is the exact solution of the complete model, not the two-pass values.
TEST(ModelComparisonTable, TheveninColumnIsTheExactSolution) {
    for (const ComparedCase& c : DiodeCases()) {
        if (c.problem.circuit != 2) {
            continue;
        }
        SCOPED_TRACE(c.name);
        const SolvedProblem& p = c.problem;
        // The exact solver gets the same forward voltage and RDyn as the complete model, so a
        // difference between the last two columns comes from the method of solution and not from
        // the input.
        const auto exact = circuits::SolveCircuit2Exact(
            p.values.rVS, p.values.rR1, p.values.rR2,
            circuits::ForwardVoltage(circuits::kModelComplete, p.diode), ExpectedCompleteValue(p));
        const auto table = circuits::CompareModelsInTable(p);
        EXPECT_EQ(table.columnHeaders[3], "Complete, exact\n(Thevenin)");
        // Same order as the rows: VD, VR, ID, IR. The solver gives amperes and the table shows mA,
        // hence the factor 1000.
        const std::vector<std::string> column = {
            circuits::ResultToText(exact.VD), circuits::ResultToText(exact.VR),
            circuits::ResultToText(exact.ID * 1000), circuits::ResultToText(exact.IR * 1000)};
        for (std::size_t row = 0; row < column.size(); ++row) {
            EXPECT_EQ(table.cells[row][3], column[row]) << row;
        }
    }
}

// The low resistances of this problem are where the two-pass values are furthest off: the
// complete column and the exact one must differ on screen.
// A reverse current of 1.5 µA and the 1.5 mV it leaves across 1 kΩ read as such, not as 0.002.
TEST(ModelComparisonTable, SmallValuesTakeAPrefixedUnit) {
    // The arguments after the diode are VS, R, the second resistor, RDyn and IRev in µA. Under the
    // complete model 1.5 µA × 1000 Ω = 1.5 mV, which is 0.0015 in a box of volts and so below the
    // limit of 0.01.
    const auto table = circuits::CompareModelsInTable(Problem(3, 3, "Si", 10, 1000, 0, 0, 1.5));
    EXPECT_EQ(table.cells[1][2], "1.5 mV");
    EXPECT_EQ(table.cells[2][2], "1.5 µA");
    EXPECT_EQ(table.cells[3][2], "1.5 µA");
    // The ideal model lets no reverse current through, and an exact zero keeps its three decimals
    // without a unit.
    EXPECT_EQ(table.cells[2][0], "0.000");
}

TEST(ModelComparisonTable, TwoPassAndExactValuesDifferWhereTheyShould) {
    // The exact value by hand: VTh = 7 × 75 / 118 = 4.449 V and RTh = 43 × 75 / 118 = 27.331 Ω, so
    // ID = (4.449 − 0.7) / (27.331 + 15) = 88.57 mA and VD = 0.7 + 15 × 0.08857 = 2.029 V. The
    // two-pass value is 0.05 V lower.
    const auto table = circuits::CompareModelsInTable(Problem(2, 3, "Si", 7, 43, 75, 15));
    EXPECT_EQ(table.cells[0][2], "1.979");
    EXPECT_EQ(table.cells[0][3], "2.029");
}

// `decimal` is the separator in force while the note is written, and `note` is the full expected
// text, so any change of wording has to be made here too.
struct NoteCase {
    const char* name;
    SolvedProblem problem;
    const char* decimal;
    const char* note;
};

class ComparisonNote : public testing::TestWithParam<NoteCase> {
  protected:
    // Runs after a failed test as well. Without it a decimal comma would stay in force and break
    // later tests that expect texts such as "1.979".
    void TearDown() override { circuits::SetSeparators({}); }
};

TEST_P(ComparisonNote, GivesTheIdealModelsErrorAndTheRuleOfThumb) {
    // Must come before the table is built, because the note's numbers are turned into text at that
    // moment.
    circuits::SetSeparators({GetParam().decimal, ""});
    EXPECT_EQ(circuits::CompareModelsInTable(GetParam().problem).note, GetParam().note);
}

// The error is taken against the practical model whichever model is in force. The decimal-comma
// case has the complete model in force, yet compares 6 mA with 5.7 mA: 0.3 / 5.7 = 5.263 %. A
// practical current that is not positive gives no percentage, and circuit 3 gives an error of
// zero.
INSTANTIATE_TEST_SUITE_P(
    Sentences, ComparisonNote,
    testing::Values(
        // 10 mA against 9.3 mA: 0.7 / 9.3 = 7.527 %.
        NoteCase{"Circuit1", Problem(1, 2, "Si", 10, 1000), ".",
                 "Under the ideal model the diode current ID is 7.527 % higher than under the "
                 "practical model. Rule of thumb: the ideal model is good enough when VF / VS is "
                 "below 0.1, that is when VS is at least ten times VF; here VF / VS = 0.070."},
        NoteCase{"Circuit1DecimalComma", Problem(1, 3, "Ge", 6, 1000, 0, 5), ",",
                 "Under the ideal model the diode current ID is 5,263 % higher than under the "
                 "practical model. Rule of thumb: the ideal model is good enough when VF / VS is "
                 "below 0,1, that is when VS is at least ten times VF; here VF / VS = 0,050."},
        // 0.5 / 0.1 = 5 mA ideal; (0.5 - 0.7) / 100 is negative.
        NoteCase{"Circuit1SourceBelowVF", Problem(1, 1, "Si", 0.5, 100), ".",
                 "Under the practical model the diode current ID is not positive, so the ideal "
                 "model's error cannot be given relative to it. Rule of thumb: the ideal model is "
                 "good enough when VF / VS is below 0.1, that is when VS is at least ten times "
                 "VF; here VF / VS = 1.400."},
        // Ideal 10 mA; practical 9.3 - 0.7 = 8.6 mA: 1.4 / 8.6 = 16.279 %.
        // The diode sees VTh = VS / 2 = 5 V: VF / VTh = 0.140.
        NoteCase{"Circuit2", Problem(2, 2, "Si", 10, 1000, 1000), ".",
                 "Under the ideal model the diode current ID is 16.279 % higher than under the "
                 "practical model. Rule of thumb: the ideal model is good enough when VF / VTh "
                 "is below 0.1, that is when VTh is at least ten times VF; here VF / VTh = "
                 "0.140, with VTh = 5.000 V the source the diode sees."},
        // VTh = 7 × 75 / 118 = 4.449 V, VF / VTh = 0.157; ideal 7 / 43 = 162.791 mA against
        // 6.3 / 43 − 0.7 / 75 = 137.178 mA: 18.671 % higher, though VF / VS is only 0.100.
        NoteCase{"Circuit2LowResistances", Problem(2, 2, "Si", 7, 43, 75), ".",
                 "Under the ideal model the diode current ID is 18.671 % higher than under the "
                 "practical model. Rule of thumb: the ideal model is good enough when VF / VTh "
                 "is below 0.1, that is when VTh is at least ten times VF; here VF / VTh = "
                 "0.157, with VTh = 4.449 V the source the diode sees."},
        NoteCase{"Circuit3", Problem(3, 3, "Si", 10, 1000, 0, 0, 1.5), ".",
                 "The ideal model gives the same values as the practical model, an error of "
                 "0.000 %: a reverse-biased diode carries no current under either, so the rule of "
                 "thumb (the ideal model is good enough when VF / VS is below 0.1, that is when "
                 "VS is at least ten times VF) does not apply. The complete model's reverse "
                 "current lowers VD by R × IRev = 1.500 mV."}),
    [](const auto& info) { return std::string(info.param.name); });

// The worked example of the solver: R = 6.667 Ω, IT 1.5 A to 4.5 A, IZ 0.5 A to 3.5 A, PZ 35 W.
TEST(ModelComparisonTable, ZenerCircuitAtBothEndsOfTheSourceRange) {
    // The arguments are VS₁, VS₂, VL, IL and the zener current at VS₁. R = (20 − 10) / (1 + 0.5) =
    // 6.667 Ω; at VS₂ the total is 30 / 6.667 = 4.5 A, of which the lamp takes 1 A.
    const auto table = circuits::CompareModelsInTable(ZenerProblem(20, 40, 10, 1, 0.5));
    EXPECT_EQ(table.columnHeaders, (std::vector<std::string>{"VS = VS₁", "VS = VS₂"}));
    EXPECT_EQ(table.rowHeaders,
              (std::vector<std::string>{"VS (V)", "IT (A)", "IZ (A)", "IL (A)", "PZ (W)"}));
    const std::vector<std::vector<std::string>> cells = {{"20.000", "40.000"},
                                                         {"1.500", "4.500"},
                                                         {"0.500", "3.500"},
                                                         {"1.000", "1.000"},
                                                         {"5.000", "35.000"}};
    EXPECT_EQ(table.cells, cells);
    // The columns are the two ends of the source range, not models, so none can be in force and
    // the index is -1.
    EXPECT_EQ(table.inForceColumn, -1);
    EXPECT_EQ(table.note,
              "The designed R = 6.667 Ω keeps the lamp at VL = 10.000 V while VS rises from VS₁ "
              "to VS₂: the lamp current IL stays the same and the zener diode takes the rest, "
              "most at VS₂, where IZ = 3.500 A and PZ = 35.000 W.");
}

// The circuit-4 cells at VS2 are the solver's results as the main window shows them.
TEST(ModelComparisonTable, ZenerCellsAreTheSolversValues) {
    // Here R = (23 − 17) / (2.7 + 1.3) = 1.5 Ω. At VS₂ that gives IT = 54 / 1.5 = 36 A, IZ = 33.3
    // A and PZ = 17 × 33.3 = 566.1 W.
    const SolvedProblem p = ZenerProblem(23, 71, 17, 2.7, 1.3);
    TCircuitValues v = p.values;
    circuits::CalcCircuit(4, 2, "", v);
    const auto table = circuits::CompareModelsInTable(p);
    EXPECT_EQ(table.cells[1][0], circuits::ResultToText(v.rIT1));
    EXPECT_EQ(table.cells[1][1], circuits::ResultToText(v.rIT2));
    EXPECT_EQ(table.cells[2][1], circuits::ResultToText(v.rIZ2));
    EXPECT_EQ(table.cells[4][1], circuits::ResultToText(v.rPZ));
    // The expected power at VS₁ is worked out from the input, VL times the zener current there: 17
    // × 1.3 = 22.1 W. rPZ is the power at VS₂.
    EXPECT_EQ(table.cells[4][0], circuits::ResultToText(17 * 1.3));
}

// The argument is the circuit number. Circuit 5 has a reason of its own; 0 gets the general
// sentence about when a comparison is available.
TEST(ModelComparisonTable, NothingToCompareSaysWhy) {
    EXPECT_EQ(circuits::NothingToCompare(5).note,
              "The breakdown-voltage circuit has nothing to compare: its diode blocks at its "
              "breakdown voltage whatever the model.");
    EXPECT_EQ(circuits::NothingToCompare(0).note,
              "Nothing to compare: the comparison shows the results on screen after a "
              "calculation, or in an exercise after \"Answer\".");
    // The reason travels in the note alone, so whoever displays the result must cope with a table
    // that has no cells or headers.
    EXPECT_TRUE(circuits::NothingToCompare(0).cells.empty());
    EXPECT_TRUE(circuits::NothingToCompare(5).columnHeaders.empty());
}

TEST(ComparedProblem, OnlyCircuitsOneToFourHaveAComparison) {
    // The range goes past both ends, so a limit that is off by one shows up at 0 or at 5.
    for (int circuit = 0; circuit <= 6; ++circuit) {
        EXPECT_EQ(circuits::HasModelComparison(circuit), circuit >= 1 && circuit <= 4) << circuit;
    }
}

// The typical values are what an exercise draws in the middle of its ranges, and the comparison
// uses the given value only when the complete model is in force.
TEST(ComparedProblem, CompleteModelValueIsGivenOnlyUnderTheCompleteModel) {
    // The record holds 12 and the complete model is in force, so 12 wins over the typical value
    // and is not flagged as typical.
    EXPECT_EQ(circuits::CompleteModelValue(Problem(1, 3, "Si", 5, 100, 0, 12)).value, 12);
    EXPECT_FALSE(circuits::CompleteModelValue(Problem(1, 3, "Si", 5, 100, 0, 12)).typical);
    // A value left in the record from an earlier complete-model calculation is not on screen.
    const auto stale = circuits::CompleteModelValue(Problem(2, 2, "Si", 5, 100, 100, 12));
    EXPECT_EQ(stale.value, 8.2);
    EXPECT_TRUE(stale.typical);
    // Circuit 3 follows the same rule with IRev: the 1.9 in the record is passed over for the
    // typical 1.5 under model 1, and used under model 3.
    EXPECT_EQ(circuits::CompleteModelValue(Problem(3, 1, "Si", 5, 100, 0, 0, 1.9)).value, 1.5);
    EXPECT_EQ(circuits::CompleteModelValue(Problem(3, 3, "Si", 5, 100, 0, 0, 1.9)).value, 1.9);
}

}  // namespace
