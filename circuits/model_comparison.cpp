#include "circuits/model_comparison.h"

#include <array>
#include <cmath>

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"
#include "circuits/result_sheet.h"
#include "circuits/solver.h"
#include "circuits/subscript.h"
#include "circuits/thevenin.h"

namespace circuits {

namespace {

// What the complete model's value is and where it came from.
std::string CompleteValueSource(const SolvedProblem& problem) {
    return CompleteValueText(problem) +
           (CompleteModelValue(problem).typical ? " (typical)" : " (given)");
}

std::string ModelHeader(const SolvedProblem& problem, int model) {
    std::string header = ModelCaption(model);
    if (model == problem.model) {
        header += " (in force)";
    }
    // The reverse side knows no VF: the simple models just block.
    std::string detail = problem.circuit == 3
                             ? std::string(model == kModelComplete ? "" : "no reverse current")
                             : "VF = " + ValueToText(ForwardVoltage(model, problem.diode)) + " V";
    if (model == kModelComplete) {
        detail += (detail.empty() ? "" : ", ") + CompleteValueSource(problem);
    }
    return header + "\n" + detail;
}

// Circuit 2 names the resistor's quantities after R1, as its main window does.
std::string RowHeader(int circuit, const SheetEntry& entry) {
    std::string quantity(entry.quantity);
    if (circuit == 2 && (quantity == "VR" || quantity == "IR")) {
        quantity = WithSubscript(quantity + "1", '1');
    }
    return quantity + " (" + std::string(entry.unit) + ")";
}

TCircuitValues ExactCircuit2(const SolvedProblem& problem) {
    const TCircuitValues& v = problem.values;
    const auto exact =
        SolveCircuit2Exact(v.rVS, v.rR1, v.rR2, ForwardVoltage(kModelComplete, problem.diode),
                           CompleteModelValue(problem).value);
    TCircuitValues values = v;
    values.rVD = exact.VD;
    values.rVR = exact.VR;
    values.rID = exact.ID;
    values.rIR = exact.IR;
    return values;
}

std::string Percent(double value) {
    return ResultToText(value) + " %";
}

// `source` is the voltage the diode sees: VS, or VTh in circuit 2.
std::string RuleOfThumb(std::string_view source) {
    const std::string VS(source);
    return "the ideal model is good enough when VF / " + VS + " is below " +
           ValueToText(kIdealModelRatio) + ", that is when " + VS + " is at least ten times VF";
}

// Circuits 1 and 2: the forward current under the ideal model against the practical one. The
// rule of thumb compares VF with the source the diode sees: in circuit 2 that is VTh, not VS.
std::string ForwardNote(const SolvedProblem& problem, const TCircuitValues& ideal,
                        const TCircuitValues& practical) {
    const TCircuitValues& v = problem.values;
    const bool thevenin = problem.circuit == 2;
    const double source = thevenin ? SolveCircuit2Exact(v.rVS, v.rR1, v.rR2, 0, 0).VTh : v.rVS;
    const std::string_view sourceName = thevenin ? "VTh" : "VS";
    const double ratio = Div(ForwardVoltage(kModelPractical, problem.diode), source);
    std::string error;
    if (Greater(practical.rID, 0)) {
        const double percent = Mul(Div(Sub(ideal.rID, practical.rID), practical.rID), 100);
        error = "Under the ideal model the diode current ID is " + Percent(std::fabs(percent)) +
                (Less(percent, 0) ? " lower" : " higher") + " than under the practical model.";
    } else {
        error =
            "Under the practical model the diode current ID is not positive, so the ideal "
            "model's error cannot be given relative to it.";
    }
    std::string here = "here VF / " + std::string(sourceName) + " = " + ResultToText(ratio);
    if (thevenin) {
        here += ", with VTh = " + ResultToText(source) + " V the source the diode sees";
    }
    return error + " Rule of thumb: " + RuleOfThumb(sourceName) + "; " + here + ".";
}

// Circuit 3: both simple models block completely; only the complete model's reverse current
// makes a difference.
std::string ReverseNote(const TCircuitValues& ideal, const TCircuitValues& complete) {
    const double drop = Mul(Sub(ideal.rVD, complete.rVD), 1000);
    return "The ideal model gives the same values as the practical model, an error of " +
           Percent(0) +
           ": a reverse-biased diode carries no current under either, so the rule of thumb (" +
           RuleOfThumb("VS") +
           ") does not apply. The complete model's reverse current "
           "lowers VD by R × IRev = " +
           ResultToText(drop) + " mV.";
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

ComparisonTable DiodeTable(const SolvedProblem& problem) {
    ComparisonTable table;
    std::vector<TCircuitValues> columns;
    for (int model : kModels) {
        table.columnHeaders.push_back(ModelHeader(problem, model));
        columns.push_back(SolveUnder(problem, model));
    }
    table.inForceColumn = problem.model - 1;
    if (problem.circuit == 2) {
        table.columnHeaders.emplace_back("Complete, exact\n(Thevenin)");
        columns.push_back(ExactCircuit2(problem));
    }
    for (const SheetEntry& entry : ResultSheet(problem.circuit)) {
        table.rowHeaders.push_back(RowHeader(problem.circuit, entry));
        std::vector<std::string>& row = table.cells.emplace_back();
        for (const TCircuitValues& values : columns) {
            row.push_back(CellText(entry, values));
        }
    }
    table.note = problem.circuit == 3 ? ReverseNote(columns[0], columns[2])
                                      : ForwardNote(problem, columns[0], columns[1]);
    return table;
}

// Circuit 4: the values at both ends of the source range, in the main window's units (V, A, W).
ComparisonTable ZenerTable(const SolvedProblem& problem) {
    const TCircuitValues v = SolveUnder(problem, problem.model);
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

ComparisonTable NothingToCompare(int circuit) {
    ComparisonTable table;
    table.note = circuit == 5 ? "The breakdown-voltage circuit has nothing to compare: its diode "
                                "blocks at its breakdown voltage whatever the model."
                              : "Nothing to compare: the comparison shows the results on screen "
                                "after a calculation, or in an exercise after \"Answer\".";
    return table;
}

ComparisonTable CompareModelsInTable(const SolvedProblem& problem) {
    return problem.circuit == 4 ? ZenerTable(problem) : DiodeTable(problem);
}

}  // namespace circuits
