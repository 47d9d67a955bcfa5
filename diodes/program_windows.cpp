#include "program_windows.h"

#include "regional_settings.h"

ProgramWindows::RegionalSeparators::RegionalSeparators() {
    quorvane::ApplyRegionalSeparators();
}

ProgramWindows::ProgramWindows() {
    fDiodes.attachWindows(&fData, &fHelp);
    fDiodes.show();
}
