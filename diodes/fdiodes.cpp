// The main window's life: creation, the start state and the end of the program.

#include "diodes/fdiodes.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>

#include "shell/error_report.h"
#include "shell/window_flags.h"

TfDiodes::TfDiodes(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("fDiodes"));
    setWindowTitle(QStringLiteral("Diode circuits"));
    setWindowFlags(quorvane::kWindowWithoutMaximise);
    createControls();
    createMenus();
    createShortcuts();
    createTabSequence();
    connectHandlers();
    createStudyAids();
    // The client area below the menu bar is 1223 × 420.
    move(184, 116);
    resize(1223, 420 + mMenu->sizeHint().height());
    FormCreate();
}

void TfDiodes::FormCreate() {
    quorvane::RunGuarded(this, [this] {
        randomDraw.emplace(circuits::RandomDraw::ClockSeed());
        sMode = circuits::kModeStart;
        iCircuit = 1;
        iModel = circuits::kModelPractical;
        sDiode = circuits::kSilicon;
        for (int circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
            aExercises[circuit] = true;
        }
        SetupCircuit(sMode, iCircuit, iModel, sDiode);
    });
}

void TfDiodes::mCircuitExitClick() {
    quorvane::RunGuarded(this, [this] { close(); });
}

void TfDiodes::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program, even while the help window is still open, which
    // by itself would keep a Qt application running.
    if (event->isAccepted()) {
        QCoreApplication::quit();
    }
}
