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
#include "circuits/text_window.h"

namespace circuits {

namespace {

// The texts the generator wrote into the boxes are the given values as the window shows them.
std::vector<WorksheetLine> GivenLines(int circuit, int model, const TextWindow& window) {
    std::vector<WorksheetLine> lines;
    for (const SheetEntry& entry : GivenSheet(circuit, model)) {
        lines.push_back({QuantityCaption(circuit, entry.quantity), window.Text(entry.box),
                         std::string(entry.unit)});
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
    // A fresh record and fresh boxes, as after the main window's ClearValues.
    TextWindow window;
    TCircuitValues values;
    std::string diode(kSilicon);
    int circuit = 0;
    GenerateExercise(settings.circuits, settings.model, circuit, diode, values, window,
                     std::ref(draw));

    WorksheetExercise exercise;
    exercise.number = number;
    exercise.circuit = circuit;
    exercise.title = std::string(aCircuitTitles[static_cast<std::size_t>(circuit)]) + ".";
    exercise.diode = window.Text("laDiode");
    exercise.given = GivenLines(circuit, settings.model, window);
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
    return text;
}

}  // namespace circuits
