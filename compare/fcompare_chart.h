#pragma once
// The comparison chart as the core gives it: one line per characteristic, load line or current,
// each with its legend entry; the core's marked points (the operating points, where a diode that
// is off lies and where its model's formula would put it, the whole load line's ends, circuit 4's
// zener power), named by a label beside the point rather than in the legend; the axes with their
// titles, ranges and round ticks. The model in force is drawn heavier and its point larger and
// square.

#include "circuits/comparison_chart.h"

class MarkerLabels;
class QChart;

void DrawComparisonChart(QChart* chart, MarkerLabels& labels,
                         const circuits::ComparisonChart& comparison);
