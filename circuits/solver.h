#pragma once
// The five circuit solvers and their dispatch. Every formula runs one checked operation at a time
// in a fixed order, and each result is stored the moment it is computed, so results written
// before an arithmetic fault keep their values.

#include <string_view>

#include "circuits/circuit_problem.h"

namespace circuits {

// The diode's forward voltage VF: 0 under the ideal model, else 0.7 V for exactly "Si" and 0.3 V
// for any other material text.
double ForwardVoltage(int model, std::string_view diode);

// The ideal and the practical model; every other model number is solved as the complete model.
bool IsSimpleModel(int model);

void CalcCircuit1(int model, std::string_view diode, double VS, double R, double RDyn, double& VD,
                  double& VR, double& ID, double& IR);
void CalcCircuit2(int model, std::string_view diode, double VS, double R1, double R2, double RDyn,
                  double& VD, double& VR, double& ID, double& IR);
// IRev in amperes: the caller converts the record's microamperes.
void CalcCircuit3(int model, double VS, double R, double IRev, double& VD, double& VR, double& ID,
                  double& IR);
void CalcCircuit4(double VS1, double VS2, double VL, double IL, double IZ1, double& R, double& PZ,
                  double& IT1, double& IT2, double& IZ2);
void CalcCircuit5(double VS, double PIV, double IMax, double& R, double& VD, double& VR);

// Solves circuit 1..5 on the record; any other circuit number leaves it unchanged.
void CalcCircuit(int circuit, int model, std::string_view diode, TCircuitValues& values);

}  // namespace circuits
