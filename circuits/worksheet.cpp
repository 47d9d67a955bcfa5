#include "circuits/worksheet.h"

#include <array>
#include <charconv>
#include <functional>

#include "circuits/exercise.h"
#include "circuits/number_text.h"
#include "circuits/quantity_captions.h"
#include "circuits/random_draw.h"
#include "circuits/result_sheet.h"
#include "circuits/solver.h"

namespace circuits {

namespace {

// The drawn texts are the given values as the window shows them.
std::vector<WorksheetLine> GivenLines(int circuit, int model, const DrawnExercise& drawn) {
    std::vector<WorksheetLine> lines;
    const std::span<const SheetEntry> sheet = GivenSheet(circuit, model);
    for (std::size_t i = 0; i < sheet.size() && i < drawn.given.size(); ++i) {
        lines.push_back({QuantityCaption(circuit, sheet[i].quantity), drawn.given[i].text,
                         std::string(sheet[i].unit)});
    }
    return lines;
}

std::vector<WorksheetLine> AskedLines(int circuit, const TCircuitValues& solved) {
    std::vector<WorksheetLine> lines;
    for (const SheetEntry& entry : ResultSheet(circuit)) {
        lines.push_back({QuantityCaption(circuit, entry.quantity), ShownResult(entry, solved),
                         std::string(entry.unit)});
    }
    return lines;
}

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
    exercise.title = std::string(aCircuitTitles[static_cast<std::size_t>(circuit)]) + ".";
    exercise.diode = drawn.diode;
    exercise.given = GivenLines(circuit, settings.model, drawn);
    CalcCircuit(circuit, settings.model, diode, values);
    exercise.asked = AskedLines(circuit, values);
    if (settings.solutions && writeSolution) {
        exercise.solution = writeSolution(circuit, settings.model, diode, values);
    }
    return exercise;
}

}  // namespace

Worksheet DrawWorksheet(WorksheetSettings settings, const SolutionWriter& writeSolution) {
    if (settings.seed == 0) {
        settings.seed = RandomDraw::ClockSeed();
    }
    Worksheet sheet;
    sheet.settings = settings;
    RandomDraw draw(settings.seed);
    for (int number = 1; number <= settings.count; ++number) {
        sheet.exercises.push_back(DrawOne(number, settings, draw, writeSolution));
    }
    return sheet;
}

std::string SeedText(std::uint64_t seed) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), seed).ptr;
    return std::string(digits.data(), end);
}

std::string SettingsSummary(const WorksheetSettings& settings) {
    std::string text = "Circuits ";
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
        text += settings.values.name == RealisticRanges().name ? "; " : "; values ";
        text += settings.values.name;
    }
    return text;
}

}  // namespace circuits
