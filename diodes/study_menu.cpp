// The study menu: the worksheet dialog, which opens with the exercise circuits and the model of
// the settings menu.

#include "error_report.h"
#include "fdiodes.h"
#include "fworksheet.h"

TfWorksheet* TfDiodes::worksheetDialog() {
    if (fWorksheet == nullptr) {
        fWorksheet = new TfWorksheet(this);
    }
    return fWorksheet;
}

void TfDiodes::mStudyWorksheetClick() {
    quorvane::RunGuarded(this, [this] {
        TfWorksheet* dialog = worksheetDialog();
        dialog->takeSettings(aExercises, iModel);
        dialog->exec();
    });
}
