#include "help/fhelp.h"

#include <QFont>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>

#include "help/help_file.h"
#include "shell/error_report.h"

namespace {

constexpr int kFontPixels = 17;

QFont DesignFont(QFont font) {
    font.setPixelSize(kFontPixels);
    return font;
}

// The help texts are laid out for a fixed pitch; Consolas where it is installed, otherwise the
// system's fixed-pitch face.
QFont HelpTextFont() {
    const QString consolas = QStringLiteral("Consolas");
    if (QFontDatabase::hasFamily(consolas)) {
        return DesignFont(QFont(consolas));
    }
    return DesignFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

}  // namespace

TfHelp::TfHelp(QWidget* parent) : QWidget(parent) {
    createWindow();
}

void TfHelp::ensureControls() {
    if (controlsBuilt) {
        return;
    }
    controlsBuilt = true;
    createControls();
    setTabOrderAsDesigned();
}

void TfHelp::setVisible(bool visible) {
    if (visible) {
        ensureControls();
    }
    QWidget::setVisible(visible);
}

void TfHelp::createWindow() {
    setObjectName(QStringLiteral("fHelp"));
    // Sizeable, with the system menu, minimise and close, but no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Diode circuits help"));
    // Only the main window's closing ends the program, even while the help window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(DesignFont(font()));
    move(303, 143);
    resize(1128, 619);
}

// Controls at fixed places, without a layout: they keep their positions and sizes when the
// window is resized.
void TfHelp::createControls() {
    edHelp = new QPlainTextEdit(this);
    edHelp->setObjectName(QStringLiteral("edHelp"));
    edHelp->setGeometry(9, 10, 1110, 558);
    edHelp->setReadOnly(true);
    // No label of its own names it on screen.
    edHelp->setAccessibleName(QStringLiteral("Help text"));
    edHelp->setFocusPolicy(Qt::ClickFocus);
    edHelp->setFont(HelpTextFont());
    edHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edHelp->setWordWrapMode(QTextOption::WordWrap);

    btClose = new QPushButton(QStringLiteral("Close"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setGeometry(1025, 584, 94, 31);
    connect(btClose, &QPushButton::clicked, this, &TfHelp::btCloseClick);
}

// Tab order: btClose, then edHelp, which is not a tab stop; Tab therefore stays on btClose.
void TfHelp::setTabOrderAsDesigned() {
    setTabOrder(btClose, edHelp);
}

void TfHelp::LoadLinesFromFile(const QString& fileName) {
    ensureControls();
    edHelp->setPlainText(quorvane::ReadHelpLines(fileName).join(u'\n'));
}

// Closing only hides the window: it has no WA_DeleteOnClose, so the title bar's close does the
// same.
void TfHelp::btCloseClick() {
    quorvane::RunGuarded(this, [this] { close(); });
}
