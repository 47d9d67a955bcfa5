#pragma once
// How a definition writes its typical slips, and the slips that several circuits share: a model or
// material mixed up, a current typed in the wrong unit, the two voltages swapped, a sign turned
// round. A maker that takes the circuit `c` reads its results and steps, so they come first.

#include <string_view>
#include <vector>

#include "circuits/circuit_definition.h"

namespace circuits::shared {

// A slip whose values the student works out by `steps` from the solver's results.
Slip WorkedSlip(std::string_view name, std::string_view sentence,
                std::vector<std::string_view> quantities, std::vector<Step> steps);

// A slip that moves every result: the circuit `c` solved again by its own steps (under the model
// the slip takes), after `before` has changed its given values.
Slip SolvedAgain(const CircuitDefinition& c, std::string_view name, std::string_view sentence,
                 std::vector<Step> before = {});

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
