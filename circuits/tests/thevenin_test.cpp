#include "circuits/tests/thevenin_oracle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "circuits/arithmetic.h"
#include "circuits/solver.h"

namespace {

struct ExactCase {
    const char* name;
    double VS, R1, R2, VF, RDyn;
    double VD, ID;  // the exact values, rounded as a teacher would quote them
    double tolerance;
};

const ExactCase kCases[] = {
    // Low resistances, where the two-pass method is furthest off: VD 1.979 V, ID 90.38 mA.
    {"LowResistances", 7, 43, 75, 0.7, 15, 2.029, 0.08857, 0.0005},
    // A plain case: the two-pass VD is about 0.78418 V.
    {"EqualKiloOhms", 10, 1000, 1000, 0.7, 10, 0.78431, 0.0084314, 0.000005},
};

class Circuit2Exact : public testing::TestWithParam<ExactCase> {};

// The solution satisfies the node equation at the diode's anode: what flows in through R1 leaves
// through R2 and the diode, and the diode follows its model.
TEST_P(Circuit2Exact, SolvesTheNodeEquation) {
    const ExactCase& c = GetParam();
    const auto s = circuits::SolveCircuit2Exact(c.VS, c.R1, c.R2, c.VF, c.RDyn);
    const double inflow = (c.VS - s.VD) / c.R1;
    const double outflow = s.VD / c.R2 + (s.VD - c.VF) / c.RDyn;
    EXPECT_NEAR(inflow, outflow, 1e-12 * std::fabs(inflow));
    EXPECT_NEAR(s.ID, (s.VD - c.VF) / c.RDyn, 1e-12 * std::fabs(s.ID));
    EXPECT_DOUBLE_EQ(s.IR, inflow);
    EXPECT_DOUBLE_EQ(s.VR, c.VS - s.VD);
    EXPECT_DOUBLE_EQ(s.VTh, c.VS * c.R2 / (c.R1 + c.R2));
    EXPECT_DOUBLE_EQ(s.RTh, 1 / (1 / c.R1 + 1 / c.R2));
    EXPECT_NEAR(s.VD, c.VD, c.tolerance);
    EXPECT_NEAR(s.ID, c.ID, c.tolerance / 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, Circuit2Exact, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The two-pass values of the program differ from the exact ones; by how much depends on the
// resistances, which is what the help text tells the student.
TEST(Circuit2Exact, DiffersFromTheTwoPassValues) {
    double VD, VR, ID, IR;
    circuits::CalcCircuit2(circuits::kModelComplete, "Si", 7, 43, 75, 15, VD, VR, ID, IR);
    const auto s = circuits::SolveCircuit2Exact(7, 43, 75, 0.7, 15);
    EXPECT_NEAR(VD, 1.979, 0.0005);
    EXPECT_NEAR(ID, 0.09038, 0.000005);
    EXPECT_GT(s.VD - VD, 0.04);
}

TEST(Circuit2Exact, AnOverflowIsAFault) {
    EXPECT_THROW(circuits::SolveCircuit2Exact(1e300, 1e-10, 1e-10, 0.7, 1e-10),
                 circuits::ArithmeticError);
}

}  // namespace
