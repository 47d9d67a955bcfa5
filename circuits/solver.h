#pragma once
// The solver: the same for every circuit, it runs the steps of the circuit's definition. Every
// formula runs one checked operation at a time in a fixed order, and each result is stored the
// moment it is computed, so results written before an arithmetic fault keep their values.

#include <string_view>

#include "circuits/circuit_problem.h"

namespace circuits {

struct CircuitDefinition;

// The diode's forward voltage VF: 0 under the ideal model, else 0.7 V for exactly "Si" and 0.3 V
// for any other material text.
double ForwardVoltage(int model, std::string_view diode);

// The ideal and the practical model; every other model number is solved as the complete model.
bool IsSimpleModel(int model);

// Circuits 1 and 2 on their own values, as the tables of worked examples use them.
void CalcCircuit1(int model, std::string_view diode, double VS, double R, double RDyn, double& VD,
                  double& VR, double& ID, double& IR);
void CalcCircuit2(int model, std::string_view diode, double VS, double R1, double R2, double RDyn,
                  double& VD, double& VR, double& ID, double& IR);

// Solves the circuit on the record by running its definition's steps under the model.
void CalcCircuit(const CircuitDefinition& circuit, int model, std::string_view diode,
                 TCircuitValues& values);
// Solves circuit 1..5 on the record; any other circuit number leaves it unchanged.
void CalcCircuit(int circuit, int model, std::string_view diode, TCircuitValues& values);

}  // namespace circuits
