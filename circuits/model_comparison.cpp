#include "circuits/model_comparison.h"

#include <array>
#include <cmath>

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"
#include "circuits/result_sheet.h"
#include "circuits/solver.h"
#include "circuits/subscript.h"

namespace circuits {

namespace {

// The note of no results on screen.
constexpr std::string_view kNoResults =
    "Nothing to compare: the comparison shows the results on screen after a calculation, or in "
    "an exercise after \"Answer\".";

// What the complete model's value is and where it came from.
std::string CompleteValueSource(const CircuitDefinition& circuit, const SolvedProblem& problem) {
    return CompleteValueText(circuit, problem) +
           (CompleteModelValue(circuit, problem).typical ? " (typical)" : " (given)");
}

std::string ModelHeader(const CircuitDefinition& circuit, const SolvedProblem& problem, int model) {
    std::string header = ModelCaption(model);
    if (model == problem.model) {
        header += " (in force)";
    }
    // The reverse side knows no VF: the simple models just block.
    std::string detail = circuit.comparison == ModelComparison::ReverseDiode
                             ? std::string(model == kModelComplete ? "" : "no reverse current")
                             : "VF = " + ValueToText(ForwardVoltage(model, problem.diode)) + " V";
    if (model == kModelComplete) {
        detail += (detail.empty() ? "" : ", ") + CompleteValueSource(circuit, problem);
    }
    return header + "\n" + detail;
}

// The result's symbol as the window writes it (VR₁ where the resistor is R1) and its unit.
std::string RowHeader(const Quantity& result) {
    return WithSubscript(std::string(result.name), result.subscript) + " (" +
           std::string(result.sheet.unit) + ")";
}

std::string Percent(double value) {
    return ResultToText(value) + " %";
}

// `source` is the voltage the diode sees: VS, or an equivalent's VTh.
std::string RuleOfThumb(std::string_view source) {
    const std::string VS(source);
    return "the ideal model is good enough when VF / " + VS + " is below " +
           ValueToText(kIdealModelRatio) + ", that is when " + VS + " is at least ten times VF";
}

// A forward-biased diode: its current under the ideal model against the practical one. The
// rule of thumb compares VF with the source the diode sees, which behind a network is the
// equivalent's voltage, not VS.
std::string ForwardNote(const CircuitDefinition& circuit, const SolvedProblem& problem,
                        const TCircuitValues& ideal, const TCircuitValues& practical) {
    const DiodeSource& seen = circuit.diodeSees.value();
    const double source = SourceValue(seen.voltage, problem);
    const std::string sourceName(seen.voltage.name);
    const RecordField ID = DiodeCurrentResult(circuit).sheet.field;
    const double ratio = Div(ForwardVoltage(kModelPractical, problem.diode), source);
    std::string error;
    if (Greater(practical.*ID, 0)) {
        const double percent = Mul(Div(Sub(ideal.*ID, practical.*ID), practical.*ID), 100);
        error = "Under the ideal model the diode current ID is " + Percent(std::fabs(percent)) +
                (Less(percent, 0) ? " lower" : " higher") + " than under the practical model.";
    } else {
        error =
            "Under the practical model the diode current ID is not positive, so the ideal "
            "model's error cannot be given relative to it.";
    }
    std::string here = "here VF / " + sourceName + " = " + ResultToText(ratio);
    if (seen.IsEquivalent()) {
        here +=
            ", with " + sourceName + " = " + ResultToText(source) + " V the source the diode sees";
    }
    return error + " Rule of thumb: " + RuleOfThumb(sourceName) + "; " + here + ".";
}

// A reverse-biased diode: both simple models block completely; only the complete model's
// reverse current makes a difference.
std::string ReverseNote(const CircuitDefinition& circuit, const TCircuitValues& ideal,
                        const TCircuitValues& complete) {
    const DiodeSource& seen = circuit.diodeSees.value();
    const RecordField VD = DiodeVoltageResult(circuit).sheet.field;
    const double drop = Mul(Sub(ideal.*VD, complete.*VD), 1000);
    return "The ideal model gives the same values as the practical model, an error of " +
           Percent(0) +
           ": a reverse-biased diode carries no current under either, so the rule of thumb (" +
           RuleOfThumb(seen.voltage.name) + ") does not apply. The complete model's reverse " +
           "current lowers VD by " + std::string(seen.resistance.name) + " × " +
           std::string(CompleteModelQuantity(circuit)->name) + " = " + ResultToText(drop) + " mV.";
}

// A value as its box shows it, three decimals in the row's unit; one too small for that with the
// prefixed unit it reads in ("1.5 µA" in the mA row), so that it does not show as "0.002".
std::string CellText(double inRowUnit, double inBaseUnit, std::string_view baseUnit) {
    if (inRowUnit == 0 || std::fabs(inRowUnit) >= 0.01) {
        return ResultToText(inRowUnit);
    }
    const ReadableQuantity readable = ReadableText(inBaseUnit, baseUnit);
    return readable.number + " " + readable.unit;
}

std::string CellText(const SheetEntry& entry, const TCircuitValues& values) {
    const double record = values.*entry.field;
    return CellText(InBoxUnit(entry, record), record,
                    entry.unit == "mA" ? std::string_view("A") : entry.unit);
}

// The results under each model, and the exact solution where the complete model's steps only
// approximate it.
ComparisonTable DiodeTable(const CircuitDefinition& circuit, const SolvedProblem& problem) {
    ComparisonTable table;
    std::vector<TCircuitValues> columns;
    for (int model : kModels) {
        table.columnHeaders.push_back(ModelHeader(circuit, problem, model));
        columns.push_back(SolveUnder(circuit, problem, model));
    }
    table.inForceColumn = problem.model - 1;
    if (HasExactCompleteModel(circuit)) {
        table.columnHeaders.emplace_back("Complete, exact\n(Thevenin)");
        columns.push_back(SolveExactly(circuit, problem));
    }
    for (const Quantity& result : circuit.results) {
        table.rowHeaders.push_back(RowHeader(result));
        std::vector<std::string>& row = table.cells.emplace_back();
        for (const TCircuitValues& values : columns) {
            row.push_back(CellText(result.sheet, values));
        }
    }
    table.note = circuit.comparison == ModelComparison::ReverseDiode
                     ? ReverseNote(circuit, columns[0], columns[2])
                     : ForwardNote(circuit, problem, columns[0], columns[1]);
    return table;
}

// The zener regulator: the values at both ends of the source range, in the main window's units
// (V, A, W).
ComparisonTable ZenerTable(const CircuitDefinition& circuit, const SolvedProblem& problem) {
    const TCircuitValues v = SolveUnder(circuit, problem, problem.model);
    ComparisonTable table;
    table.columnHeaders = {WithSubscript("VS = VS1", '1'), WithSubscript("VS = VS2", '2')};
    table.rowHeaders = {"VS (V)", "IT (A)", "IZ (A)", "IL (A)", "PZ (W)"};
    const std::array<std::array<double, 2>, 5> values = {{
        {v.rVS1, v.rVS2},
        {v.rIT1, v.rIT2},
        {v.rIZ1, v.rIZ2},
        {v.rIL, v.rIL},
        {Mul(v.rVL, v.rIZ1), v.rPZ},
    }};
    constexpr std::array<std::string_view, 5> kUnits = {"V", "A", "A", "A", "W"};
    for (std::size_t row = 0; row < values.size(); ++row) {
        const auto& pair = values[row];
        table.cells.push_back(
            {CellText(pair[0], pair[0], kUnits[row]), CellText(pair[1], pair[1], kUnits[row])});
    }
    table.note = "The designed R = " + ResultToText(v.rR1) +
                 " Ω keeps the lamp at VL = " + ResultToText(v.rVL) + " V while VS rises from " +
                 WithSubscript("VS1", '1') + " to " + WithSubscript("VS2", '2') +
                 ": the lamp current IL stays the same and the zener diode takes the rest, most "
                 "at " +
                 WithSubscript("VS2", '2') + ", where IZ = " + ResultToText(v.rIZ2) +
                 " A and PZ = " + ResultToText(v.rPZ) + " W.";
    return table;
}

}  // namespace

ComparisonTable NothingToCompare(const CircuitDefinition& circuit) {
    ComparisonTable table;
    table.note = circuit.nothingToCompare.empty() ? kNoResults : circuit.nothingToCompare;
    return table;
}

ComparisonTable NothingToCompare(int circuit) {
    if (const CircuitDefinition* definition = FindCircuit(circuit)) {
        return NothingToCompare(*definition);
    }
    ComparisonTable table;
    table.note = kNoResults;
    return table;
}

ComparisonTable CompareModelsInTable(const CircuitDefinition& circuit,
                                     const SolvedProblem& problem) {
    switch (circuit.comparison) {
        case ModelComparison::None:
            return NothingToCompare(circuit);
        case ModelComparison::ForwardDiode:
        case ModelComparison::ReverseDiode:
            return DiodeTable(circuit, problem);
        case ModelComparison::ZenerRegulation:
            break;
    }
    return ZenerTable(circuit, problem);
}

ComparisonTable CompareModelsInTable(const SolvedProblem& problem) {
    return CompareModelsInTable(ComparedCircuit(problem), problem);
}

}  // namespace circuits
