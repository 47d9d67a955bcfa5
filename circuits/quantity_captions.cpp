#include "circuits/quantity_captions.h"

#include "circuits/circuit_definition.h"

namespace circuits {

std::string QuantityCaption(const CircuitDefinition& circuit, std::string_view quantity) {
    const Quantity* found = FindQuantity(circuit, quantity);
    return found != nullptr ? found->Caption() : std::string();
}

std::string QuantityCaption(int circuit, std::string_view quantity) {
    const CircuitDefinition* definition = FindCircuit(circuit);
    return definition != nullptr ? QuantityCaption(*definition, quantity) : std::string();
}

}  // namespace circuits
