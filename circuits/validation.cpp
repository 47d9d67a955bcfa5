#include "circuits/validation.h"

#include "circuits/arithmetic.h"
#include "circuits/circuit_definition.h"
#include "circuits/number_text.h"

namespace circuits {

namespace {

// A box is converted at its point of the order and its field written at once, so a failure
// later on leaves the values read before it in the record.
void Read(const WindowAccess& window, std::string_view box, double& field) {
    field = TextToValue(window.Text(box));
}

// Only a value greater than 0 passes; the checked comparison turns a not-a-number into a fault.
bool NotPositive(double value) {
    return LessEqual(value, 0);
}

// The focus is on the box before the caller shows the message.
std::string Reject(WindowAccess& window, std::string_view box, std::string message) {
    window.SetFocus(box);
    return message;
}

// Whether the check fails; reads and copies never do.
bool Fails(const Check& check, TCircuitValues& v, const WindowAccess& window) {
    switch (check.kind) {
        case Check::Kind::Read:
            Read(window, check.box, v.*check.field);
            return false;
        case Check::Kind::Copy:
            v.*check.field = v.*check.other;
            return false;
        case Check::Kind::Positive:
            return NotPositive(v.*check.field);
        case Check::Kind::Less:
            break;
    }
    return GreaterEqual(v.*check.field, v.*check.other);
}

}  // namespace

std::string ValidateValues(const CircuitDefinition& circuit, int model, TCircuitValues& values,
                           WindowAccess& window) {
    for (const Check& check : circuit.checks) {
        if (check.completeModelOnly && model != kModelComplete) {
            continue;
        }
        if (Fails(check, values, window)) {
            return Reject(window, check.box, check.message);
        }
    }
    return {};
}

std::string ValidateValues(int circuit, int model, TCircuitValues& values, WindowAccess& window) {
    const CircuitDefinition* definition = FindCircuit(circuit);
    return definition != nullptr ? ValidateValues(*definition, model, values, window)
                                 : std::string();
}

}  // namespace circuits
