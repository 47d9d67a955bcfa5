#pragma once
// The solution window fSolution: a read-only rich text view edSolution with the worked solution
// of the problem on screen, the marks of an exercise's answers and the run's score, and a Close
// button.
//
// The main window creates it hidden, with itself; its controls are built when it is first shown. It
// opens beside the main window, stays open while the user works on, and is given a new page after
// each answer or calculation; closing it only hides it.

#include <QWidget>
#include <optional>

#include "circuits/score.h"
#include "circuits/solved_problem.h"
#include "shell/controls_on_first_use.h"

class QPushButton;
class QTextBrowser;

class TfSolution : public quorvane::ControlsOnFirstUse<QWidget> {
    Q_OBJECT

  public:
    explicit TfSolution(QWidget* parent = nullptr);

    // Renders the page for the problem (none: nothing has been answered or calculated) and the
    // score.
    void ShowSolution(const std::optional<circuits::SolvedProblem>& problem,
                      const circuits::RunScore& score);

    // Shows the window and brings it to the front: the first time to the right of the main window
    // (to its left where the screen ends first), afterwards where the user left it.
    void OpenBeside(const QWidget& mainWindow);

  private:
    void buildControls() override;
    void createWindow();
    void createControls();
    void placeBeside(const QWidget& mainWindow);

    void btCloseClick();

    QTextBrowser* edSolution = nullptr;
    QPushButton* btClose = nullptr;
    bool placed = false;
};
