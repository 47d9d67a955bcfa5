#include "circuits/exercise.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "circuits/circuit_definition.h"
#include "circuits/number_text.h"
#include "circuits/result_sheet.h"
#include "circuits/solver.h"

namespace circuits {

namespace {

// Every value is one of its range's values, greater than 0 and at most kMaxGivenValue, so neither
// the division by a drawn divisor nor the solver that checks a set's rules can fault here.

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

const Quantity& GivenQuantity(const CircuitDefinition& definition, std::string_view symbol) {
    const Quantity* quantity = FindQuantity(definition, symbol);
    if (quantity == nullptr) {
        throw std::logic_error("the draw names no quantity " + std::string(symbol));
    }
    return *quantity;
}

// Each of the step's quantities once, from the material's table where it has one.
void PickValues(const CircuitDefinition& definition, int circuit, const DrawStep& step,
                const RangeSet& ranges, DrawnExercise& e, const Draw& draw) {
    for (std::string_view symbol : step.quantities) {
        const Quantity& quantity = GivenQuantity(definition, symbol);
        const std::string_view material =
            IsDrawnByMaterial(quantity) ? std::string_view(e.diode) : std::string_view();
        e.values.*quantity.sheet.field = Pick(ranges, circuit, symbol, draw, material);
    }
}

void DivideByDrawnDivisor(const CircuitDefinition& definition, const DrawStep& step,
                          const RangeSet& ranges, DrawnExercise& e, const Draw& draw) {
    const std::vector<double>& divisors = ranges.parallelDivisors;
    if (divisors.empty()) {
        return;
    }
    const double divisor =
        divisors[static_cast<std::size_t>(draw(static_cast<int>(divisors.size())))];
    if (divisor == 1) {
        return;
    }
    for (std::string_view symbol : step.quantities) {
        e.values.*GivenQuantity(definition, symbol).sheet.field /= divisor;
    }
}

// A step's own rule holds once the step is over.
void RunStep(const CircuitDefinition& definition, int circuit, const DrawStep& step,
             const RangeSet& ranges, DrawnExercise& e, const Draw& draw) {
    switch (step.kind) {
        case DrawStep::Kind::Material:
            e.diode = DrawMaterial(draw);
            return;
        case DrawStep::Kind::Divisor:
            DivideByDrawnDivisor(definition, step, ranges, e, draw);
            return;
        case DrawStep::Kind::Values:
            DrawUntil(circuit, [&] {
                PickValues(definition, circuit, step, ranges, e, draw);
                return !step.holds || step.holds(e.values);
            });
            return;
    }
}

// Outside the designed draws an exercise never asks for the negative current of a diode that the
// source cannot turn on.
bool DiodeConducts(const CircuitDefinition& definition, int model, std::string_view diode,
                   const TCircuitValues& drawn) {
    TCircuitValues solved = drawn;
    CalcCircuit(definition, model, diode, solved);
    return solved.rID > 0;
}

bool IsStockResistor(double R, const std::vector<double>& stock) {
    return std::any_of(stock.begin(), stock.end(),
                       [R](double value) { return std::fabs(R - value) <= value * 1e-9; });
}

// The zener rules a set adds: a zener power the part survives, a resistor one can buy.
bool MeetsZenerRules(const CircuitDefinition& definition, const RangeSet& ranges,
                     const TCircuitValues& drawn) {
    if (!ranges.maxZenerPower && ranges.zenerResistors.empty()) {
        return true;
    }
    TCircuitValues solved = drawn;
    CalcCircuit(definition, kModelPractical, {}, solved);
    return (!ranges.maxZenerPower || solved.rPZ <= *ranges.maxZenerPower) &&
           (ranges.zenerResistors.empty() || IsStockResistor(solved.rR1, ranges.zenerResistors));
}

bool MeetsSetRules(const CircuitDefinition& definition, int model, const RangeSet& ranges,
                   const DrawnExercise& e) {
    if (definition.diodeMustConduct && ranges.redrawDiodeOff &&
        !DiodeConducts(definition, model, e.diode, e.values)) {
        return false;
    }
    return !definition.zenerPartRules || MeetsZenerRules(definition, ranges, e.values);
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

DrawnExercise DrawExercise(const ExerciseCircuits& exercises, int model, const RangeSet& ranges,
                           const Draw& draw) {
    int circuit = 0;
    do {
        circuit = draw(kCircuitCount) + 1;
    } while (!exercises[static_cast<std::size_t>(circuit)]);
    return DrawCircuitExercise(*FindCircuit(circuit), circuit, model, ranges, draw);
}

// The designed rules hold inside each step; the set's own rules over the whole exercise, which
// is drawn again from its first step when one fails.
DrawnExercise DrawCircuitExercise(const CircuitDefinition& definition, int circuit, int model,
                                  const RangeSet& ranges, const Draw& draw) {
    DrawnExercise e;
    e.circuit = circuit;
    DrawUntil(circuit, [&] {
        e.values = TCircuitValues();
        e.diode.clear();
        for (const DrawStep& step : definition.draw) {
            if (!step.completeModelOnly || model == kModelComplete) {
                RunStep(definition, circuit, step, ranges, e, draw);
            }
        }
        return MeetsSetRules(definition, model, ranges, e);
    });
    for (const SheetEntry& entry : GivenSheetUnder(definition, model)) {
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
