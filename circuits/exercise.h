#pragma once
// Draws a random exercise among the enabled circuits from a set of value ranges: the circuit, the
// material and the given values, with the texts the window shows for them.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/value_ranges.h"
#include "circuits/window_access.h"

namespace circuits {

struct CircuitDefinition;

// draw(n): one integer drawn uniformly from 0 to n - 1.
using Draw = std::function<int(int n)>;

// The complete model's values that an exercise draws at the middle of their ranges: RDyn 8.2 ohm
// (the resistance table's middle entry, 820, divided by 100; small enough for every circuit-2
// exercise) and IRev 1.5 µA, in microamperes as the record holds it.
double TypicalDynamicResistance();
double TypicalReverseCurrent();

// True when at least one circuit is enabled; an exercise may start only then.
bool AnyExerciseEnabled(const ExerciseCircuits& exercises);

// A given value as drawn: its symbol of the given-value sheet and the text its box shows.
struct GivenText {
    std::string quantity;
    std::string text;
};

struct DrawnExercise {
    int circuit = 0;
    std::string diode;  // empty for a circuit that draws no material (circuit 4)
    // Only the given fields of the circuit are set; every other field is 0.
    TCircuitValues values;
    std::vector<GivenText> given;  // in typing order, written with ValueToText
};

// A set whose rules no exercise of a circuit met in a long run of attempts. CheckRangeSet refuses
// such a set before it is used, so a draw meets it only with a set nobody checked.
class ExerciseNotFound : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// At least one circuit must be enabled. Every draw comes from draw, in a fixed order; "As
// designed" draws exactly as the program always has.
DrawnExercise DrawExercise(const ExerciseCircuits& exercises, int model, const RangeSet& ranges,
                           const Draw& draw);
// The same for one circuit: its definition's draw steps run in order on the ranges filed under
// the number circuit, and the whole exercise is drawn again while it breaks a rule of the set.
DrawnExercise DrawCircuitExercise(const CircuitDefinition& definition, int circuit, int model,
                                  const RangeSet& ranges, const Draw& draw);

// Puts a drawn exercise into the main window's state: circuit, the material if one was drawn, and
// the given fields of the record; every other field stays as it was.
void StoreExercise(const DrawnExercise& exercise, int model, int& circuit, std::string& diode,
                   TCircuitValues& values);

// The exercise's texts into their boxes and the material into laDiode.
void ShowExercise(const DrawnExercise& exercise, int model, WindowAccess& window);

// Draws, stores and shows an exercise in one go, as "New exercise" does.
void GenerateExercise(const ExerciseCircuits& exercises, int model, int& circuit,
                      std::string& diode, TCircuitValues& values, WindowAccess& window,
                      const Draw& draw, const RangeSet& ranges = DesignedRanges());

}  // namespace circuits
