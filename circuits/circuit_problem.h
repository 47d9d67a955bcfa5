#pragma once
// The vocabulary of one circuit problem: circuit numbers, diode models, materials, modes and the
// record of the nineteen circuit quantities that every other part of the program reads and writes.

#include <array>
#include <cstdint>
#include <string_view>

namespace circuits {

// Circuit numbers 1..5: 1 forward-biased diode with R, 2 forward-biased diode with R1 and R2
// parallel to the diode, 3 reverse-biased diode with R, 4 zener diode with lamp, 5 breakdown
// voltage (PIV). Tables indexed by circuit number keep an unused slot 0 so that the number
// indexes them directly.
inline constexpr int kCircuitCount = 5;

// The title and the description of each circuit, as its definition gives them (slot 0 empty).
extern const std::array<std::string_view, kCircuitCount + 1> aCircuitTitles;
extern const std::array<std::string_view, kCircuitCount + 1> aCircuitDescriptions;

// Diode models 1..3.
inline constexpr int kModelIdeal = 1;
inline constexpr int kModelPractical = 2;
inline constexpr int kModelComplete = 3;

// Whether the number is one of the program's circuits.
inline constexpr bool IsCircuitNumber(std::int64_t circuit) {
    return circuit >= 1 && circuit <= kCircuitCount;
}

// The circuits whose results depend on the diode model, as their definitions say.
bool DependsOnModel(int circuit);

inline constexpr std::array<std::string_view, 4> aModelNames = {"", "ideal", "practical",
                                                                "complete"};

// Diode materials. Only the exact text "Si" means silicon; any other text, the empty material of
// the zener circuit included, is treated as germanium by the solver.
inline constexpr std::string_view kSilicon = "Si";
inline constexpr std::string_view kGermanium = "Ge";

// Modes of the main window. "start" and "calc" both give the calculation layout.
inline constexpr std::string_view kModeStart = "start";
inline constexpr std::string_view kModeCalc = "calc";
inline constexpr std::string_view kModeTest = "test";

// Which circuits "New exercise" may draw, indexed by circuit number (slot 0 unused).
using ExerciseCircuits = std::array<bool, kCircuitCount + 1>;

// All quantities in volt, ohm, ampere and watt, except rIRev, which is held in microamperes as
// the user types it and converted only where it is handed to the solver.
struct TCircuitValues {
    double rVS = 0;    // source voltage VS; circuit 4: the minimum source voltage as typed
    double rPIV = 0;   // circuit 5: diode breakdown voltage
    double rVS1 = 0;   // circuit 4: minimum source voltage
    double rVS2 = 0;   // circuit 4: maximum source voltage
    double rR1 = 0;    // R (circuits 1, 3), R1 (2); result R in circuits 4 and 5
    double rR2 = 0;    // circuit 2: resistance parallel to the diode
    double rVL = 0;    // circuit 4: lamp voltage
    double rIL = 0;    // circuit 4: lamp current
    double rRDyn = 0;  // circuits 1, 2 under the complete model: dynamic forward resistance
    double rIRev = 0;  // circuit 3 under the complete model: reverse current in µA
    double rIZ1 = 0;   // circuit 4: zener current at VS1
    double rIZ2 = 0;   // circuit 4: zener current at VS2 (result)
    double rVD = 0;    // diode voltage (result)
    double rVR = 0;    // voltage across the resistance (result)
    double rID = 0;    // diode current (result); circuit 5: the given maximum current
    double rIR = 0;    // current through the resistance (result)
    double rPZ = 0;    // circuit 4: zener power at VS2 (result)
    double rIT1 = 0;   // circuit 4: total current at VS1 (result)
    double rIT2 = 0;   // circuit 4: total current at VS2 (result)
};

// One quantity's place in the record.
using RecordField = double TCircuitValues::*;

}  // namespace circuits
