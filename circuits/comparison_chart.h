#pragma once
// The data of the comparison chart, as the circuit's definition declares it. A diode circuit:
// the I–V characteristic of each diode model (ideal, practical with VF, complete with VF and
// RDyn, or the reverse current of a blocking diode), the load line of the source the diode sees
// (I = (VS − V) / R; the Thevenin line behind a network, circuit 2) and each model's operating
// point, where its characteristic meets the load line. The zener regulator (circuit 4): the
// total, zener and lamp currents over the source range from VS1 to VS2 for the designed R, and
// the zener power at VS2. Voltages are in volts; currents in the unit of the current axis (the
// diode current's box unit forward, µA for a reverse current, A for the zener circuit).

#include <string>
#include <vector>

#include "circuits/chart_axis.h"
#include "circuits/compared_problem.h"

namespace circuits {

struct ChartPoint {
    double x = 0;
    double y = 0;
};

// The zener chart draws its lamp voltage against the right-hand axis, and the source voltage where
// regulation is lost as a vertical line.
enum class SeriesRole { Characteristic, LoadLine, Current, LampVoltage, RegulationLost };

struct ChartSeries {
    std::string name;  // its legend entry
    SeriesRole role = SeriesRole::Characteristic;
    int model = 0;  // the model of a characteristic; 0 for any other line
    bool inForce = false;
    std::vector<ChartPoint> points;  // a polyline inside the axes' ranges (LampVoltage: x and
                                     // the right-hand axis)
};

enum class MarkerKind {
    OperatingPoint,  // where a model's characteristic meets the load line
    OffPoint,        // where a diode that is off really is: on the voltage axis, no current
    FormulaPoint,    // where the model's formula puts a diode that is off: not physical
    Intercept,       // an end of the whole load line: (VS, 0) or (0, VS / R)
    ZenerPower,      // the zener diode's power at VS2
};

struct ChartMarker {
    std::string name;   // its legend entry
    std::string label;  // the text beside it, with its values
    int model = 0;      // 0 for a marker of no model
    bool inForce = false;
    ChartPoint at;
    MarkerKind kind = MarkerKind::OperatingPoint;
};

struct ComparisonChart {
    std::string title;
    ChartAxis x;
    ChartAxis y;
    std::vector<ChartSeries> series;
    std::vector<ChartMarker> markers;
    ChartAxis lampAxis;  // the zener chart: the right-hand axis of the lamp voltage
    bool hasLampAxis = false;
};

// How much of the load line the chart shows: around the operating points, or the whole line
// between its intercepts on both axes.
enum class ChartRange { AroundThePoints, WholeLoadLine };

// An empty chart for a circuit without a comparison. The zener chart has no load line: both
// ranges give the same chart.
ComparisonChart ChartModels(const CircuitDefinition& circuit, const SolvedProblem& problem,
                            ChartRange range = ChartRange::AroundThePoints);
// The same for the problem's circuit by its number.
ComparisonChart ChartModels(const SolvedProblem& problem,
                            ChartRange range = ChartRange::AroundThePoints);

// Whether the chart has a load line that the whole range can widen to.
bool HasLoadLine(const ComparisonChart& chart);

}  // namespace circuits
