/*
 * Prepares a solved problem for comparison under the diode models. The definition supplies the
 * special quantities and the steps, the problem supplies the given values, and each solution is
 * worked out on a copy, so the problem itself stays unchanged. SolveUnder and SolveExactly both
 * start from ComparedValues, which is why their results rest on the same complete model's value.
 */
#include "circuits/compared_problem.h"

#include <algorithm>
#include <stdexcept>

#include "circuits/number_text.h"
#include "circuits/solver.h"

namespace circuits {

namespace {

// The reference points into the definition, which has to outlive it.
const Quantity& Result(const CircuitDefinition& circuit, std::string_view symbol) {
    const Quantity* result = FindQuantity(circuit, symbol);
    if (result == nullptr) {
        throw std::logic_error("a diode comparison of a circuit without a diode's result");
    }
    return *result;
}

// The given values as the comparison solves them: with the complete model's value it uses.
TCircuitValues ComparedValues(const CircuitDefinition& circuit, const SolvedProblem& problem) {
    TCircuitValues values = problem.values;
    if (const Quantity* complete = CompleteModelQuantity(circuit)) {
        // Under the complete model this writes back the value already there; under the other two
        // it replaces the stored one with the typical value, if the definition has one.
        values.*complete->sheet.field = CompleteModelValue(circuit, problem).value;
    }
    return values;
}

}  // namespace

std::string ModelCaption(int model) {
    std::string name(aModelNames[static_cast<std::size_t>(model)]);
    // Shifts an ASCII small letter to its capital, so "ideal" becomes "Ideal". The model must be 1
    // to 3: slot 0 holds an empty name with no letter to change.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

const Quantity* CompleteModelQuantity(const CircuitDefinition& circuit) {
    // Takes the first given quantity marked for the complete model; a second one would be ignored.
    const auto found = std::find_if(circuit.given.begin(), circuit.given.end(),
                                    [](const Quantity& q) { return q.completeModelOnly; });
    return found != circuit.given.end() ? &*found : nullptr;
}

const Quantity& DiodeVoltageResult(const CircuitDefinition& circuit) {
    return Result(circuit, "VD");
}

const Quantity& DiodeCurrentResult(const CircuitDefinition& circuit) {
    return Result(circuit, "ID");
}

bool HasModelComparison(const CircuitDefinition& circuit) {
    return circuit.comparison != ModelComparison::None;
}

// An unknown number gives false here, whereas ComparedCircuit throws for it.
bool HasModelComparison(int circuit) {
    const CircuitDefinition* definition = FindCircuit(circuit);
    return definition != nullptr && HasModelComparison(*definition);
}

bool ComparesDiodeModels(const CircuitDefinition& circuit) {
    return circuit.comparison == ModelComparison::ForwardDiode ||
           circuit.comparison == ModelComparison::ReverseDiode;
}

const CircuitDefinition& ComparedCircuit(const SolvedProblem& problem) {
    const CircuitDefinition* definition = FindCircuit(problem.circuit);
    if (definition == nullptr) {
        throw std::logic_error("a solved problem of no circuit");
    }
    return *definition;
}

CompleteValue CompleteModelValue(const CircuitDefinition& circuit, const SolvedProblem& problem) {
    const Quantity* complete = CompleteModelQuantity(circuit);
    if (complete == nullptr) {
        return {};
    }
    // A definition without a typical value falls back to the number stored in the problem, and
    // typical stays false even when another model is in force.
    if (problem.model == kModelComplete || circuit.typicalCompleteModelValue == nullptr) {
        return {problem.values.*complete->sheet.field, false};
    }
    return {circuit.typicalCompleteModelValue(), true};
}

CompleteValue CompleteModelValue(const SolvedProblem& problem) {
    return CompleteModelValue(ComparedCircuit(problem), problem);
}

std::string CompleteValueText(const CircuitDefinition& circuit, const SolvedProblem& problem) {
    const Quantity* complete = CompleteModelQuantity(circuit);
    if (complete == nullptr) {
        return "";
    }
    return std::string(complete->sheet.quantity) + " = " +
           ValueToText(CompleteModelValue(circuit, problem).value) + " " +
           std::string(complete->sheet.unit);
}

TCircuitValues SolveUnder(const CircuitDefinition& circuit, const SolvedProblem& problem,
                          int model) {
    TCircuitValues values = ComparedValues(circuit, problem);
    // The model passed in decides the solution, not problem.model; the results overwrite those
    // copied from the problem.
    CalcCircuit(circuit, model, problem.diode, values);
    return values;
}

bool HasExactCompleteModel(const CircuitDefinition& circuit) {
    return !circuit.exactCompleteModelSteps.empty();
}

TCircuitValues SolveExactly(const CircuitDefinition& circuit, const SolvedProblem& problem) {
    TCircuitValues values = ComparedValues(circuit, problem);
    // Ask HasExactCompleteModel first: with no exact steps to run, the copy would still carry the
    // problem's earlier results.
    RunSteps(circuit.exactCompleteModelSteps, kModelComplete, problem.diode, values);
    return values;
}

// Evaluates one step on the stored values directly, without the complete model's value that
// ComparedValues puts in.
double SourceValue(const Step& source, const SolvedProblem& problem) {
    // The network before the diode does not depend on its model.
    return Evaluate(source.term, problem.model, problem.diode, problem.values);
}

}  // namespace circuits
