#pragma once
// Quantities that several circuits show alike: the same box, caption and unit.

#include <vector>

#include "circuits/circuit_definition.h"

namespace circuits::shared {

using V = TCircuitValues;

inline Quantity SourceVoltage() {
    return Quantity::Shown({"VS", "edVS", &V::rVS, "V", 1}, "Source voltage VS", "VS")
        .Described("source voltage");
}

// The exercise resistances of the diode circuits, 430 to 1500 ohm.
inline std::vector<double> ExerciseResistances() {
    return {430, 470, 510, 560, 620, 680, 750, 820, 910, 1000, 1100, 1200, 1300, 1500};
}

// The source voltage of a forward- or reverse-biased diode circuit, drawn from 5 to 20 V.
inline Quantity DiodeSourceVoltage() {
    return SourceVoltage().DrawnFrom(5, 20, 1);
}

inline Quantity LimitingResistance() {
    return Quantity::Shown({"R", "edR1", &V::rR1, "Ω", 1}, "Limiting resistance R", "R")
        .Described("limiting resistance")
        .DrawnFrom(ExerciseResistances());
}

// Drawn as a hundredth of the exercise resistances.
inline Quantity DynamicResistance() {
    return Quantity::Shown({"RDyn", "edComplete", &V::rRDyn, "Ω", 1}, "Diode dyn. forw. resistance",
                           "RDyn")
        .UnderCompleteModelOnly()
        .PrintedAs("Dynamic forward resistance RDyn")
        .Described("dynamic forward resistance of the diode")
        .DrawnFrom({4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1, 10, 11, 12, 13, 15});
}

// The draw of a diode circuit with one resistor R, whose complete model adds a value of the
// diode itself.
inline std::vector<DrawStep> SeriesDiodeDraw(std::string_view diodeValue) {
    return {
        DrawStep::Pick({"VS", "R"}),
        DrawStep::Material(),
        DrawStep::Pick({diodeValue}).UnderCompleteModelOnly(),
    };
}

// Where the material's label stands beside the diode in the pictures 350 pixels wide.
inline constexpr CircuitDefinition::Place kNarrowPictureMaterialLabel = {305, 264};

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
