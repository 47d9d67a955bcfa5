#include "help/fhelp.h"

#include <QFont>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>

#include "help/help_file.h"
#include "shell/design_font.h"
#include "shell/designed_controls.h"
#include "shell/error_report.h"
#include "shell/window_flags.h"

using quorvane::CreateControl;

namespace {

// The help texts are laid out for a fixed pitch: Consolas where it is installed, otherwise the
// system's fixed-pitch face, at the design's character height. At its full width too: a font
// property left unset would be taken from the window's narrowed design face.
QFont HelpTextFont() {
    const QString consolas = QStringLiteral("Consolas");
    QFont font = QFontDatabase::hasFamily(consolas)
                     ? QFont(consolas)
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(quorvane::kDesignFontPixels);
    font.setStretch(QFont::Unstretched);
    return font;
}

}  // namespace

TfHelp::TfHelp(QWidget* parent) : ControlsOnFirstUse(parent) {
    createWindow();
}

void TfHelp::buildControls() {
    createControls();
    setTabOrderAsDesigned();
}

void TfHelp::createWindow() {
    setObjectName(QStringLiteral("fHelp"));
    setWindowFlags(quorvane::kWindowWithoutMaximise);
    setWindowTitle(QStringLiteral("Diode circuits help"));
    // Only the main window's closing ends the program, even while the help window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(quorvane::DesignFont(font()));
    move(303, 143);
    resize(1128, 619);
}

// Controls at fixed places, without a layout: they keep their positions and sizes when the
// window is resized.
void TfHelp::createControls() {
    edHelp = CreateControl<QPlainTextEdit>(this, "edHelp", QRect(9, 10, 1110, 558));
    edHelp->setReadOnly(true);
    // No label of its own names it on screen.
    edHelp->setAccessibleName(QStringLiteral("Help text"));
    edHelp->setFocusPolicy(Qt::ClickFocus);
    edHelp->setFont(HelpTextFont());
    edHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edHelp->setWordWrapMode(QTextOption::WordWrap);

    btClose = CreateControl<QPushButton>(this, "btClose", QRect(1025, 584, 94, 31));
    btClose->setText(QStringLiteral("Close"));
    connect(btClose, &QPushButton::clicked, this, &TfHelp::btCloseClick);
}

// Tab order: btClose, then edHelp, which is not a tab stop; Tab therefore stays on btClose.
void TfHelp::setTabOrderAsDesigned() {
    setTabOrder(btClose, edHelp);
}

void TfHelp::ShowFile(const QString& fileName) {
    EnsureControls();
    edHelp->clear();
    LoadLinesFromFile(fileName);
    show();
    raise();
    activateWindow();
}

void TfHelp::LoadLinesFromFile(const QString& fileName) {
    EnsureControls();
    edHelp->setPlainText(quorvane::ReadHelpLines(fileName).join(u'\n'));
}

// Closing only hides the window: it has no WA_DeleteOnClose, so the title bar's close does the
// same.
void TfHelp::btCloseClick() {
    quorvane::RunGuarded(this, [this] { close(); });
}
