#pragma once
// A worksheet as plain data: exercises drawn with the program's own generator from one seed, each
// with the texts a sheet prints (title, material, given values, asked quantities with their units)
// and the results of the answer key as a calculation shows them. The same settings and seed give
// the same sheet on every machine; the PDF writer only lays these texts out.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/marks.h"
#include "circuits/value_ranges.h"

namespace circuits {

struct CircuitDefinition;
struct DrawnExercise;

inline constexpr int kWorksheetMinCount = 1;
inline constexpr int kWorksheetMaxCount = 100;
inline constexpr int kWorksheetMaxStudents = 500;

enum class PaperSize { A4, Letter };

// One student of a class: the name the header prints ("Student 7" without a class list) and the
// variant the sheet is drawn from.
struct WorksheetStudent {
    std::string name;
    int variant = 1;
};

struct WorksheetSettings {
    int count = 10;                                                     // 1 to 100
    ExerciseCircuits circuits = {false, true, true, true, true, true};  // at least one
    int model = kModelPractical;
    std::uint64_t seed = 0;  // 0: a fresh seed, which the sheet then names
    bool key = false;
    bool solutions = false;     // the worked solutions belong to the key and bring it with them
    bool keySeparate = false;   // the key in a file of its own, which brings the key too
    bool workingSpace = false;  // half a page for each exercise
    PaperSize paper = PaperSize::A4;
    // The rule the answers are marked by, as the instructions state it.
    MarkingRule markingRule = MarkingRule::Designed;
    // One sheet each, in order; none: one sheet of variant 1 without a student's name.
    std::vector<WorksheetStudent> students;
    RangeSet values = DesignedRanges();  // the ranges the exercises are drawn from

    bool HasKey() const { return key || solutions || keySeparate; }
    int SheetCount() const { return students.empty() ? 1 : static_cast<int>(students.size()); }
};

// One line of an exercise: a given value with its text, or an asked quantity with the key's
// result in the unit of its box.
struct WorksheetLine {
    std::string caption;  // "Source voltage VS"
    std::string value;    // "12"; for an asked quantity the result, "4.300"
    std::string unit;     // "V", "mA", "Ω"
};

struct WorksheetExercise {
    int number = 0;  // from 1
    int circuit = 0;
    std::string title;  // the circuit's title with its full stop, as the main window shows it
    std::string diode;  // the material beside the diode; empty for circuit 4, which shows none
    std::vector<WorksheetLine> given;
    std::vector<WorksheetLine> asked;
    std::vector<std::string> solution;  // the worked solution's lines, when asked for
};

struct Worksheet {
    WorksheetSettings settings;  // with the seed that was used
    std::vector<WorksheetExercise> exercises;
};

// What the instructions box of every sheet says, one paragraph a line: the model with its forward
// voltages, the units, the decimals and the marking rule.
std::vector<std::string> WorksheetInstructions(const WorksheetSettings& settings);

// The worked solution of one drawn exercise as lines of text, from the record after the solver.
using SolutionWriter = std::function<std::vector<std::string>(
    int circuit, int model, std::string_view diode, const TCircuitValues& values)>;

// Draws the sheet of variant 1. The settings must be valid (count 1 to 100, a circuit, a model 1 to
// 3); a seed of 0 is replaced by a fresh one from the clock. Solutions are written only when the
// settings ask for them and a writer is given. Exercise n + 1 is the next draw after exercise n of
// one generator, so a longer sheet of the same seed begins with the shorter one.
Worksheet DrawWorksheet(WorksheetSettings settings, const SolutionWriter& writeSolution = {});

// The settings with a seed of 0 replaced by a fresh one, so every sheet of a class draws from it.
WorksheetSettings WithSeed(WorksheetSettings settings);

// The seed variant k (from 1) of a sheet's seed draws from: variant 1 is the seed itself, the
// others are fixed mixes of seed and variant, the same on every machine and never 0.
std::uint64_t VariantSeed(std::uint64_t seed, int variant);

// The lines of an exercise of the circuit: its given values as drawn, with the captions a sheet
// prints, and its results on the solved record as the key shows them.
std::vector<WorksheetLine> GivenLines(const CircuitDefinition& circuit, int model,
                                      const DrawnExercise& drawn);
std::vector<WorksheetLine> AskedLines(const CircuitDefinition& circuit,
                                      const TCircuitValues& solved);

// The exercises of sheet i (from 0) of the settings, whose seed is not 0: those of its student's
// variant. Solutions as for DrawWorksheet, only when withSolutions too.
std::vector<WorksheetExercise> DrawSheet(const WorksheetSettings& settings, int sheet,
                                         const SolutionWriter& writeSolution, bool withSolutions);

// The student of sheet i, or null for the one sheet without a student.
const WorksheetStudent* SheetStudent(const WorksheetSettings& settings, int sheet);

// "Student 1" to "Student N", each with its own variant.
std::vector<WorksheetStudent> NumberedStudents(int count);

// "Circuits 1, 2, 4; practical model; seed 12345": what every page's header says of the sheet,
// followed by "; realistic parts" or "; values bench.toml (3f2a91c0)" outside the designed ranges,
// and by "; variant 7" for a student's sheet.
std::string SettingsSummary(const WorksheetSettings& settings);
std::string SettingsSummary(const WorksheetSettings& settings, const WorksheetStudent* student);

// The seed as decimal digits, as the sheet and the command line print it.
std::string SeedText(std::uint64_t seed);

}  // namespace circuits
