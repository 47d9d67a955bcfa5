#pragma once
// Quantities that several circuits show alike: the same box, caption and unit.

#include "circuits/circuit_definition.h"

namespace circuits::shared {

using V = TCircuitValues;

inline Quantity SourceVoltage() {
    return Quantity::Shown({"VS", "edVS", &V::rVS, "V", 1}, "Source voltage VS", "VS")
        .Described("source voltage");
}

inline Quantity LimitingResistance() {
    return Quantity::Shown({"R", "edR1", &V::rR1, "Ω", 1}, "Limiting resistance R", "R")
        .Described("limiting resistance");
}

inline Quantity DynamicResistance() {
    return Quantity::Shown({"RDyn", "edComplete", &V::rRDyn, "Ω", 1}, "Diode dyn. forw. resistance",
                           "RDyn")
        .UnderCompleteModelOnly()
        .PrintedAs("Dynamic forward resistance RDyn")
        .Described("dynamic forward resistance of the diode");
}

inline Quantity DiodeVoltage() {
    return Quantity::Shown({"VD", "edVD", &V::rVD, "V", 1}, "Diode voltage VD", "VD");
}

inline Quantity ResistanceVoltage() {
    return Quantity::Shown({"VR", "edVR", &V::rVR, "V", 1}, "Resistance voltage VR", "VR");
}

// The currents of a diode circuit are small: their boxes show milliamperes.
inline Quantity DiodeCurrentInMilliamperes() {
    return Quantity::Shown({"ID", "edID", &V::rID, "mA", 1000}, "Diode current ID", "ID");
}

inline Quantity ResistanceCurrentInMilliamperes() {
    return Quantity::Shown({"IR", "edIR", &V::rIR, "mA", 1000}, "Resistance current IR", "IR");
}

// A given value that must be greater than 0: "<caption> must be greater than 0".
inline Check IsPositive(const Quantity& quantity, std::string_view what) {
    return Check::Positive(quantity.sheet.field, quantity.sheet.box,
                           std::string(what) + " must be greater than 0");
}

}  // namespace circuits::shared
