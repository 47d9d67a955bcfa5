#pragma once
// What a circuit's own parts of the worked solution read, its assumption and its notes: the
// problem, its numbers written as the solution writes them, the solution found so far, and the
// definition's steps worked out by the same engine as the solution's own steps.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "circuits/circuit_definition.h"
#include "circuits/solution.h"

namespace circuits {

// The furthest of the deviations from an exact solution.
struct FurthestDeviation {
    const Deviation* deviation = nullptr;
    Token percent;  // relative to the exact value, in %
};

class SolutionFacts {
  public:
    SolutionFacts(const CircuitDefinition& circuit, int model, std::string_view diode,
                  const TCircuitValues& values, const Solution& solution);

    int Model() const;
    const TCircuitValues& Values() const;
    double ForwardVoltage() const;

    // A value in the unit the formulas compute the quantity `name` in, as a number put in: four
    // figures with a prefixed unit, "25 V".
    Token Written(std::string_view name, double value) const;
    // A given value of the circuit as a number put in.
    Token Given(std::string_view quantity) const;
    // A result as its box shows it, as a number of a sentence; a value too small to show in the
    // box is written with its four figures instead, so that "> 0" never follows a zero.
    Token Result(std::string_view quantity) const;
    // "ID = 9.300 mA"
    Tokens ResultIs(std::string_view quantity) const;

    // The steps worked out on a copy of the record, written as the solution's own steps but none
    // of them shown. An intermediate value an earlier note has found under the same title is
    // used without being found again.
    std::vector<SolutionStep> Worked(std::span<const Step> steps) const;
    // How far each result lies from the value the exact steps found for it, in the order of the
    // results.
    std::vector<Deviation> DeviationsFrom(const std::vector<SolutionStep>& exact) const;
    // Nothing where no deviation has a value relative to its exact one.
    std::optional<FurthestDeviation> Furthest(const std::vector<Deviation>& deviations) const;

  private:
    const CircuitDefinition& circuit_;
    int model_;
    std::string_view diode_;
    const TCircuitValues& values_;
    const Solution& solution_;
};

}  // namespace circuits
