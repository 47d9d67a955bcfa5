/*
 * Finds a quantity by its symbol in a circuit's definition and hands back its caption or its name;
 * a circuit number without a definition and a symbol without an entry both take the same fallback.
 */
#include "circuits/quantity_captions.h"

#include "circuits/circuit_definition.h"

namespace circuits {

namespace {

const Quantity* QuantityOf(int circuit, std::string_view quantity) {
    const CircuitDefinition* definition = FindCircuit(circuit);
    return definition != nullptr ? FindQuantity(*definition, quantity) : nullptr;
}

}  // namespace

std::string QuantityCaption(const CircuitDefinition& circuit, std::string_view quantity) {
    const Quantity* found = FindQuantity(circuit, quantity);
    return found != nullptr ? found->Caption() : std::string();
}

std::string QuantityCaption(int circuit, std::string_view quantity) {
    const Quantity* found = QuantityOf(circuit, quantity);
    return found != nullptr ? found->Caption() : std::string();
}

// The fallback is the symbol passed in, so the caller has something to show even for an unknown
// circuit.
std::string QuantitySymbol(int circuit, std::string_view quantity) {
    // The name a definition gives its quantity is the symbol its caption ends with.
    const Quantity* found = QuantityOf(circuit, quantity);
    return std::string(found != nullptr ? found->name : quantity);
}

}  // namespace circuits
