/*
 * Checks the plain-text lines of a worked solution, word for word, against text written out by
 * hand. Given values go through the solver first, then through the solution builder, and the
 * resulting lines are compared with the expected ones. The table cases compare the whole list, so
 * an extra, missing or reordered line fails; the last test looks only for chosen lines and the
 * closing one.
 */
#include "circuits/solution_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "circuits/solver.h"
#include "tests/support/table_rows.h"

namespace {

using test_support::PrintTo;

struct LinesCase {
    const char* name;
    int circuit;
    int model;
    const char* diode;
    // Holds only what the problem states; the results are worked out later in a copy, so the case
    // itself stays as written.
    circuits::TCircuitValues given;
    std::vector<std::string> lines;
};

// The last two parameters matter to the breakdown case alone, where the current limit IMax goes in
// through rID, the field that is a result in the forward-biased cases. That case passes R1 as 0
// because the resistance is what it solves for.
circuits::TCircuitValues Given(double VS, double R1, double PIV = 0, double IMax = 0) {
    circuits::TCircuitValues values;
    values.rVS = VS;
    values.rR1 = R1;
    values.rPIV = PIV;
    values.rID = IMax;
    return values;
}

// Takes the values by copy because the solver works in them and the cases are const. CalcCircuit
// has to come first: BuildSolution writes its steps from the solved values.
std::vector<std::string> LinesOf(int circuit, int model, const char* diode,
                                 circuits::TCircuitValues values) {
    circuits::CalcCircuit(circuit, model, diode, values);
    return circuits::SolutionLines(circuits::BuildSolution(circuit, model, diode, values));
}

// Opens the expected list of every table case, whatever the circuit or model.
const std::string kRounding =
    "Each step works on with the unrounded values of the steps before it; they are written here "
    "to four significant figures.";
// Shared by the two series cases, including the one whose result then contradicts it; the
// breakdown case states an assumption of its own.
const std::string kConducts =
    "Assumption: the diode conducts (it is forward-biased). The last step checks it.";

class SolutionLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(SolutionLinesTest, StepsThenNotesAsPlainLines) {
    const LinesCase& c = GetParam();
    EXPECT_EQ(LinesOf(c.circuit, c.model, c.diode, c.given), c.lines);
}

// In the off-state case (0.5 V − 0.7 V) / 1000 Ω gives -200 µA, which the box shows as -0.200 mA.
// The negative current stays in the steps, and the notes after them work out the diode again as
// off, with VD = VS = 0.5 V.
INSTANTIATE_TEST_SUITE_P(
    Problems, SolutionLinesTest,
    testing::Values(
        LinesCase{"ForwardBiasedSilicon",
                  1,
                  2,
                  "Si",
                  Given(10, 1000),
                  {kRounding, kConducts, "Diode voltage: VD = VF = 0.7 V (shown as 0.700 V)",
                   "Diode current: ID = (VS − VD) / R = (10 V − 0.7 V) / 1000 Ω = 9.3 mA (shown as "
                   "9.300 mA)",
                   "Current through R: IR = ID = 9.3 mA (shown as 9.300 mA)",
                   "Voltage across R: VR = IR × R = 9.3 mA × 1000 Ω = 9.3 V (shown as 9.300 V)",
                   "ID = 9.300 mA > 0: the diode conducts, as assumed."}},
        LinesCase{"BelowTheForwardVoltageTheOffState",
                  1,
                  2,
                  "Si",
                  Given(0.5, 1000),
                  {kRounding, kConducts, "Diode voltage: VD = VF = 0.7 V (shown as 0.700 V)",
                   "Diode current: ID = (VS − VD) / R = (0.5 V − 0.7 V) / 1000 Ω = -200 µA (shown "
                   "as -0.200 mA)",
                   "Current through R: IR = ID = -200 µA (shown as -0.200 mA)",
                   "Voltage across R: VR = IR × R = (-200 µA) × 1000 Ω = -0.2 V (shown as -0.200 "
                   "V)",
                   "ID < 0 contradicts the assumption: the diode is off. The model's formula gives "
                   "ID = -0.200 mA, which the result boxes keep; with the diode off, as it really "
                   "is:",
                   "Diode current with the diode off: ID = 0: a diode that is off conducts no "
                   "current",
                   "Diode voltage with the diode off: VD = VS = 0.5 V",
                   "VD = VS = 0.5 V stays below VF = 0.7 V: the diode is indeed off."}},
        LinesCase{"BreakdownWithItsNote",
                  5,
                  2,
                  "Ge",
                  Given(300, 0, 50, 2),
                  {kRounding, "Assumption: the diode conducts in breakdown, at VD = PIV = 50 V.",
                   "Diode voltage, the breakdown voltage: VD = PIV = 50 V (shown as 50.000 V)",
                   "Voltage across R: VR = VS − VD = 300 V − 50 V = 250 V (shown as 250.000 V)",
                   "Minimum resistance: R = VR / IMax = 250 V / 2 A = 125 Ω (shown as 125.000 Ω)",
                   "R is the least resistance that keeps the current at IMax = 2 A or below: a "
                   "larger one lets less current through."}}),
    test_support::RowName());

// The exact solution of circuit 2 under the complete model ends with how far each shown value
// lies from it, four figures with a prefixed unit beside the box's text.
TEST(SolutionLines, ExactSolutionWithTheDeviations) {
    // Filled field by field, since Given has no parameters for R2 and RDyn.
    circuits::TCircuitValues values;
    values.rVS = 16;
    values.rR1 = 68;
    values.rR2 = 91;
    values.rRDyn = 8.2;
    const std::vector<std::string> lines = LinesOf(2, 3, "Ge", values);
    // By hand: VTh = 16 × 91 / 159 = 9.157 V and RTh = 68 × 91 / 159 = 38.92 Ω, so with
    // germanium's 0.3 V the exact ID is 8.857 V / 47.12 Ω = 188 mA, and VD = 0.3 V + 188 mA × 8.2
    // Ω = 1.841 V.
    for (const char* line :
         {"VD: 1.837 V here, 1.841 V exactly, 4.705 mV apart (0.2555 %)",
          "ID: 188.100 mA here, 188 mA exactly, 120.9 µA apart (0.06431 %)",
          "The two-pass values lie at most 0.2555 % from the exact ones, the furthest being VD."}) {
        // Matches a complete line, at any position in the list.
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    // The check of the assumption comes after the exact solution, last.
    EXPECT_EQ(lines.back(), "ID = 188.100 mA > 0: the diode conducts, as assumed.");
}

}  // namespace
