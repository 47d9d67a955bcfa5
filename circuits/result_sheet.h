#pragma once
// Which quantities each circuit shows in which box, and in which unit, as its definition says:
// one sheet read by the display of a calculation, the answer check, the worked solution, the
// worksheet key and the model comparison, so that none of them can disagree about a box or a
// milliampere.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "circuits/circuit_problem.h"

namespace circuits {

struct SheetEntry {
    std::string_view quantity;  // the symbol with plain digits: "VD", "IT1", "PIV"
    std::string_view box;       // the edit box of the main window that holds it
    RecordField field;          // where the record keeps it, in its record unit
    std::string_view unit;      // the unit the box is shown and typed in
    double scale;               // record unit to the box's unit: 1000 for mA, else 1
};

// The results of a circuit in the order their boxes are read as answers: VD, VR, ID, IR for
// circuits 1 to 3 (currents in mA); R, PZ, IT1, IZ2, IT2 for circuit 4; VD, VR, R for circuit 5.
// Empty for any other circuit number.
std::span<const SheetEntry> ResultSheet(int circuit);

// The order in which the answer check compares them, as positions in ResultSheet(circuit).
std::span<const std::size_t> ComparisonOrder(int circuit);

// The given values of a circuit in the order they are typed, the complete model's value only under
// that model: VS, R (R1, R2 in circuit 2) and RDyn or IRev (µA); circuit 4: VS1, VS2, VL, IL, IZ1;
// circuit 5: VS, PIV, IMax.
std::span<const SheetEntry> GivenSheet(int circuit, int model);

// The number a box shows for its record value, and the record value of a number typed into it.
// Both use checked arithmetic, so an overflow to mA is a fault like any other.
double InBoxUnit(const SheetEntry& entry, double recordValue);
double InRecordUnit(const SheetEntry& entry, double boxValue);

// The text a calculation writes into the entry's box: three decimals in the box's unit.
std::string ShownResult(const SheetEntry& entry, const TCircuitValues& values);

}  // namespace circuits
