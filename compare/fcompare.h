#pragma once
// The window fCompare: the three diode models side by side for the circuit of the last
// successful calculation or answered exercise, as the core's CompareModelsInTable and ChartModels
// give them. The table tbCompare gives the results under each model (circuit 4: the values at VS1
// and VS2), the label laNote the ideal model's error and its rule of thumb (circuit 4: how the
// designed R holds the lamp voltage), the chart chCompare each model's characteristic with the
// circuit's load line and the operating points (circuit 4: the currents and the lamp voltage over
// the source range); cbCompareWholeLine widens it to the whole load line. The window only draws.
//
// The main window creates it through the comparison plugin at the first "Compare models", so the
// program starts without it, and afterwards only shows and refills it; Close, like the title
// bar's close, only hides it. "Save picture…" writes the chart as PNG or SVG; it is disabled while
// there is nothing to compare.

#include <QString>
#include <QWidget>

#include "compare/compare_module.h"

class MarkerLabels;
class QChartView;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

class TfCompare : public QWidget, public CompareWindow {
    Q_OBJECT

  public:
    explicit TfCompare(QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    void ShowComparison(const circuits::ComparisonTable& table,
                        const circuits::ComparisonChart& chart,
                        const circuits::ComparisonChart& wholeLoadLine) override;

    // Writes the chart to the file, SVG for the suffix ".svg", PNG otherwise, through a
    // temporary file that only replaces the file when it is complete. A failure is shown in a
    // message box naming the file and the reason, and nothing of the picture is left behind.
    bool SavePicture(const QString& fileName);

    QTableWidget* tbCompare = nullptr;
    QLabel* laNote = nullptr;
    QChartView* chCompare = nullptr;
    QCheckBox* cbCompareWholeLine = nullptr;
    QPushButton* btSavePicture = nullptr;
    QPushButton* btClose = nullptr;

  private:
    void createWindow();
    void createControls();
    void connectHandlers();

    void cbCompareWholeLineClick();
    void btSavePictureClick();
    void btCloseClick();
    void drawChart();

    MarkerLabels* markerLabels = nullptr;
    // Both ranges of the chart of the problem shown; the check box picks one.
    circuits::ComparisonChart aroundThePoints;
    circuits::ComparisonChart wholeLoadLine;
};
