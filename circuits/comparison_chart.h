#pragma once
// The data of the comparison chart. Circuits 1 to 3: the I–V characteristic of each diode model
// (ideal, practical with VF, complete with VF and RDyn, or the reverse current in circuit 3), the
// circuit's load line (I = (VS − V) / R; the Thevenin line in circuit 2) and each model's
// operating point, where its characteristic meets the load line. Circuit 4: the total, zener and
// lamp currents over the source range from VS1 to VS2 for the designed R, and the zener power at
// VS2. Voltages are in volts; currents in the unit of the current axis (mA for circuits 1 and 2,
// µA for the reverse current of circuit 3, A for circuit 4).

#include <string>
#include <vector>

#include "circuits/chart_axis.h"
#include "circuits/compared_problem.h"

namespace circuits {

struct ChartPoint {
    double x = 0;
    double y = 0;
};

enum class SeriesRole { Characteristic, LoadLine, Current };

struct ChartSeries {
    std::string name;  // its legend entry
    SeriesRole role = SeriesRole::Characteristic;
    int model = 0;  // the model of a characteristic; 0 for any other line
    bool inForce = false;
    std::vector<ChartPoint> points;  // a polyline inside the axes' ranges
};

// An operating point, or circuit 4's zener power at VS2.
struct ChartMarker {
    std::string name;   // its legend entry
    std::string label;  // the text beside it, with its values
    int model = 0;      // 0 for circuit 4's marker
    bool inForce = false;
    ChartPoint at;
};

struct ComparisonChart {
    std::string title;
    ChartAxis x;
    ChartAxis y;
    std::vector<ChartSeries> series;
    std::vector<ChartMarker> markers;
};

// Only for a circuit with HasModelComparison.
ComparisonChart ChartModels(const SolvedProblem& problem);

}  // namespace circuits
