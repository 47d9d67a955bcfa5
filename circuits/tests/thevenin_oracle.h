#pragma once
// The exact solution of circuit 2 under the complete model, written out by hand as an oracle for
// the tests: the source and the two resistors seen from the diode are one source VTh behind one
// resistance RTh, and the diode (VF in series with RDyn) takes the current that equivalent drives
// through it. The program itself works it out from circuit 2's definition.

#include "circuits/arithmetic.h"

namespace circuits {

struct TheveninSolution {
    double VTh;  // VS × R2 / (R1 + R2)
    double RTh;  // R1 × R2 / (R1 + R2), R1 parallel to R2
    double ID;   // (VTh − VF) / (RTh + RDyn)
    double VD;   // ID × RDyn + VF
    double VR;   // VS − VD, across R1
    double IR;   // VR / R1, through R1
};

// Checked arithmetic throughout, so a fault is reported as the solver's are.
inline TheveninSolution SolveCircuit2Exact(double VS, double R1, double R2, double VF,
                                           double RDyn) {
    TheveninSolution s{};
    const double R12 = Add(R1, R2);
    s.VTh = Div(Mul(VS, R2), R12);
    s.RTh = Div(Mul(R1, R2), R12);
    s.ID = Div(Sub(s.VTh, VF), Add(s.RTh, RDyn));
    s.VD = Add(Mul(s.ID, RDyn), VF);
    s.VR = Sub(VS, s.VD);
    s.IR = Div(s.VR, R1);
    return s;
}

}  // namespace circuits
