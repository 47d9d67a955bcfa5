#pragma once
// What the main window knows of the comparison window. The window and Qt Charts, which draws it,
// live in a module of their own that the main window loads at the first "Compare models": the
// program starts without loading either. The main window forms the comparison in the core and
// hands the data over; the window only draws it.

#include <QString>

#include "circuits/comparison_chart.h"
#include "circuits/model_comparison.h"

class QWidget;

class CompareWindow {
  public:
    virtual ~CompareWindow() = default;
    // The window itself, a child window of the parent it was created with.
    virtual QWidget* widget() = 0;
    // Fills the table, the note below it and the chart, around the operating points or, with
    // "Whole load line" checked, the whole load line; a table without rows and empty charts
    // leave only the note.
    virtual void ShowComparison(const circuits::ComparisonTable& table,
                                const circuits::ComparisonChart& chart,
                                const circuits::ComparisonChart& wholeLoadLine) = 0;
};

// The module's one entry: creates the comparison window as a child window of the parent.
using CreateCompareWindowFunction = CompareWindow* (*)(QWidget* parent);
inline constexpr char kCreateCompareWindow[] = "QuorvaneCreateCompareWindow";

// The module's file, without directory.
inline const QString kCompareModuleFile = QStringLiteral("libquorvane_compare.so");
