#include "solution/fsolution.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

#include "shell/design_font.h"
#include "shell/designed_controls.h"
#include "shell/error_report.h"
#include "shell/window_flags.h"
#include "solution/solution_page.h"

using quorvane::CreateControl;

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 640;
// Between the main window's frame and this one's.
constexpr int kGap = 8;

}  // namespace

TfSolution::TfSolution(QWidget* parent) : ControlsOnFirstUse(parent) {
    createWindow();
}

void TfSolution::buildControls() {
    createControls();
    // Tab moves between the text, whose contents can be selected and copied, and Close.
    setTabOrder(edSolution, btClose);
}

void TfSolution::createWindow() {
    setObjectName(QStringLiteral("fSolution"));
    setWindowFlags(quorvane::kWindowWithoutMaximise);
    setWindowTitle(QStringLiteral("Worked solution"));
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(quorvane::DesignFont(font()));
    resize(kWidth, kHeight);
}

// Controls at fixed places, as in the program's other windows.
void TfSolution::createControls() {
    edSolution =
        CreateControl<QTextBrowser>(this, "edSolution", QRect(9, 10, kWidth - 18, kHeight - 66));
    // No label of its own names it on screen.
    edSolution->setAccessibleName(QStringLiteral("Worked solution"));
    edSolution->setOpenLinks(false);
    edSolution->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edSolution->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    btClose =
        CreateControl<QPushButton>(this, "btClose", QRect(kWidth - 9 - 94, kHeight - 47, 94, 31));
    btClose->setText(QStringLiteral("Close"));
    connect(btClose, &QPushButton::clicked, this, &TfSolution::btCloseClick);
}

void TfSolution::ShowSolution(const std::optional<circuits::SolvedProblem>& problem,
                              const circuits::RunScore& score) {
    EnsureControls();
    edSolution->setHtml(SolutionPageHtml(problem, score));
}

void TfSolution::OpenBeside(const QWidget& mainWindow) {
    if (!placed) {
        placed = true;
        placeBeside(mainWindow);
    }
    show();
    raise();
    activateWindow();
}

void TfSolution::placeBeside(const QWidget& mainWindow) {
    const QRect main = mainWindow.frameGeometry();
    const QScreen* screen =
        mainWindow.screen() != nullptr ? mainWindow.screen() : QGuiApplication::primaryScreen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
    const QSize frame = frameGeometry().size().expandedTo(size());
    const int onTheRight = main.right() + 1 + kGap;
    const int onTheLeft = main.left() - kGap - frame.width();
    int left = onTheRight;
    if (room.isValid() && onTheRight + frame.width() > room.right() + 1) {
        // Where neither side has room, as far right as the screen allows: the main window's
        // values are on its right half, its picture on the left.
        left = onTheLeft >= room.left() ? onTheLeft : room.right() + 1 - frame.width();
    }
    move(left, main.top());
}

// Closing only hides the window: it has no WA_DeleteOnClose, so the title bar's close does the
// same.
void TfSolution::btCloseClick() {
    quorvane::RunGuarded(this, [this] { close(); });
}
