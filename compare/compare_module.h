#pragma once
// What the main window knows of the comparison window. The window and Qt Charts, which draws it,
// live in a Qt plugin of their own that the main window loads at the first "Compare models": the
// program starts without loading either. The main window forms the comparison in the core and
// hands the data over; the window only draws it.
//
// The plugin takes the shell's code from the program that loads it (the program exports it), so
// there is one copy of the shell's state in the process, and it exports nothing but its entry.

#include <QString>
#include <QtPlugin>

#include "circuits/comparison_chart.h"
#include "circuits/model_comparison.h"

class QWidget;

class CompareWindow {
  public:
    virtual ~CompareWindow() = default;
    // The window itself, a child window of the parent it was created with.
    virtual QWidget* Widget() = 0;
    // Fills the table, the note below it and the chart, around the operating points or, with
    // "Whole load line" checked, the whole load line; a table without rows and empty charts
    // leave only the note.
    virtual void ShowComparison(const circuits::ComparisonTable& table,
                                const circuits::ComparisonChart& chart,
                                const circuits::ComparisonChart& wholeLoadLine) = 0;
};

// The plugin's root object: creates the comparison window as a child window of the parent.
class CompareWindowFactory {
  public:
    virtual ~CompareWindowFactory() = default;
    virtual CompareWindow* CreateCompareWindow(QWidget* parent) = 0;
};

// The interface's id carries its version: raise it with every change of the two classes above that
// a plugin built before would not match (a function added, removed, moved or with other
// parameters; a new name alone is none) or of the core's types that cross them, so that a plugin
// built against another one is refused before any of its code runs.
#define QUORVANE_COMPARE_WINDOW_FACTORY_IID "org.quorvane.Quorvane.CompareWindowFactory/1"
Q_DECLARE_INTERFACE(CompareWindowFactory, QUORVANE_COMPARE_WINDOW_FACTORY_IID)

// The plugin's file, without folder.
inline const QString kCompareModuleFile = QStringLiteral("libquorvane_compare.so");
