#include "circuits/thevenin.h"

#include "circuits/arithmetic.h"

namespace circuits {

TheveninSolution SolveCircuit2Exact(double VS, double R1, double R2, double VF, double RDyn) {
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
