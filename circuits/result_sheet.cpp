/*
 * Looks up a circuit's sheets in its definition and converts values between the record's unit and
 * the box's. An unknown circuit number yields an empty span, so callers can loop without a check.
 */
#include "circuits/result_sheet.h"

#include "circuits/arithmetic.h"
#include "circuits/circuit_definition.h"
#include "circuits/number_text.h"

namespace circuits {

std::span<const SheetEntry> ResultSheet(int circuit) {
    const CircuitDefinition* definition = FindCircuit(circuit);
    return definition != nullptr ? std::span<const SheetEntry>(definition->resultSheet)
                                 : std::span<const SheetEntry>();
}

std::span<const std::size_t> ComparisonOrder(int circuit) {
    const CircuitDefinition* definition = FindCircuit(circuit);
    return definition != nullptr ? std::span<const std::size_t>(definition->comparisonOrder)
                                 : std::span<const std::size_t>();
}

std::span<const SheetEntry> GivenSheet(int circuit, int model) {
    const CircuitDefinition* definition = FindCircuit(circuit);
    return definition != nullptr ? GivenSheetUnder(*definition, model)
                                 : std::span<const SheetEntry>();
}

double InBoxUnit(const SheetEntry& entry, double recordValue) {
    // Scale 1 skips the checked arithmetic and returns the value unchanged; at scale 1000, 0.0043
    // becomes 4.3.
    return entry.scale == 1 ? recordValue : Mul(recordValue, entry.scale);
}

double InRecordUnit(const SheetEntry& entry, double boxValue) {
    return entry.scale == 1 ? boxValue : Div(boxValue, entry.scale);
}

std::string ShownResult(const SheetEntry& entry, const TCircuitValues& values) {
    // Converting before rounding keeps the digits: 0.0043 A reads 4.300 in mA, where rounding
    // first would leave 0.004.
    return ResultToText(InBoxUnit(entry, values.*entry.field));
}

}  // namespace circuits
