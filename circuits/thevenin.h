#pragma once
// The exact solution of circuit 2 under the complete model, for teaching beside the program's own
// two-pass values: the source and the two resistors seen from the diode are one source VTh behind
// one resistance RTh, and the diode (VF in series with RDyn) takes the current that equivalent
// drives through it.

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
TheveninSolution SolveCircuit2Exact(double VS, double R1, double R2, double VF, double RDyn);

}  // namespace circuits
