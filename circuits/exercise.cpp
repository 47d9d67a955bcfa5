#include "circuits/exercise.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "circuits/number_text.h"
#include "circuits/result_sheet.h"
#include "circuits/solver.h"

namespace circuits {

namespace {

// Every value is one of its range's values, which are exact decimals made from whole numbers;
// the draw only picks and compares, so no operation here can fault.

// A redraw loop ends once its rule holds; a set the checks let through that still never meets a
// rule ends the draw with a reason instead of spinning.
constexpr int kMaxAttempts = 1000000;

template <typename Attempt>
void DrawUntil(int circuit, Attempt&& attempt) {
    for (int tries = 0; tries < kMaxAttempts; ++tries) {
        if (attempt()) {
            return;
        }
    }
    throw ExerciseNotFound("circuit " + ValueToText(circuit) +
                           ": no exercise meets the rules of the value ranges");
}

double Pick(const RangeSet& ranges, int circuit, std::string_view quantity, const Draw& draw,
            std::string_view material = {}) {
    const std::span<const double> values = ranges.Values(circuit, quantity, material);
    return values[static_cast<std::size_t>(draw(static_cast<int>(values.size())))];
}

// Germanium one time in four.
std::string_view DrawMaterial(const Draw& draw) {
    return draw(4) == 0 ? kGermanium : kSilicon;
}

// The draw that lands in the middle of its range.
int MiddleDraw(int n) {
    return n / 2;
}

// Only the complete model has a value of the diode itself to draw.
void DrawCompleteModelValue(int circuit, const RangeSet& ranges, TCircuitValues& v,
                            const Draw& draw) {
    if (circuit == 3) {
        v.rIRev = Pick(ranges, 3, "IRev", draw);
    } else if (circuit == 1) {
        v.rRDyn = Pick(ranges, 1, "RDyn", draw);
    } else {
        DrawUntil(2, [&] {
            v.rRDyn = Pick(ranges, 2, "RDyn", draw);
            return v.rRDyn <= v.rR2 / 5;
        });
    }
}

// Outside the designed draws an exercise never asks for the negative current of a diode that the
// source cannot turn on.
bool DiodeConducts(int circuit, int model, std::string_view diode, const TCircuitValues& drawn) {
    TCircuitValues solved = drawn;
    CalcCircuit(circuit, model, diode, solved);
    return solved.rID > 0;
}

void DrawDiodeCircuit(int circuit, int model, const RangeSet& ranges, DrawnExercise& e,
                      const Draw& draw) {
    TCircuitValues& v = e.values;
    v.rVS = Pick(ranges, circuit, "VS", draw);
    if (circuit == 2) {
        v.rR1 = Pick(ranges, 2, "R1", draw);
        DrawUntil(2, [&] {
            v.rR2 = Pick(ranges, 2, "R2", draw);
            return v.rR2 >= v.rR1;
        });
        if (!ranges.parallelDivisors.empty()) {
            const std::vector<double>& divisors = ranges.parallelDivisors;
            const double divisor =
                divisors[static_cast<std::size_t>(draw(static_cast<int>(divisors.size())))];
            if (divisor != 1) {
                v.rR1 /= divisor;
                v.rR2 /= divisor;
            }
        }
    } else {
        v.rR1 = Pick(ranges, circuit, "R", draw);
    }
    e.diode = DrawMaterial(draw);
    if (model == kModelComplete) {
        DrawCompleteModelValue(circuit, ranges, v, draw);
    }
}

// The lamp voltage must stay below the minimum source voltage, and that below the maximum.
void DrawZenerCircuit(const RangeSet& ranges, DrawnExercise& e, const Draw& draw) {
    TCircuitValues& v = e.values;
    DrawUntil(4, [&] {
        v.rVS1 = Pick(ranges, 4, "VS1", draw);
        v.rVS2 = Pick(ranges, 4, "VS2", draw);
        v.rVL = Pick(ranges, 4, "VL", draw);
        return v.rVS2 > v.rVS1 && v.rVS1 > v.rVL;
    });
    v.rIL = Pick(ranges, 4, "IL", draw);
    v.rIZ1 = Pick(ranges, 4, "IZ1", draw);
}

bool IsStockResistor(double R, const std::vector<double>& stock) {
    return std::any_of(stock.begin(), stock.end(),
                       [R](double value) { return std::fabs(R - value) <= value * 1e-9; });
}

// The zener rules a set adds: a zener power the part survives, a resistor one can buy.
bool MeetsZenerRules(const RangeSet& ranges, const TCircuitValues& drawn) {
    if (!ranges.maxZenerPower && ranges.zenerResistors.empty()) {
        return true;
    }
    TCircuitValues solved = drawn;
    CalcCircuit(4, kModelPractical, {}, solved);
    return (!ranges.maxZenerPower || solved.rPZ <= *ranges.maxZenerPower) &&
           (ranges.zenerResistors.empty() || IsStockResistor(solved.rR1, ranges.zenerResistors));
}

void DrawBreakdownCircuit(const RangeSet& ranges, DrawnExercise& e, const Draw& draw) {
    TCircuitValues& v = e.values;
    e.diode = DrawMaterial(draw);
    v.rPIV = Pick(ranges, 5, "PIV", draw, e.diode);
    DrawUntil(5, [&] {
        v.rVS = Pick(ranges, 5, "VS", draw);
        v.rID = Pick(ranges, 5, "IMax", draw);
        return IsFairBreakdownProblem(v.rVS, v.rPIV, v.rID);
    });
}

// The designed rules hold inside each circuit's draw; the set's own rules over the whole
// exercise, which is drawn again from its first value when one fails.
void DrawCircuit(int circuit, int model, const RangeSet& ranges, DrawnExercise& e,
                 const Draw& draw) {
    DrawUntil(circuit, [&] {
        e.values = TCircuitValues();
        if (circuit == 4) {
            DrawZenerCircuit(ranges, e, draw);
            return MeetsZenerRules(ranges, e.values);
        }
        if (circuit == 5) {
            DrawBreakdownCircuit(ranges, e, draw);
            return true;
        }
        DrawDiodeCircuit(circuit, model, ranges, e, draw);
        return !ranges.redrawDiodeOff || circuit == 3 ||
               DiodeConducts(circuit, model, e.diode, e.values);
    });
}

}  // namespace

double TypicalDynamicResistance() {
    return Pick(DesignedRanges(), 1, "RDyn", MiddleDraw);
}

double TypicalReverseCurrent() {
    return Pick(DesignedRanges(), 3, "IRev", MiddleDraw);
}

bool AnyExerciseEnabled(const ExerciseCircuits& exercises) {
    return std::any_of(exercises.begin() + 1, exercises.end(), [](bool on) { return on; });
}

bool IsFairBreakdownProblem(double VS, double PIV, double IMax) {
    return VS > PIV && VS != 2 * PIV && VS <= 10 * PIV && (VS - PIV) / IMax >= 50;
}

DrawnExercise DrawExercise(const ExerciseCircuits& exercises, int model, const RangeSet& ranges,
                           const Draw& draw) {
    DrawnExercise e;
    do {
        e.circuit = draw(kCircuitCount) + 1;
    } while (!exercises[static_cast<std::size_t>(e.circuit)]);
    DrawCircuit(e.circuit, model, ranges, e, draw);
    for (const SheetEntry& entry : GivenSheet(e.circuit, model)) {
        e.given.push_back({std::string(entry.quantity), ValueToText(e.values.*entry.field)});
    }
    return e;
}

void StoreExercise(const DrawnExercise& exercise, int model, int& circuit, std::string& diode,
                   TCircuitValues& values) {
    circuit = exercise.circuit;
    if (!exercise.diode.empty()) {
        diode = exercise.diode;
    }
    for (const SheetEntry& entry : GivenSheet(exercise.circuit, model)) {
        values.*entry.field = exercise.values.*entry.field;
    }
}

void ShowExercise(const DrawnExercise& exercise, int model, WindowAccess& window) {
    const std::span<const SheetEntry> sheet = GivenSheet(exercise.circuit, model);
    for (std::size_t i = 0; i < sheet.size() && i < exercise.given.size(); ++i) {
        window.SetText(sheet[i].box, exercise.given[i].text);
    }
    if (!exercise.diode.empty()) {
        window.SetText("laDiode", exercise.diode);
    }
}

void GenerateExercise(const ExerciseCircuits& exercises, int model, int& circuit,
                      std::string& diode, TCircuitValues& values, WindowAccess& window,
                      const Draw& draw, const RangeSet& ranges) {
    const DrawnExercise exercise = DrawExercise(exercises, model, ranges, draw);
    StoreExercise(exercise, model, circuit, diode, values);
    ShowExercise(exercise, model, window);
}

}  // namespace circuits
