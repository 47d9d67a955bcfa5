#pragma once
// What each quantity of a circuit is called where it is shown, as the main window's labels name
// it: "Source voltage VS", "Resistance R₁" in circuit 2, "Min. resistance R" in circuit 5.

#include <string>
#include <string_view>

namespace circuits {

struct CircuitDefinition;

// The caption of a quantity in the circuit's definition; an empty text for a symbol it does not
// show.
std::string QuantityCaption(const CircuitDefinition& circuit, std::string_view quantity);

// The caption of a quantity of the given-value or result sheet (its symbol, "VD", "IT1") in a
// circuit; an empty text for a symbol the circuit does not show.
std::string QuantityCaption(int circuit, std::string_view quantity);

// The symbol a quantity goes by in a circuit, with plain digits: the one its caption ends with
// ("VR1" for VR in circuit 2, whose box reads "Resistance voltage VR₁"); the quantity itself
// where the caption ends with none ("IZ2", "RDyn") or the window shows no caption for it ("VF").
std::string QuantitySymbol(int circuit, std::string_view quantity);

}  // namespace circuits
