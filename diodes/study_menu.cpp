// The study menu: the worksheet dialog, which opens with the exercise circuits and the model of
// the settings menu.

#include "diodes/fdiodes.h"
#include "shell/error_report.h"

void TfDiodes::mStudyWorksheetClick() {
    quorvane::RunGuarded(this, [this] {
        fWorksheet.takeSettings(aExercises, iModel);
        fWorksheet.exec();
    });
}
