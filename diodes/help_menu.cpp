// The help menu: the two help texts in the help window, which stays open beside the main window,
// and the About box.

#include "diodes/fdiodes.h"
#include "help/fhelp.h"
#include "shell/error_report.h"
#include "shell/message_box.h"
#include "shell/program_version.h"

void TfDiodes::mHelpElectronicsClick() {
    quorvane::RunGuarded(this, [this] { fHelp.ShowFile(QStringLiteral("help1.txt")); });
}

void TfDiodes::mHelpHelpClick() {
    quorvane::RunGuarded(this, [this] { fHelp.ShowFile(QStringLiteral("help2.txt")); });
}

void TfDiodes::mHelpAboutClick() {
    quorvane::RunGuarded(this, [this] {
        quorvane::ShowMessageBox(
            this, {.title = QStringLiteral("About \"Quorvane\""),
                   .text = QStringLiteral("Electronics: Simple diode circuits.\r\n"
                                          "Circuit values calculator and exercise generator.\r\n"
                                          "\r\n"
                                          "Version %1 (December 2019 – May 2020)")
                               .arg(quorvane::ProgramVersion()),
                   .icon = QMessageBox::Information});
    });
}
