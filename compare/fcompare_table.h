#pragma once
// The comparison table as the core gives it: read-only cells, right-aligned as the main window's
// result boxes, and the column of the model in force in bold on a light background.

#include "circuits/model_comparison.h"

class QTableWidget;

void FillComparisonTable(QTableWidget* table, const circuits::ComparisonTable& comparison);
