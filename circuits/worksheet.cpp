/*
 * Turns settings into printable exercises: a draw from a seeded generator is stored in a fresh
 * record, solved there and read back as lines of text. DrawWorksheet and DrawSheet both go through
 * DrawVariant, which keeps one generator for a whole sheet and hands it to DrawOne, so the order
 * of draws decides what a sheet holds. DrawSheet takes the seed as it stands, so WithSeed has to
 * run once before the sheets of a class are drawn. The other functions form the texts around the
 * exercises, such as the instructions and the summary.
 */
#include "circuits/worksheet.h"

#include <array>
#include <charconv>
#include <functional>
#include <utility>

#include "circuits/answers.h"
#include "circuits/circuit_definition.h"
#include "circuits/exercise.h"
#include "circuits/number_text.h"
#include "circuits/quantity_captions.h"
#include "circuits/random_draw.h"
#include "circuits/result_sheet.h"
#include "circuits/solver.h"

namespace circuits {

namespace {

// The given lines come from the draw itself; the asked lines and the worked solution read the
// record, so they have to follow CalcCircuit.
WorksheetExercise DrawOne(int number, const WorksheetSettings& settings, RandomDraw& draw,
                          const SolutionWriter& writeSolution) {
    // A fresh record, as after the main window's ClearValues.
    const DrawnExercise drawn =
        DrawExercise(settings.circuits, settings.model, settings.values, std::ref(draw));
    TCircuitValues values;
    std::string diode(kSilicon);
    int circuit = 0;
    StoreExercise(drawn, settings.model, circuit, diode, values);

    WorksheetExercise exercise;
    exercise.number = number;
    exercise.circuit = circuit;
    const CircuitDefinition& definition = *FindCircuit(circuit);
    exercise.title = std::string(definition.title) + ".";
    // The sheet shows the material of the draw, empty for circuit 4, while the calculation below
    // uses the local diode, which starts out as silicon.
    exercise.diode = drawn.diode;
    exercise.given = GivenLines(definition, settings.model, drawn);
    CalcCircuit(definition, settings.model, diode, values);
    exercise.asked = AskedLines(definition, values);
    // Calling an empty std::function throws, so the writer is tested as well as the setting.
    if (settings.solutions && writeSolution) {
        exercise.solution = writeSolution(circuit, settings.model, diode, values);
    }
    return exercise;
}

std::vector<WorksheetExercise> DrawVariant(const WorksheetSettings& settings, int variant,
                                           const SolutionWriter& writeSolution) {
    std::vector<WorksheetExercise> exercises;
    // The count must not be negative: the cast would make it a huge size and reserve would throw.
    exercises.reserve(static_cast<std::size_t>(settings.count));
    // One generator serves the whole loop; made anew inside it, each pass would start from the
    // same seed and repeat the first exercise.
    RandomDraw draw(VariantSeed(settings.seed, variant));
    for (int number = 1; number <= settings.count; ++number) {
        exercises.push_back(DrawOne(number, settings, draw, writeSolution));
    }
    return exercises;
}

}  // namespace

std::vector<WorksheetLine> GivenLines(const CircuitDefinition& circuit, int model,
                                      const DrawnExercise& drawn) {
    std::vector<WorksheetLine> lines;
    const std::span<const SheetEntry> sheet = GivenSheetUnder(circuit, model);
    // Sheet entries and drawn values are paired by position, so both must be in the same order;
    // the loop stops at the shorter of the two.
    for (std::size_t i = 0; i < sheet.size() && i < drawn.given.size(); ++i) {
        // The result of FindQuantity is used unchecked: a symbol on the given sheet must also be a
        // quantity of the circuit.
        lines.push_back({FindQuantity(circuit, sheet[i].quantity)->PrintedCaption(),
                         drawn.given[i].text, std::string(sheet[i].unit)});
    }
    return lines;
}

std::vector<WorksheetLine> AskedLines(const CircuitDefinition& circuit,
                                      const TCircuitValues& solved) {
    std::vector<WorksheetLine> lines;
    for (const SheetEntry& entry : circuit.resultSheet) {
        lines.push_back({QuantityCaption(circuit, entry.quantity), ShownResult(entry, solved),
                         std::string(entry.unit)});
    }
    return lines;
}

Worksheet DrawWorksheet(WorksheetSettings settings, const SolutionWriter& writeSolution) {
    Worksheet sheet;
    sheet.settings = WithSeed(std::move(settings));
    // The draw reads the settings back from the sheet, because the parameter has been moved from
    // and the seed in use must be the one the sheet reports.
    sheet.exercises = DrawVariant(sheet.settings, 1, writeSolution);
    return sheet;
}

WorksheetSettings WithSeed(WorksheetSettings settings) {
    if (settings.seed == 0) {
        settings.seed = RandomDraw::ClockSeed();
    }
    return settings;
}

// SplitMix64's finaliser over the seed and the variant: fixed integer arithmetic, so the same on
// every machine, and neighbouring variants draw from unrelated seeds.
std::uint64_t VariantSeed(std::uint64_t seed, int variant) {
    if (variant <= 1) {
        return seed;
    }
    // Unsigned arithmetic wraps modulo 2^64, so a large product or sum is well defined here.
    std::uint64_t mixed = seed + 0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(variant);
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebULL;
    mixed ^= mixed >> 31;
    // A seed of 0 in the settings asks for one from the clock, so a mix that comes out as 0
    // becomes 1.
    return mixed == 0 ? 1 : mixed;
}

const WorksheetStudent* SheetStudent(const WorksheetSettings& settings, int sheet) {
    // Without students the sheet index is not looked at, and a null student means variant 1 to
    // DrawSheet.
    if (settings.students.empty()) {
        return nullptr;
    }
    // An index past the list throws std::out_of_range; so does a negative one, which the cast
    // turns into a huge position.
    return &settings.students.at(static_cast<std::size_t>(sheet));
}

std::vector<WorksheetExercise> DrawSheet(const WorksheetSettings& settings, int sheet,
                                         const SolutionWriter& writeSolution, bool withSolutions) {
    const WorksheetStudent* student = SheetStudent(settings, sheet);
    // An empty writer switches the solutions off even when the settings ask for them. The writer
    // is not given the generator, so the exercises are the same with and without solutions.
    return DrawVariant(settings, student == nullptr ? 1 : student->variant,
                       withSolutions ? writeSolution : SolutionWriter());
}

std::vector<WorksheetStudent> NumberedStudents(int count) {
    std::vector<WorksheetStudent> students;
    // Variants count from 1, so "Student 1" gets the same exercises as the single sheet without a
    // student.
    for (int variant = 1; variant <= count; ++variant) {
        students.push_back({"Student " + ValueToText(variant), variant});
    }
    return students;
}

std::vector<std::string> WorksheetInstructions(const WorksheetSettings& settings) {
    const auto volts = [&settings](std::string_view diode) {
        return ValueToText(ForwardVoltage(settings.model, diode)) + " V";
    };
    std::string model = "Diode model of circuits 1 to 3: ";
    // The model is used as an index without a check, so it must be one of the three model numbers.
    model += aModelNames[static_cast<std::size_t>(settings.model)];
    // The ideal model's sentence states one voltage for both materials, so silicon's is looked up
    // for the two.
    if (settings.model == kModelIdeal) {
        model += ", without forward voltage: VF = " + volts(kSilicon) + " for Si and Ge.";
    } else {
        model += ", forward voltage VF = " + volts(kSilicon) + " for Si and " + volts(kGermanium) +
                 " for Ge";
        model += settings.model == kModelComplete
                     ? ", with the dynamic forward resistance RDyn of a forward-biased diode and "
                       "the reverse current IRev of a reverse-biased one as each exercise gives "
                       "them."
                     : ".";
    }
    return {model,
            "Write each answer in the unit beside its line (V, mA, A, Ω, W) with three decimals, "
            "as in " +
                ResultToText(4.3) + ".",
            MarkingRuleStatement(settings.markingRule)};
}

std::string SeedText(std::uint64_t seed) {
    // The largest seed, 2^64 - 1, has 20 digits, so 24 places suffice and the error code needs no
    // check. to_chars writes no terminating zero, which is why the string is cut at its end
    // pointer.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), seed).ptr;
    return std::string(digits.data(), end);
}

std::string SettingsSummary(const WorksheetSettings& settings, const WorksheetStudent* student) {
    std::string text = SettingsSummary(settings);
    if (student != nullptr) {
        // The text before this names the seed shared by the class, not the mixed one; seed and
        // variant together identify a student's sheet.
        text += "; variant " + ValueToText(student->variant);
    }
    return text;
}

std::string SettingsSummary(const WorksheetSettings& settings) {
    std::string text = "Circuits ";
    // The separator is empty until a first circuit is written: with 1, 2 and 4 chosen the text
    // grows to "Circuits 1", "Circuits 1, 2" and "Circuits 1, 2, 4".
    const char* separator = "";
    for (int circuit = 1; circuit <= kCircuitCount; ++circuit) {
        if (settings.circuits[static_cast<std::size_t>(circuit)]) {
            text += separator;
            text += ValueToText(circuit);
            separator = ", ";
        }
    }
    text += "; ";
    text += aModelNames[static_cast<std::size_t>(settings.model)];
    text += " model; seed ";
    text += SeedText(settings.seed);
    if (!settings.values.IsDesigned()) {
        // The realistic set is recognised by its name alone; a set with another name gets the word
        // "values" in front.
        text += settings.values.name == RealisticRanges().name ? "; " : "; values ";
        text += settings.values.name;
    }
    return text;
}

}  // namespace circuits
