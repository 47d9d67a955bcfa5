#pragma once
// The window fCompare: the three diode models side by side for the circuit of the last
// successful calculation or answered exercise. The table tbCompare gives the results under each
// model (circuit 4: the values at VS1 and VS2), the label laNote the ideal model's error and its
// rule of thumb, the chart chCompare each model's characteristic with the circuit's load line and
// the operating points (circuit 4: the currents over the source range). Everything shown comes
// from the core (CompareModelsInTable, ChartModels); the window only draws it.
//
// The main window creates it at the first "Compare models", so the program starts without it, and
// afterwards only shows, refills and hides it. "Save picture…" writes the chart as PNG or SVG.

#include <QString>
#include <QWidget>

#include "compared_problem.h"

class MarkerLabels;
class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

class TfCompare : public QWidget {
    Q_OBJECT

  public:
    explicit TfCompare(QWidget* parent = nullptr);

    // Fills the table, the note and the chart. The core's data is formed first, so an arithmetic
    // fault (thrown) leaves the window as it was.
    void ShowComparison(const circuits::ComparedProblem& problem);

    // Writes the chart to the file, SVG for the suffix ".svg", PNG otherwise, through a
    // temporary file that only replaces the file when it is complete. A failure is shown in a
    // message box naming the file and the reason, and nothing of the picture is left behind.
    bool SavePicture(const QString& fileName);

    QTableWidget* tbCompare = nullptr;
    QLabel* laNote = nullptr;
    QChartView* chCompare = nullptr;
    QPushButton* btSavePicture = nullptr;
    QPushButton* btClose = nullptr;

  private:
    void createWindow();
    void createControls();
    void connectHandlers();

    void btSavePictureClick();
    void btCloseClick();

    MarkerLabels* markerLabels = nullptr;
};
