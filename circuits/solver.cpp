#include "circuits/solver.h"

#include "circuits/arithmetic.h"

namespace circuits {

bool IsSimpleModel(int model) {
    return model == kModelIdeal || model == kModelPractical;
}

double ForwardVoltage(int model, std::string_view diode) {
    if (model == kModelIdeal) {
        return 0;
    }
    return diode == kSilicon ? 0.7 : 0.3;
}

// Each result goes into its out-value at once and later steps read it back from there, so a
// fault leaves the results computed before it in place.

void CalcCircuit1(int model, std::string_view diode, double VS, double R, double RDyn, double& VD,
                  double& VR, double& ID, double& IR) {
    const double VF = ForwardVoltage(model, diode);
    if (IsSimpleModel(model)) {
        VD = VF;
        ID = Div(Sub(VS, VD), R);
    } else {
        ID = Div(Sub(VS, VF), Add(R, RDyn));
        VD = Add(Mul(ID, RDyn), VF);
    }
    IR = ID;
    VR = Mul(IR, R);
}

void CalcCircuit2(int model, std::string_view diode, double VS, double R1, double R2, double RDyn,
                  double& VD, double& VR, double& ID, double& IR) {
    const double VF = ForwardVoltage(model, diode);
    if (IsSimpleModel(model)) {
        VD = VF;
    } else {
        // First estimate: R2 taken as ending at the forward-voltage source. Its diode voltage is
        // final; the pass below makes VR, IR and ID consistent with it.
        const double Rt = Add(Div(Mul(R2, RDyn), Add(R2, RDyn)), R1);
        const double I1 = Div(Sub(VS, VF), Rt);
        VR = Mul(R1, I1);
        const double I2 = Div(Sub(VS, VR), R2);
        ID = Sub(I1, I2);
        VD = Add(Mul(ID, RDyn), VF);
    }
    const double I2 = Div(VD, R2);
    VR = Sub(VS, VD);
    const double I1 = Div(VR, R1);
    IR = I1;
    ID = Sub(I1, I2);
}

void CalcCircuit3(int model, double VS, double R, double IRev, double& VD, double& VR, double& ID,
                  double& IR) {
    if (IsSimpleModel(model)) {
        ID = 0;
        IR = ID;
        VD = VS;
        VR = 0;
    } else {
        ID = IRev;
        IR = ID;
        VR = Mul(R, IR);
        VD = Sub(VS, VR);
    }
}

void CalcCircuit4(double VS1, double VS2, double VL, double IL, double IZ1, double& R, double& PZ,
                  double& IT1, double& IT2, double& IZ2) {
    IT1 = Add(IL, IZ1);
    R = Div(Sub(VS1, VL), IT1);
    IT2 = Div(Sub(VS2, VL), R);
    IZ2 = Sub(IT2, IL);
    PZ = Mul(VL, IZ2);
}

void CalcCircuit5(double VS, double PIV, double IMax, double& R, double& VD, double& VR) {
    VD = PIV;
    VR = Sub(VS, VD);
    R = Div(VR, IMax);
}

void CalcCircuit(int circuit, int model, std::string_view diode, TCircuitValues& values) {
    TCircuitValues& v = values;
    switch (circuit) {
        case 1:
            CalcCircuit1(model, diode, v.rVS, v.rR1, v.rRDyn, v.rVD, v.rVR, v.rID, v.rIR);
            break;
        case 2:
            CalcCircuit2(model, diode, v.rVS, v.rR1, v.rR2, v.rRDyn, v.rVD, v.rVR, v.rID, v.rIR);
            break;
        case 3:
            // The record holds the reverse current in µA as typed; the solver works in amperes.
            CalcCircuit3(model, v.rVS, v.rR1, Mul(v.rIRev, 0.000001), v.rVD, v.rVR, v.rID, v.rIR);
            break;
        case 4:
            CalcCircuit4(v.rVS1, v.rVS2, v.rVL, v.rIL, v.rIZ1, v.rR1, v.rPZ, v.rIT1, v.rIT2,
                         v.rIZ2);
            break;
        case 5:
            CalcCircuit5(v.rVS, v.rPIV, v.rID, v.rR1, v.rVD, v.rVR);
            break;
        default:
            break;
    }
}

}  // namespace circuits
