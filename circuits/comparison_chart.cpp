#include "circuits/comparison_chart.h"

#include <algorithm>
#include <array>

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"
#include "circuits/result_sheet.h"
#include "circuits/solver.h"
#include "circuits/subscript.h"

namespace circuits {

namespace {

// The reverse current is a few microamperes: in milliamperes it would not leave the axis.
constexpr double kMicroAmperesPerAmpere = 1000000;

std::string InForce(const SolvedProblem& problem, int model) {
    return model == problem.model ? " (in force)" : "";
}

// The load line I = (VS − V) / R of the circuit as the diode sees it, in amperes.
struct LoadLine {
    double VS;
    double R;
    double CurrentAt(double V) const { return Div(Sub(VS, V), R); }
    double VoltageAt(double I) const { return Sub(VS, Mul(I, R)); }
};

// The part of the falling load line inside both axes; scale turns amperes into the axis unit.
std::vector<ChartPoint> LoadLinePoints(const LoadLine& line, double scale, const ChartAxis& x,
                                       const ChartAxis& y) {
    ChartPoint start{x.min, Mul(line.CurrentAt(x.min), scale)};
    ChartPoint end{x.max, Mul(line.CurrentAt(x.max), scale)};
    if (start.y > y.max) {
        start = {line.VoltageAt(Div(y.max, scale)), y.max};
    }
    if (end.y < y.min) {
        end = {line.VoltageAt(Div(y.min, scale)), y.min};
    }
    return {start, end};
}

// A forward characteristic as the model defines it for a real diode: no current up to VF (0 V
// for the ideal diode), then V = VF + I × RDyn (RDyn 0 for the ideal and the practical model),
// never a negative current.
std::vector<ChartPoint> ForwardCharacteristic(double VF, double RDyn, double scale,
                                              const ChartAxis& x, const ChartAxis& y) {
    // Where the conducting branch leaves the axes at the top (y in the axis unit).
    ChartPoint end{Add(VF, Mul(Div(y.max, scale), RDyn)), y.max};
    if (end.x > x.max) {
        end = {x.max, Mul(Div(Sub(x.max, VF), RDyn), scale)};
    }
    return {{x.min, 0}, {VF, 0}, end};
}

std::string PointLabel(const std::string& name, ChartPoint at, std::string_view unit) {
    return name + ": " + ResultToText(at.x) + " V, " + ResultToText(at.y) + " " + std::string(unit);
}

std::string ModelName(int model) {
    return std::string(aModelNames[static_cast<std::size_t>(model)]);
}

ChartMarker OperatingPoint(const SolvedProblem& problem, int model, const std::string& name,
                           ChartPoint at, std::string_view unit) {
    return {"Operating point, " + ModelName(model) + " model",
            PointLabel(name, at, unit),
            model,
            model == problem.model,
            at,
            MarkerKind::OperatingPoint};
}

// A model whose formula drives the current backwards: the diode is really off, at the source
// voltage it sees and no current, and the formula's point is marked as what it is.
void AddOffPoints(const SolvedProblem& problem, int model, const std::string& name,
                  ChartPoint formula, double source, std::string_view unit,
                  std::vector<ChartMarker>& markers) {
    const ChartPoint off{source, 0};
    markers.push_back({"Operating point, " + ModelName(model) + " model (off)",
                       "Off: " + ResultToText(source) + " V, 0 " + std::string(unit), model,
                       model == problem.model, off, MarkerKind::OffPoint});
    markers.push_back(
        {"Formula's point, " + ModelName(model) + " model",
         PointLabel(name, formula, unit) + ", formula's point, not physical: the diode is off",
         model, false, formula, MarkerKind::FormulaPoint});
}

// Points that coincide (the ideal and the practical one of a blocking diode, two models off)
// share one label.
void MergeCoincidentLabels(std::vector<ChartMarker>& markers) {
    for (std::size_t i = 0; i < markers.size(); ++i) {
        for (std::size_t j = i + 1; j < markers.size(); ++j) {
            ChartMarker& first = markers[i];
            ChartMarker& later = markers[j];
            if (later.label.empty() || first.kind != later.kind || first.at.x != later.at.x ||
                first.at.y != later.at.y) {
                continue;
            }
            if (first.kind == MarkerKind::OperatingPoint) {
                first.label.insert(first.label.find(':'), " and " + ModelName(later.model));
            }
            later.label.clear();
        }
    }
}

// The load line I = (VS − V) / R meets the voltage axis at (VS, 0) and the current axis at
// (0, VS / R), each named after the source the diode sees ("VTh", "RTh" behind an equivalent).
void AddIntercepts(const LoadLine& line, double scale, const DiodeSource& seen,
                   std::vector<ChartMarker>& markers) {
    const std::string source(seen.voltage.name);
    const std::string atVoltage = "(" + source + ", 0)";
    const std::string atCurrent = "(0, " + source + " / " + std::string(seen.resistance.name) + ")";
    markers.push_back({"Load line meets the voltage axis", atVoltage, 0, false,
                       ChartPoint{line.VS, 0}, MarkerKind::Intercept});
    markers.push_back({"Load line meets the current axis", atCurrent, 0, false,
                       ChartPoint{0, Mul(Div(line.VS, line.R), scale)}, MarkerKind::Intercept});
}

std::vector<double> Coordinates(const std::vector<ChartMarker>& markers, double ChartPoint::*c) {
    std::vector<double> values;
    for (const ChartMarker& marker : markers) {
        values.push_back(marker.at.*c);
    }
    return values;
}

void FitAxes(ComparisonChart& chart, std::string xTitle, std::string yTitle, bool xIncludesZero) {
    chart.x = FitAxis(std::move(xTitle), Coordinates(chart.markers, &ChartPoint::x), xIncludesZero);
    chart.y = FitAxis(std::move(yTitle), Coordinates(chart.markers, &ChartPoint::y), true);
}

LoadLine LoadLineOf(const DiodeSource& seen, const SolvedProblem& problem) {
    return {SourceValue(seen.voltage, problem), SourceValue(seen.resistance, problem)};
}

// "Load line I = (VS − V) / R", or "Thevenin load line …" behind an equivalent.
std::string LoadLineName(const DiodeSource& seen) {
    return std::string(seen.IsEquivalent() ? "Thevenin load line" : "Load line") + " I = (" +
           std::string(seen.voltage.name) + " − V) / " + std::string(seen.resistance.name);
}

// A forward-biased diode.
ComparisonChart ForwardChart(const CircuitDefinition& circuit, const SolvedProblem& problem,
                             ChartRange range) {
    const SheetEntry& current = DiodeCurrentResult(circuit).sheet;
    const RecordField VD = DiodeVoltageResult(circuit).sheet.field;
    const double RDyn = CompleteModelValue(circuit, problem).value;
    const DiodeSource& seen = circuit.diodeSees.value();
    const LoadLine line = LoadLineOf(seen, problem);
    ComparisonChart chart;
    chart.title = "Diode characteristics and the circuit's load line";
    if (seen.IsEquivalent()) {
        // The source and the network as the diode sees them.
        chart.title += ", " + std::string(seen.voltage.name) + " = " + ResultToText(line.VS) +
                       " V, " + std::string(seen.resistance.name) + " = " + ResultToText(line.R) +
                       " Ω";
    }
    for (int model : kModels) {
        std::string name = ModelCaption(model);
        // Where the complete model's steps only approximate, their values do not lie on the
        // characteristic; the exact solution is where the two lines meet.
        const bool exact = model == kModelComplete && HasExactCompleteModel(circuit);
        const TCircuitValues solved =
            exact ? SolveExactly(circuit, problem) : SolveUnder(circuit, problem, model);
        if (exact) {
            name += " (exact)";
        }
        const ChartPoint at{solved.*VD, InBoxUnit(current, solved.*current.field)};
        if (at.y < 0) {
            AddOffPoints(problem, model, name, at, line.VS, current.unit, chart.markers);
        } else {
            chart.markers.push_back(OperatingPoint(problem, model, name, at, current.unit));
        }
    }
    MergeCoincidentLabels(chart.markers);
    if (range == ChartRange::WholeLoadLine) {
        AddIntercepts(line, current.scale, seen, chart.markers);
    }
    FitAxes(chart, "Diode voltage VD (V)", "Diode current ID (" + std::string(current.unit) + ")",
            true);

    for (int model : kModels) {
        const double VF = ForwardVoltage(model, problem.diode);
        std::string name = ModelCaption(model) + " model (VF = " + ValueToText(VF) + " V";
        name += model == kModelComplete ? ", " + CompleteValueText(circuit, problem) + ")" : ")";
        chart.series.push_back({name + InForce(problem, model), SeriesRole::Characteristic, model,
                                model == problem.model,
                                ForwardCharacteristic(VF, model == kModelComplete ? RDyn : 0,
                                                      current.scale, chart.x, chart.y)});
    }
    chart.series.push_back({LoadLineName(seen), SeriesRole::LoadLine, 0, false,
                            LoadLinePoints(line, current.scale, chart.x, chart.y)});
    return chart;
}

// A reverse-biased diode, with its voltage and current counted in the reverse direction as the
// solver gives them.
ComparisonChart ReverseChart(const CircuitDefinition& circuit, const SolvedProblem& problem,
                             ChartRange range) {
    const RecordField VD = DiodeVoltageResult(circuit).sheet.field;
    const RecordField ID = DiodeCurrentResult(circuit).sheet.field;
    const DiodeSource& seen = circuit.diodeSees.value();
    ComparisonChart chart;
    chart.title = "The reverse side: characteristics and the circuit's load line";
    for (int model : kModels) {
        const TCircuitValues solved = SolveUnder(circuit, problem, model);
        chart.markers.push_back(
            OperatingPoint(problem, model, ModelCaption(model),
                           {solved.*VD, Mul(solved.*ID, kMicroAmperesPerAmpere)}, "µA"));
    }
    MergeCoincidentLabels(chart.markers);
    const LoadLine line = LoadLineOf(seen, problem);
    const bool whole = range == ChartRange::WholeLoadLine;
    if (whole) {
        AddIntercepts(line, kMicroAmperesPerAmpere, seen, chart.markers);
    }
    FitAxes(chart, "Reverse voltage VD (V)", "Reverse current ID (µA)", whole);

    for (int model : kModels) {
        const bool complete = model == kModelComplete;
        const double I = complete ? CompleteModelValue(circuit, problem).value : 0;
        const std::string name =
            ModelCaption(model) + (complete ? " model (" + CompleteValueText(circuit, problem) + ")"
                                            : " model (no current)");
        chart.series.push_back({name + InForce(problem, model),
                                SeriesRole::Characteristic,
                                model,
                                model == problem.model,
                                {{chart.x.min, I}, {chart.x.max, I}}});
    }
    chart.series.push_back({LoadLineName(seen), SeriesRole::LoadLine, 0, false,
                            LoadLinePoints(line, kMicroAmperesPerAmpere, chart.x, chart.y)});
    return chart;
}

// The lamp voltage over the chart's source range: VL while the zener diode regulates, from the
// source voltage where regulation is lost down the lamp's share of VS with R, the lamp being the
// resistance VL / IL.
std::vector<ChartPoint> LampVoltage(const TCircuitValues& v, double lost, const ChartAxis& x) {
    const auto unregulated = [&](double VS) {
        return Div(Mul(VS, v.rVL), Add(v.rVL, Mul(v.rIL, v.rR1)));
    };
    std::vector<ChartPoint> points;
    if (x.min < lost) {
        points.push_back({x.min, unregulated(x.min)});
        points.push_back({lost, v.rVL});
    } else {
        points.push_back({x.min, v.rVL});
    }
    points.push_back({x.max, v.rVL});
    return points;
}

// The zener regulator: every current is a straight line in VS, so its two ends make the line.
ComparisonChart ZenerChart(const CircuitDefinition& circuit, const SolvedProblem& problem) {
    const TCircuitValues v = SolveUnder(circuit, problem, problem.model);
    const std::string VS1 = WithSubscript("VS1", '1');
    const std::string VS2 = WithSubscript("VS2", '2');
    ComparisonChart chart;
    chart.title =
        "The currents from " + VS1 + " to " + VS2 + " for R = " + ResultToText(v.rR1) + " Ω";
    chart.markers.push_back(
        {"Zener power at " + VS2,
         "PZ = " + ResultToText(v.rPZ) + " W (IZ = " + ResultToText(v.rIZ2) + " A at " + VS2 + ")",
         0,
         false,
         {v.rVS2, v.rIZ2},
         MarkerKind::ZenerPower});
    const std::array<double, 2> sources = {v.rVS1, v.rVS2};
    chart.x = FitAxis("Source voltage VS (V)", sources, false);
    const std::array<double, 5> currents = {v.rIT1, v.rIT2, v.rIZ1, v.rIZ2, v.rIL};
    chart.y = FitAxis("Current (A)", currents, true);
    chart.series = {
        {"Total current IT = (VS − VL) / R",
         SeriesRole::Current,
         0,
         false,
         {{v.rVS1, v.rIT1}, {v.rVS2, v.rIT2}}},
        {"Zener current IZ = IT − IL",
         SeriesRole::Current,
         0,
         false,
         {{v.rVS1, v.rIZ1}, {v.rVS2, v.rIZ2}}},
        {"Lamp current IL", SeriesRole::Current, 0, false, {{v.rVS1, v.rIL}, {v.rVS2, v.rIL}}},
    };
    // Below VL + IL × R the resistor cannot pass the lamp's current: the zener current is gone.
    const double lost = Add(v.rVL, Mul(v.rIL, v.rR1));
    const std::array<double, 1> lamp = {v.rVL};
    chart.lampAxis = FitAxis("Lamp voltage VL (V)", lamp, true);
    chart.hasLampAxis = true;
    chart.series.push_back({"Lamp voltage VL (right-hand axis)", SeriesRole::LampVoltage, 0, false,
                            LampVoltage(v, lost, chart.x)});
    if (lost >= chart.x.min && lost <= chart.x.max) {
        chart.series.push_back({"Regulation lost below VS = " + ResultToText(lost) + " V",
                                SeriesRole::RegulationLost,
                                0,
                                false,
                                {{lost, chart.y.min}, {lost, chart.y.max}}});
    }
    return chart;
}

}  // namespace

ComparisonChart ChartModels(const CircuitDefinition& circuit, const SolvedProblem& problem,
                            ChartRange range) {
    switch (circuit.comparison) {
        case ModelComparison::None:
            return {};
        case ModelComparison::ForwardDiode:
            return ForwardChart(circuit, problem, range);
        case ModelComparison::ReverseDiode:
            return ReverseChart(circuit, problem, range);
        case ModelComparison::ZenerRegulation:
            break;
    }
    return ZenerChart(circuit, problem);
}

ComparisonChart ChartModels(const SolvedProblem& problem, ChartRange range) {
    return ChartModels(ComparedCircuit(problem), problem, range);
}

bool HasLoadLine(const ComparisonChart& chart) {
    return std::any_of(chart.series.begin(), chart.series.end(), [](const ChartSeries& series) {
        return series.role == SeriesRole::LoadLine;
    });
}

}  // namespace circuits
