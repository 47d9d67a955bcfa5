// Start-up: the three windows are created once, the main window first, and the program runs
// until the main window is closed.

#include <QApplication>

#include "fdata.h"
#include "fdiodes.h"
#include "fhelp.h"
#include "regional_settings.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quorvane::ApplyRegionalSeparators();

    TfDiodes fDiodes;
    TfData fData;
    TfHelp fHelp;
    fDiodes.attachWindows(&fData, &fHelp);

    fDiodes.show();
    return QApplication::exec();
}
