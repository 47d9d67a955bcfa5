#include "circuits/exercise.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "circuits/number_text.h"
#include "circuits/result_sheet.h"

namespace circuits {

namespace {

// Every value is made from whole-number draws with plain double arithmetic: the operands are
// small exact integers, so no operation here can fault, and 430 / 100 gives the very double that
// the text 4.3 stands for.

constexpr std::array<int, 14> kResistances = {430, 470, 510,  560,  620,  680,  750,
                                              820, 910, 1000, 1100, 1200, 1300, 1500};
constexpr std::array<int, 5> kSiliconBreakdownVoltages = {50, 100, 200, 400, 600};
constexpr std::array<int, 5> kGermaniumBreakdownVoltages = {50, 60, 80, 100, 120};

template <std::size_t N>
double DrawFrom(const std::array<int, N>& table, const Draw& draw) {
    return table[static_cast<std::size_t>(draw(static_cast<int>(N)))];
}

// Germanium one time in four.
std::string_view DrawMaterial(const Draw& draw) {
    return draw(4) == 0 ? kGermanium : kSilicon;
}

double DrawDynamicResistance(const Draw& draw) {
    return DrawFrom(kResistances, draw) / 100;
}

// In microamperes, as the record holds it.
double DrawReverseCurrent(const Draw& draw) {
    return static_cast<double>(draw(11) + 10) / 10;
}

// The draw that lands in the middle of its range.
int MiddleDraw(int n) {
    return n / 2;
}

// The given values of the circuit's sheet go into their boxes, as the program writes values it
// supplies.
void WriteGivenValues(int circuit, int model, const TCircuitValues& v, WindowAccess& window) {
    for (const SheetEntry& entry : GivenSheet(circuit, model)) {
        window.SetText(entry.box, ValueToText(v.*entry.field));
    }
}

// Only the complete model has a value of the diode itself to draw.
void DrawCompleteModelValue(int circuit, TCircuitValues& v, const Draw& draw) {
    switch (circuit) {
        case 1:
            v.rRDyn = DrawDynamicResistance(draw);
            break;
        case 2:
            do {
                v.rRDyn = DrawDynamicResistance(draw);
            } while (v.rRDyn > v.rR2 / 5);
            break;
        case 3:
            v.rIRev = DrawReverseCurrent(draw);
            break;
        default:
            break;
    }
}

void GenerateDiodeCircuit(int circuit, int model, std::string& diode, TCircuitValues& v,
                          WindowAccess& window, const Draw& draw) {
    v.rVS = draw(16) + 5;
    v.rR1 = DrawFrom(kResistances, draw);
    if (circuit == 2) {
        do {
            v.rR2 = DrawFrom(kResistances, draw);
        } while (v.rR2 < v.rR1);
        if (draw(2) == 1) {
            v.rR1 /= 10;
            v.rR2 /= 10;
        }
    }
    diode = DrawMaterial(draw);
    if (model == kModelComplete) {
        DrawCompleteModelValue(circuit, v, draw);
    }
    WriteGivenValues(circuit, model, v, window);
    window.SetText("laDiode", diode);
}

// The lamp voltage must stay below the minimum source voltage, and that below the maximum.
void GenerateZenerCircuit(TCircuitValues& v, WindowAccess& window, const Draw& draw) {
    do {
        v.rVS1 = draw(21) + 20;
        v.rVS2 = draw(36) + 40;
        v.rVL = draw(11) + 10;
    } while (!(v.rVS2 > v.rVS1 && v.rVS1 > v.rVL));
    v.rIL = static_cast<double>(draw(21) + 10) / 10;
    v.rIZ1 = static_cast<double>(draw(11) + 5) / 10;
    // The sheets of circuits 4 and 5 do not depend on the model.
    WriteGivenValues(4, kModelPractical, v, window);
}

// A source voltage above the breakdown voltage but at most ten times it, whose resistor voltage
// differs from the diode voltage, and that needs a resistance of at least 50 ohm.
bool IsFairBreakdownProblem(double VS, double PIV, double IMax) {
    return VS > PIV && VS != 2 * PIV && VS <= 10 * PIV && (VS - PIV) / IMax >= 50;
}

void GenerateBreakdownCircuit(std::string& diode, TCircuitValues& v, WindowAccess& window,
                              const Draw& draw) {
    diode = DrawMaterial(draw);
    v.rPIV =
        DrawFrom(diode == kSilicon ? kSiliconBreakdownVoltages : kGermaniumBreakdownVoltages, draw);
    do {
        v.rVS = (draw(10) + 1) * 100.0;
        v.rID = (draw(20) + 1) * 0.5;
    } while (!IsFairBreakdownProblem(v.rVS, v.rPIV, v.rID));
    WriteGivenValues(5, kModelPractical, v, window);
    window.SetText("laDiode", diode);
}

}  // namespace

double TypicalDynamicResistance() {
    return DrawDynamicResistance(MiddleDraw);
}

double TypicalReverseCurrent() {
    return DrawReverseCurrent(MiddleDraw);
}

bool AnyExerciseEnabled(const ExerciseCircuits& exercises) {
    return std::any_of(exercises.begin() + 1, exercises.end(), [](bool on) { return on; });
}

void GenerateExercise(const ExerciseCircuits& exercises, int model, int& circuit,
                      std::string& diode, TCircuitValues& values, WindowAccess& window,
                      const Draw& draw) {
    do {
        circuit = draw(kCircuitCount) + 1;
    } while (!exercises[static_cast<std::size_t>(circuit)]);

    switch (circuit) {
        case 4:
            GenerateZenerCircuit(values, window, draw);
            break;
        case 5:
            GenerateBreakdownCircuit(diode, values, window, draw);
            break;
        default:
            GenerateDiodeCircuit(circuit, model, diode, values, window, draw);
            break;
    }
}

}  // namespace circuits
