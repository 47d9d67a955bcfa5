/*
 * Sets the separators while the members are constructed, then shows the finished main window.
 */
#include "diodes/program_windows.h"

#include "shell/regional_settings.h"

ProgramWindows::RegionalSeparators::RegionalSeparators() {
    quorvane::ApplyRegionalSeparators();
}

ProgramWindows::ProgramWindows() {
    fDiodes.show();
}
