#pragma once
// Slips that several circuits share: a model or material mixed up, a current typed in the wrong
// unit, the two voltages swapped, a sign turned round. Each is made for the circuit `c` whose
// quantities and steps are already in place.

#include <string_view>

#include "circuits/circuit_definition.h"

namespace circuits::shared {

// The circuit solved again by its own steps, after `before` has changed its given values.
Slip SolvedAgain(const CircuitDefinition& c, std::vector<Step> before = {});

Slip IdealInsteadOfPractical(const CircuitDefinition& c);
Slip PracticalInsteadOfComplete(const CircuitDefinition& c);
Slip OtherMaterial(const CircuitDefinition& c);
Slip PracticalInsteadOfIdeal(const CircuitDefinition& c);
Slip IdealInsteadOfComplete(const CircuitDefinition& c);
// The currents of a diode circuit's mA boxes typed in A or in µA.
Slip CurrentInAmperes(const Quantity& ID, const Quantity& IR);
Slip CurrentInMicroamperes(const Quantity& ID, const Quantity& IR);
Slip VoltagesSwapped(const Quantity& VD, const Quantity& VR);
Slip SignTurned(const CircuitDefinition& c);

}  // namespace circuits::shared
