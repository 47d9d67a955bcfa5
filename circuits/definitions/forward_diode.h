#pragma once
// What the worked solutions of the circuits of a forward-biased diode say alike: the method
// assumes that the diode conducts, and the sign of ID says whether it does.

#include <optional>
#include <span>

#include "circuits/circuit_definition.h"
#include "circuits/solution_facts.h"

namespace circuits::forward {

Tokens Assumption(const SolutionFacts& facts);

// The diode current of a diode that is off, said as a sentence.
Step CurrentWhenOff(const Quantity& ID);

// The check of the assumption: ID ≥ 0 bears it out, unless `offAlthoughConducting` is not empty,
// which then says why the diode is off all the same. Where the diode is off, the result boxes
// keep the model's values and the note works out `offSteps`, the values with the diode off,
// whose VD step gives the voltage the diode sees.
std::optional<SolutionNote> ConductionCheck(const SolutionFacts& facts,
                                            std::span<const Step> offSteps,
                                            const Tokens& offAlthoughConducting);

}  // namespace circuits::forward
