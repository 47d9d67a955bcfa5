/*
 * Checks the chart data that ChartModels builds and the axes that FitAxis fits, comparing numbers
 * and labels instead of a drawn picture. One parameterized fixture builds the chart of each
 * problem in DiodeCases and holds its points and lines against values from the solver, the exact
 * solution of circuit 2 and the load line's formula. Distances are measured in a frame of 0 to 1
 * per axis, so one tolerance serves volts and currents alike. Further tests cover labels, the
 * zener chart of circuit 4, axis steps, and the faults that infinite or undefined values raise.
 */
#include "circuits/comparison_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <set>
#include <string>

#include "circuits/arithmetic.h"
#include "circuits/chart_axis.h"
#include "circuits/number_text.h"
#include "circuits/solver.h"
#include "circuits/tests/compared_problems.h"
#include "circuits/tests/thevenin_oracle.h"

namespace {

using circuits::ChartAxis;
using circuits::ChartMarker;
using circuits::ChartPoint;
using circuits::ChartRange;
using circuits::ChartSeries;
using circuits::ComparisonChart;
using circuits::MarkerKind;
using circuits::SeriesRole;
using circuits::SolvedProblem;

// Largest distance that still counts as on a line, as a fraction of the frame. Checks on raw axis
// values multiply it by the span: 2e-8 V on an axis 20 V wide.
constexpr double kOnLine = 1e-9;

// A point in the chart's own frame: each axis from 0 to 1, so that "on the line" means the same
// for volts and for microamperes.
ChartPoint InFrame(const ComparisonChart& chart, ChartPoint p) {
    // Needs max above min on both axes. Nothing is clamped, so a point outside the chart gives a
    // number below 0 or above 1.
    return {(p.x - chart.x.min) / (chart.x.max - chart.x.min),
            (p.y - chart.y.min) / (chart.y.max - chart.y.min)};
}

// Measures to the foot of p's projection onto the line through a and b, where t runs from 0 at a
// to 1 at b. Clamping t keeps the foot on the segment: for a = (0, 0), b = (1, 0) and p = (2, 0),
// t falls from 2 to 1 and the distance is 1 instead of 0.
double DistanceToSegment(ChartPoint p, ChartPoint a, ChartPoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // A segment whose ends coincide has no direction and would divide 0 by 0; t = 0 then measures
    // the distance to a.
    const double t =
        length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Relative to the chart's frame: the distance from the point to the nearest segment.
double DistanceToPolyline(const ComparisonChart& chart, ChartPoint p, const ChartSeries& line) {
    const ChartPoint q = InFrame(chart, p);
    // A line with fewer than two points has no segment, so the result stays infinite and a check
    // against kOnLine fails.
    double best = INFINITY;
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        best = std::min(best, DistanceToSegment(q, InFrame(chart, line.points[i - 1]),
                                                InFrame(chart, line.points[i])));
    }
    return best;
}

// Needs role and model together, since a model number alone does not tell the kind of series. The
// result refers into chart.series, so the chart must outlive it.
const ChartSeries& Characteristic(const ComparisonChart& chart, int model) {
    const auto it = std::find_if(chart.series.begin(), chart.series.end(), [&](const auto& s) {
        return s.role == SeriesRole::Characteristic && s.model == model;
    });
    EXPECT_NE(it, chart.series.end()) << "model " << model;
    return *it;
}

const ChartSeries& LoadLine(const ComparisonChart& chart) {
    const auto it = std::find_if(chart.series.begin(), chart.series.end(),
                                 [](const auto& s) { return s.role == SeriesRole::LoadLine; });
    EXPECT_NE(it, chart.series.end());
    return *it;
}

// Where the solver (or, for circuit 2's complete model, the exact solution) puts the model's
// operating point, in volts and the axis' current unit.
ChartPoint ExpectedOperatingPoint(const SolvedProblem& p, int model) {
    // The solver's currents are in amperes, while the chart shows microamperes for circuit 3 and
    // milliamperes for the other diode circuits.
    const double scale = p.circuit == 3 ? 1e6 : 1e3;
    // The chart puts this point at the exact solution, as its label says, so CalcCircuit's result
    // would be the wrong expectation here.
    if (p.circuit == 2 && model == circuits::kModelComplete) {
        const auto exact = circuits::SolveCircuit2Exact(p.values.rVS, p.values.rR1, p.values.rR2,
                                                        circuits::ForwardVoltage(model, p.diode),
                                                        ExpectedCompleteValue(p));
        return {exact.VD, exact.ID * scale};
    }
    circuits::TCircuitValues v = p.values;
    (p.circuit == 3 ? v.rIRev : v.rRDyn) = ExpectedCompleteValue(p);
    // The complete model's value must be in the record before this call: a problem under another
    // model may carry 0 there instead of the typical 8.2 ohm or 1.5 µA.
    circuits::CalcCircuit(p.circuit, model, p.diode, v);
    return {v.rVD, v.rID * scale};
}

// Builds the chart anew for each test, with ChartModels' default range. The parameter is already
// set when the fixture is constructed, so the member initializer can read it.
class DiodeChart : public testing::TestWithParam<ComparedCase> {
  protected:
    const SolvedProblem& problem() const { return GetParam().problem; }
    ComparisonChart chart = circuits::ChartModels(GetParam().problem);
};

// The voltage the diode sees: VS, or VTh in circuit 2.
double SourceSeen(const SolvedProblem& p) {
    const auto& v = p.values;
    return p.circuit == 2 ? v.rVS * v.rR2 / (v.rR1 + v.rR2) : v.rVS;
}

// Each model has one point where the diode really is: where its characteristic meets the load
// line, or, where the formula drives the current backwards, the diode off on the voltage axis.
TEST_P(DiodeChart, EachModelsPointIsWhereTheDiodeReallyIs) {
    // Counts operating points and off points but not formula points, so the total must come to one
    // real point for each of the three models.
    int real = 0;
    for (const ChartMarker& marker : chart.markers) {
        SCOPED_TRACE(marker.name);
        const ChartPoint formula = ExpectedOperatingPoint(problem(), marker.model);
        // A negative forward current means that the diode is off: 0.5 V with VF = 0.7 V and 100
        // ohm gives -2 mA. Circuit 3 is left out because its diode is reverse biased, so its
        // points are expected to be operating points.
        const bool off = problem().circuit != 3 && formula.y < 0;
        switch (marker.kind) {
            case MarkerKind::OperatingPoint:
                ++real;
                EXPECT_FALSE(off);
                EXPECT_DOUBLE_EQ(marker.at.x, formula.x);
                EXPECT_DOUBLE_EQ(marker.at.y, formula.y);
                EXPECT_LE(DistanceToPolyline(chart, marker.at, Characteristic(chart, marker.model)),
                          kOnLine);
                EXPECT_EQ(marker.inForce, marker.model == problem().model);
                break;
            case MarkerKind::OffPoint:
                ++real;
                EXPECT_TRUE(off);
                EXPECT_EQ(marker.at.y, 0);
                // With no current there is no drop across the resistance, so the diode takes the
                // whole source voltage.
                EXPECT_NEAR(marker.at.x, SourceSeen(problem()), 1e-12 * SourceSeen(problem()));
                EXPECT_LE(DistanceToPolyline(chart, marker.at, Characteristic(chart, marker.model)),
                          kOnLine);
                EXPECT_EQ(marker.inForce, marker.model == problem().model);
                break;
            // An extra point beside the off point: it shows where the formula lands and is not in
            // force even when its model is.
            case MarkerKind::FormulaPoint:
                EXPECT_TRUE(off);
                EXPECT_DOUBLE_EQ(marker.at.x, formula.x);
                EXPECT_DOUBLE_EQ(marker.at.y, formula.y);
                EXPECT_FALSE(marker.inForce);
                EXPECT_NE(marker.label.find("formula's point, not physical: the diode is off"),
                          std::string::npos)
                    << marker.label;
                break;
            default:
                ADD_FAILURE() << "no such marker around the points";
        }
        // Holds for the formula point as well: at 0.7 V the load line of 0.5 V and 100 ohm reads
        // (0.5 - 0.7) / 100 A = -2 mA.
        EXPECT_LE(DistanceToPolyline(chart, marker.at, LoadLine(chart)), kOnLine);
    }
    EXPECT_EQ(real, 3);
}

// The characteristic is the model's for a real diode and nothing else: no current below VF,
// then V = VF + I RDyn (forward side), or a constant reverse current (circuit 3); never a
// negative current.
TEST_P(DiodeChart, CharacteristicsFollowTheirModels) {
    const double scale = problem().circuit == 3 ? 1e6 : 1e3;
    for (int model : circuits::kModels) {
        SCOPED_TRACE(model);
        const ChartSeries& line = Characteristic(chart, model);
        const bool complete = model == circuits::kModelComplete;
        for (const ChartPoint& p : line.points) {
            EXPECT_GE(p.y, 0) << p.x;
            if (problem().circuit == 3) {
                // The complete value is already in microamperes, the unit of this axis, so it
                // takes no scale.
                EXPECT_DOUBLE_EQ(p.y, complete ? ExpectedCompleteValue(problem()) : 0);
                continue;
            }
            const double VF = circuits::ForwardVoltage(model, problem().diode);
            const double RDyn = complete ? ExpectedCompleteValue(problem()) : 0;
            const bool off = p.y == 0 && p.x <= VF;
            const double span = chart.x.max - chart.x.min;
            // On the rising part the current is scaled back to amperes before it meets RDyn: 9.224
            // mA through 8.2 ohm adds 0.076 V to 0.7 V. With RDyn = 0 the line stands upright at
            // VF.
            EXPECT_TRUE(off || std::fabs(p.x - (VF + p.y / scale * RDyn)) <= kOnLine * span)
                << p.x << ", " << p.y;
        }
    }
}

// "Whole load line": the chart widens to both ends of the load line, each marked and named.
TEST_P(DiodeChart, WholeLoadLineShowsBothIntercepts) {
    const ComparisonChart whole = circuits::ChartModels(problem(), ChartRange::WholeLoadLine);
    const auto& v = problem().values;
    const double scale = problem().circuit == 3 ? 1e6 : 1e3;
    const double R = problem().circuit == 2 ? v.rR1 * v.rR2 / (v.rR1 + v.rR2) : v.rR1;
    const std::string source = problem().circuit == 2 ? "VTh" : "VS";
    const std::string resistance = problem().circuit == 2 ? "RTh" : "R";
    // The order counts, since the markers are compared by index: first the voltage at zero
    // current, then the current at zero voltage. For 10 V and 1000 ohm these are 10 V and 10 mA.
    const std::vector<std::pair<ChartPoint, std::string>> expected = {
        {{SourceSeen(problem()), 0}, "(" + source + ", 0)"},
        {{0, SourceSeen(problem()) / R * scale}, "(0, " + source + " / " + resistance + ")"}};
    std::vector<std::pair<ChartPoint, std::string>> intercepts;
    for (const ChartMarker& marker : whole.markers) {
        if (marker.kind == MarkerKind::Intercept) {
            intercepts.push_back({marker.at, marker.label});
        }
        EXPECT_GE(marker.at.x, whole.x.min) << marker.name;
        EXPECT_LE(marker.at.x, whole.x.max) << marker.name;
        EXPECT_GE(marker.at.y, whole.y.min) << marker.name;
        EXPECT_LE(marker.at.y, whole.y.max) << marker.name;
    }
    ASSERT_EQ(intercepts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(intercepts[i].second, expected[i].second);
        // The tolerance is relative, so a coordinate expected at 0 has to be exactly 0.
        EXPECT_NEAR(intercepts[i].first.x, expected[i].first.x, 1e-12 * expected[i].first.x);
        EXPECT_NEAR(intercepts[i].first.y, expected[i].first.y, 1e-12 * expected[i].first.y);
        EXPECT_LE(DistanceToPolyline(whole, intercepts[i].first, LoadLine(whole)), kOnLine);
    }
    EXPECT_TRUE(circuits::HasLoadLine(whole));
    // Around the points the intercepts are not marked.
    for (const ChartMarker& marker : chart.markers) {
        EXPECT_NE(marker.kind, MarkerKind::Intercept) << marker.name;
    }
}

// The load line is the circuit's: I = (VS − V) / R, for circuit 2 as seen from the diode.
TEST_P(DiodeChart, LoadLineIsTheCircuits) {
    const auto& v = problem().values;
    const double scale = problem().circuit == 3 ? 1e6 : 1e3;
    double VS = v.rVS;
    double R = v.rR1;
    if (problem().circuit == 2) {
        VS = v.rVS * v.rR2 / (v.rR1 + v.rR2);
        R = v.rR1 * v.rR2 / (v.rR1 + v.rR2);
    }
    const ChartSeries& line = LoadLine(chart);
    // An empty line would pass the loop below without a single check.
    ASSERT_GE(line.points.size(), 2U);
    for (const ChartPoint& p : line.points) {
        // Also holds at negative voltages: for 1 V and 1000000 ohm, a point at -1 V has to read (1
        // + 1) / 1000000 A = 2 µA.
        const double expected = (VS - p.x) / R * scale;
        EXPECT_NEAR(p.y, expected, kOnLine * (chart.y.max - chart.y.min)) << p.x;
    }
}

TEST_P(DiodeChart, AxesHoldTheOperatingPointsWithAMarginAndEveryLine) {
    const double xSpan = chart.x.max - chart.x.min;
    const double ySpan = chart.y.max - chart.y.min;
    for (const ChartMarker& marker : chart.markers) {
        // Markers must keep a twentieth of the span from every edge; the lines below may run right
        // up to the edges and get rounding room only.
        const ChartPoint q = InFrame(chart, marker.at);
        EXPECT_GE(q.x, 0.05) << marker.name;
        EXPECT_LE(q.x, 0.95) << marker.name;
        EXPECT_GE(q.y, 0.05) << marker.name;
        EXPECT_LE(q.y, 0.95) << marker.name;
    }
    for (const ChartSeries& series : chart.series) {
        for (const ChartPoint& p : series.points) {
            EXPECT_GE(p.x, chart.x.min - kOnLine * xSpan) << series.name;
            EXPECT_LE(p.x, chart.x.max + kOnLine * xSpan) << series.name;
            EXPECT_GE(p.y, chart.y.min - kOnLine * ySpan) << series.name;
            EXPECT_LE(p.y, chart.y.max + kOnLine * ySpan) << series.name;
        }
    }
    const std::string current = problem().circuit == 3 ? "(µA)" : "(mA)";
    EXPECT_NE(chart.x.title.find("VD (V)"), std::string::npos) << chart.x.title;
    EXPECT_NE(chart.y.title.find("ID " + current), std::string::npos) << chart.y.title;
}

TEST_P(DiodeChart, EverySeriesHasItsOwnLegendEntryAndTheModelInForceIsMarked) {
    std::set<std::string> names;
    for (const ChartSeries& series : chart.series) {
        EXPECT_FALSE(series.name.empty());
        names.insert(series.name);
        const bool marked = series.name.find("(in force)") != std::string::npos;
        EXPECT_EQ(marked, series.model == problem().model) << series.name;
        EXPECT_EQ(series.inForce, series.model == problem().model) << series.name;
    }
    for (const ChartMarker& marker : chart.markers) {
        names.insert(marker.name);
    }
    // A set drops duplicates, so the sizes match only if no two series or markers, nor one of
    // each, share a name.
    EXPECT_EQ(names.size(), chart.series.size() + chart.markers.size());
    EXPECT_EQ(chart.series.size(), 4U);
    for (const ChartMarker& marker : chart.markers) {
        // The formula point of the model in force stays unmarked, so that only its real point
        // carries the flag.
        EXPECT_EQ(marker.inForce,
                  marker.model == problem().model && marker.kind != MarkerKind::FormulaPoint)
            << marker.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Problems, DiodeChart, testing::ValuesIn(DiodeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComparisonChart, LabelsGiveTheValuesAndCoincidingPointsShareOne) {
    const auto forward = circuits::ChartModels(Problem(1, 2, "Si", 10, 1000));
    EXPECT_EQ(forward.markers[0].label, "Ideal: 0.000 V, 10.000 mA");
    EXPECT_EQ(forward.markers[1].label, "Practical: 0.700 V, 9.300 mA");
    // 9.3 / 1008.2 A; VD = 0.7 + 8.2 ID.
    EXPECT_EQ(forward.markers[2].label, "Complete: 0.776 V, 9.224 mA");
    // The diode sees 7 × 75 / 118 = 4.449 V behind 43 × 75 / 118 = 27.33 ohm, so ID = 3.749 /
    // 42.33 A = 88.569 mA and VD = 0.7 + 15 × ID = 2.029 V.
    const auto exact = circuits::ChartModels(Problem(2, 3, "Si", 7, 43, 75, 15));
    EXPECT_EQ(exact.markers[2].label, "Complete (exact): 2.029 V, 88.569 mA");
    const auto reverse = circuits::ChartModels(Problem(3, 3, "Si", 10, 1000, 0, 0, 1.5));
    // Both models land on the same point. The first label names both, and the second marker stays
    // in the list with an empty label, so the indexes do not shift.
    EXPECT_EQ(reverse.markers[0].label, "Ideal and practical: 10.000 V, 0.000 µA");
    EXPECT_EQ(reverse.markers[1].label, "");
    EXPECT_EQ(reverse.markers[2].label, "Complete: 9.998 V, 1.500 µA");
    // 0.5 V and 100 Ω: the practical and the complete diode are off at (0.5 V, 0 mA), which the
    // formulas put at 0.7 V and below zero current.
    const auto off = circuits::ChartModels(Problem(1, 2, "Si", 0.5, 100));
    // One ideal point, then an off point and a formula point for each of the other two models.
    ASSERT_EQ(off.markers.size(), 5U);
    EXPECT_EQ(off.markers[0].label, "Ideal: 0.000 V, 5.000 mA");
    EXPECT_EQ(off.markers[1].label, "Off: 0.500 V, 0 mA");
    EXPECT_TRUE(off.markers[1].inForce);
    EXPECT_EQ(off.markers[2].label,
              "Practical: 0.700 V, -2.000 mA, formula's point, not physical: the diode is off");
    EXPECT_FALSE(off.markers[2].inForce);
    // The complete model's off point coincides with the practical one's, whose label stands for
    // both.
    EXPECT_EQ(off.markers[3].label, "");
    EXPECT_EQ(off.markers[3].kind, MarkerKind::OffPoint);
    EXPECT_EQ(off.markers[4].kind, MarkerKind::FormulaPoint);
}

TEST(ComparisonChart, ZenerCurrentsOverTheSourceRange) {
    // The model plays no part in circuit 4.
    SolvedProblem p = ZenerProblem(23, 71, 17, 2.7, 1.3);
    p.model = circuits::kModelComplete;
    // Solves a copy to get the expected currents. The problem handed to the chart holds no
    // results, so ChartModels has to work them out itself.
    circuits::TCircuitValues v = p.values;
    circuits::CalcCircuit(4, 2, "", v);
    const auto chart = circuits::ChartModels(p);
    ASSERT_EQ(chart.series.size(), 5U);
    // Start and end of the total, zener and lamp currents. By hand, the total runs from 4 A at 23
    // V to (71 - 17) / 1.5 = 36 A at 71 V; the lamp keeps 2.7 A, so the zener current grows from
    // 1.3 A to 33.3 A.
    const std::vector<std::pair<double, double>> ends = {
        {v.rIT1, v.rIT2}, {v.rIZ1, v.rIZ2}, {v.rIL, v.rIL}};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        SCOPED_TRACE(chart.series[i].name);
        ASSERT_EQ(chart.series[i].points.size(), 2U);
        EXPECT_EQ(chart.series[i].points[0].x, 23);
        EXPECT_EQ(chart.series[i].points[1].x, 71);
        EXPECT_EQ(chart.series[i].points[0].y, ends[i].first);
        EXPECT_EQ(chart.series[i].points[1].y, ends[i].second);
    }
    // Along the range the zener current is what the lamp leaves of the total.
    EXPECT_NEAR(v.rIT1 - v.rIL, v.rIZ1, 1e-12);
    ASSERT_EQ(chart.markers.size(), 1U);
    EXPECT_EQ(chart.markers[0].at.x, 71);
    EXPECT_EQ(chart.markers[0].at.y, v.rIZ2);
    EXPECT_NE(chart.markers[0].label.find("PZ = " + circuits::ResultToText(v.rPZ) + " W"),
              std::string::npos)
        << chart.markers[0].label;
    EXPECT_LT(chart.x.min, 23);
    EXPECT_GT(chart.x.max, 71);
    EXPECT_LE(chart.y.min, 0);
    EXPECT_GT(chart.y.max, v.rIT2);
    EXPECT_EQ(chart.x.title, "Source voltage VS (V)");
    EXPECT_EQ(chart.y.title, "Current (A)");
    // R = 6 / 4 = 1.5 Ω: regulation is lost below VL + IL × R = 17 + 2.7 × 1.5 = 21.05 V, inside
    // the chart; from there up the lamp voltage stays at VL.
    EXPECT_EQ(chart.series[3].role, SeriesRole::LampVoltage);
    EXPECT_EQ(chart.series[3].points.back().y, 17);
    EXPECT_NEAR(chart.series[3].points[1].x, 21.05, 1e-12);
    EXPECT_EQ(chart.series[4].role, SeriesRole::RegulationLost);
    EXPECT_NEAR(chart.series[4].points[0].x, 21.05, 1e-12);
    EXPECT_TRUE(chart.hasLampAxis);
    EXPECT_FALSE(circuits::HasLoadLine(chart));
}

// A small zener current at VS1 leaves VS1 just above the voltage where regulation is lost: the
// chart shows it as a vertical line, and the lamp voltage falls below it.
TEST(ComparisonChart, ZenerChartShowsWhereRegulationIsLost) {
    const auto chart = circuits::ChartModels(ZenerProblem(20, 40, 10, 1, 0.05));
    // R = (20 − 10) / 1.05; below VL + IL × R the resistor cannot feed the lamp.
    const double R = 10 / 1.05;
    // About 19.52 V, just under the 20 V at which the source range begins, so the bend is still on
    // the chart.
    const double lost = 10 + 1 * R;
    const auto line = std::find_if(chart.series.begin(), chart.series.end(), [](const auto& s) {
        return s.role == SeriesRole::RegulationLost;
    });
    ASSERT_NE(line, chart.series.end());
    ASSERT_EQ(line->points.size(), 2U);
    for (const ChartPoint& point : line->points) {
        EXPECT_NEAR(point.x, lost, 1e-12 * lost);
    }
    EXPECT_EQ(line->points[0].y, chart.y.min);
    EXPECT_EQ(line->points[1].y, chart.y.max);
    EXPECT_NE(line->name.find(circuits::ResultToText(lost) + " V"), std::string::npos)
        << line->name;
    const auto lamp = std::find_if(chart.series.begin(), chart.series.end(),
                                   [](const auto& s) { return s.role == SeriesRole::LampVoltage; });
    ASSERT_NE(lamp, chart.series.end());
    ASSERT_EQ(lamp->points.size(), 3U);
    // Unregulated, the lamp (10 V / 1 A = 10 Ω) takes its share of VS with R.
    const double start = chart.x.min;
    // The two pieces meet at the bend: 19.52 V × 10 / (10 + 9.52) gives the 10 V that the
    // regulated part holds.
    EXPECT_NEAR(lamp->points[0].y, start * 10 / (10 + R), 1e-12 * start);
    EXPECT_NEAR(lamp->points[1].x, lost, 1e-12 * lost);
    EXPECT_EQ(lamp->points[1].y, 10);
    EXPECT_EQ(lamp->points[2].y, 10);
    EXPECT_GE(chart.lampAxis.max, 10);
}

struct AxisCase {
    const char* name;
    std::vector<double> values;
    bool includeZero;
    double step;  // the round step expected between ticks
    int decimals;
};

class FitAxis : public testing::TestWithParam<AxisCase> {};

TEST_P(FitAxis, RoundTicksAroundTheValuesWithAMargin) {
    const AxisCase& c = GetParam();
    const ChartAxis axis = circuits::FitAxis("t", c.values, c.includeZero);
    const double span = axis.max - axis.min;
    EXPECT_EQ(axis.step, c.step);
    EXPECT_NEAR(span / (axis.ticks - 1), c.step, c.step * 1e-9);
    EXPECT_EQ(axis.decimals, c.decimals);
    // std::remainder measures to the nearest multiple of the step, so a minimum that lies a
    // rounding error below a multiple gives nearly 0 and not nearly a whole step.
    EXPECT_NEAR(std::remainder(axis.min, c.step), 0, c.step * 1e-9);
    std::vector<double> shown = c.values;
    if (c.includeZero) {
        shown.push_back(0);
    }
    for (double value : shown) {
        EXPECT_GT(value, axis.min + 0.05 * span) << value;
        EXPECT_LT(value, axis.max - 0.05 * span) << value;
    }
    EXPECT_GE(axis.ticks, 4);
    EXPECT_LE(axis.ticks, 12);
}

// OneValue and AllZero have no spread of their own and still need an axis with a span;
// ReverseVoltages spreads over only 0.0015 V and still has to get round ticks.
INSTANTIATE_TEST_SUITE_P(
    Ranges, FitAxis,
    testing::Values(AxisCase{"ForwardVoltages", {0, 0.7, 0.776}, true, 0.2, 1},
                    AxisCase{"ReverseVoltages", {10, 10, 9.9985}, false, 0.00025, 5},
                    AxisCase{"Currents", {10, 9.3, 9.224}, true, 2, 0},
                    AxisCase{"NegativeCurrents", {5, -2}, true, 2, 0},
                    AxisCase{"OneValue", {40, 40}, false, 0.2, 1},
                    AxisCase{"AllZero", {0, 0}, true, 0.05, 2},
                    AxisCase{"SourceRange", {20, 75}, false, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Each value is finite, but their distance of 2e308 exceeds the largest double, about 1.8e308.
TEST(FitAxisFaults, ValuesTooLargeForARangeAreTheOverflowFault) {
    const std::vector<double> values = {-1e308, 1e308};
    EXPECT_THROW(circuits::FitAxis("t", values, false), circuits::ArithmeticError);
}

struct UnboundedCase {
    const char* name;
    std::vector<double> values;
    circuits::ArithmeticError::Kind kind;
};

std::ostream& operator<<(std::ostream& out, const UnboundedCase& c) {
    return out << c.name;
}

class FitAxisUnbounded : public testing::TestWithParam<UnboundedCase> {};

// An infinite result of a calculation ("1e400" is read as infinity) leaves no range to draw.
TEST_P(FitAxisUnbounded, IsTheFaultOfItsValue) {
    const UnboundedCase& c = GetParam();
    for (bool includeZero : {false, true}) {
        // A try block instead of EXPECT_THROW, because the kind of the error is checked as well as
        // its type. includeZero must make no difference.
        try {
            circuits::FitAxis("t", c.values, includeZero);
            ADD_FAILURE() << "no fault, includeZero " << includeZero;
        } catch (const circuits::ArithmeticError& error) {
            EXPECT_EQ(error.kind(), c.kind) << error.what();
        }
    }
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// An infinity is an overflow here even when both values are infinite and their difference would be
// NaN; the invalid operation is kept for a value that is itself NaN.
INSTANTIATE_TEST_SUITE_P(
    Values, FitAxisUnbounded,
    testing::Values(
        UnboundedCase{"Infinite", {20, kInfinity}, circuits::ArithmeticError::Kind::Overflow},
        UnboundedCase{
            "AllInfinite", {kInfinity, kInfinity}, circuits::ArithmeticError::Kind::Overflow},
        UnboundedCase{
            "NegativeInfinite", {-kInfinity, 5}, circuits::ArithmeticError::Kind::Overflow},
        UnboundedCase{"NotANumber",
                      {1, std::numeric_limits<double>::quiet_NaN()},
                      circuits::ArithmeticError::Kind::InvalidOperation}),
    [](const auto& info) { return std::string(info.param.name); });

// A calculation with an infinite given value shows infinite results; its chart is the fault the
// window reports, not a picture of no range.
TEST(ComparisonChart, InfiniteResultsAreAFault) {
    // The infinity enters once as VS and once as the upper end of the source range; only the type
    // of the fault is checked, not its kind.
    const SolvedProblem reverse = Problem(3, 2, "Si", kInfinity, 1000);
    EXPECT_THROW(circuits::ChartModels(reverse), circuits::ArithmeticError);
    const SolvedProblem zener = ZenerProblem(23, kInfinity, 17, 2.7, 1.3);
    EXPECT_THROW(circuits::ChartModels(zener), circuits::ArithmeticError);
}

}  // namespace
