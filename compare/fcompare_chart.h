#pragma once
// The comparison chart as the core gives it: one line per characteristic, load line or current,
// one marked point per operating point, the axes with their titles, ranges and round ticks, and a
// legend entry for each. The model in force is drawn heavier and its point larger and square.

#include "circuits/comparison_chart.h"

class MarkerLabels;
class QChart;

void DrawComparisonChart(QChart* chart, MarkerLabels& labels,
                         const circuits::ComparisonChart& comparison);
