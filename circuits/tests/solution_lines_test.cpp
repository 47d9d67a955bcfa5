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
    circuits::TCircuitValues given;
    std::vector<std::string> lines;
};

circuits::TCircuitValues Given(double VS, double R1, double PIV = 0, double IMax = 0) {
    circuits::TCircuitValues values;
    values.rVS = VS;
    values.rR1 = R1;
    values.rPIV = PIV;
    values.rID = IMax;
    return values;
}

std::vector<std::string> LinesOf(int circuit, int model, const char* diode,
                                 circuits::TCircuitValues values) {
    circuits::CalcCircuit(circuit, model, diode, values);
    return circuits::SolutionLines(circuits::BuildSolution(circuit, model, diode, values));
}

class SolutionLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(SolutionLinesTest, StepsThenNotesAsPlainLines) {
    const LinesCase& c = GetParam();
    EXPECT_EQ(LinesOf(c.circuit, c.model, c.diode, c.given), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, SolutionLinesTest,
    testing::Values(
        LinesCase{"ForwardBiasedSilicon",
                  1,
                  2,
                  "Si",
                  Given(10, 1000),
                  {"Diode voltage: VD = VF = 0.7 V = 0.700 V",
                   "Diode current: ID = (VS − VD) / R = (10 V − 0.7 V) / 1000 Ω = 9.300 mA",
                   "Current through R: IR = ID = 0.0093 A = 9.300 mA",
                   "Voltage across R: VR = IR × R = 0.0093 A × 1000 Ω = 9.300 V"}},
        LinesCase{"BelowTheForwardVoltageWithItsNote",
                  1,
                  2,
                  "Si",
                  Given(0.5, 1000),
                  {"Diode voltage: VD = VF = 0.7 V = 0.700 V",
                   "Diode current: ID = (VS − VD) / R = (0.5 V − 0.7 V) / 1000 Ω = -0.200 mA",
                   "Current through R: IR = ID = -0.0002 A = -0.200 mA",
                   "Voltage across R: VR = IR × R = (-0.0002 A) × 1000 Ω = -0.200 V",
                   "VS = 0.5 V is below VF = 0.7 V: a real diode would be off, with ID = 0 and VD "
                   "= VS. The model's formula gives the negative current ID = -0.200 mA shown "
                   "above."}},
        LinesCase{"BreakdownWithItsNote",
                  5,
                  2,
                  "Ge",
                  Given(300, 0, 50, 2),
                  {"Diode voltage: the breakdown voltage: VD = PIV = 50 V = 50.000 V",
                   "Voltage across R: VR = VS − VD = 300 V − 50 V = 250.000 V",
                   "Minimum resistance: R = VR / IMax = 250 V / 2 A = 125.000 Ω",
                   "The diode is taken to conduct in breakdown, at VD = PIV = 50 V: R is the least "
                   "resistance that keeps the current at IMax = 2 A or below."}}),
    test_support::RowName());

// The exact solution of circuit 2 under the complete model ends with how far each shown value
// lies from it.
TEST(SolutionLines, ExactSolutionWithTheDeviations) {
    circuits::TCircuitValues values;
    values.rVS = 16;
    values.rR1 = 68;
    values.rR2 = 91;
    values.rRDyn = 8.2;
    const std::vector<std::string> lines = LinesOf(2, 3, "Ge", values);
    for (const char* line :
         {"VD: 1.837 V here, 1.841 V exactly, 0.005 V apart (0.255 %)",
          "ID: 188.100 mA here, 187.979 mA exactly, 0.121 mA apart (0.064 %)",
          "The two-pass values lie at most 0.255 % from the exact ones, the furthest being VD."}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    EXPECT_EQ(
        lines.back(),
        "The two-pass values lie at most 0.255 % from the exact ones, the furthest being VD.");
}

}  // namespace
