// "New calculation": the selection dialog chooses the circuit and the diode, and the window lays
// itself out for them in the calculation layout.

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "circuits/number_text.h"
#include "data/fdata.h"
#include "diodes/controls.h"
#include "diodes/fdiodes.h"
#include "shell/error_report.h"

namespace {

// The dialog's radio buttons, tested in the order 1 to 4; none of them on means circuit 5.
int ChosenCircuit(const TfData& fData) {
    int circuit = 1;
    for (const QRadioButton* button :
         {fData.rbCircuit1, fData.rbCircuit2, fData.rbCircuit3, fData.rbCircuit4}) {
        if (button->isChecked()) {
            return circuit;
        }
        ++circuit;
    }
    return 5;
}

// The breakdown voltage is either a list text such as "  50 V" or a typed number: without its
// blanks and its unit it is a number. An empty text is no number here.
double BreakdownVoltage(const QString& pivText) {
    std::string text = pivText.toStdString();
    std::erase(text, ' ');
    if (const std::size_t unit = text.find('V'); unit != std::string::npos) {
        text.erase(unit, 1);
    }
    return circuits::ParseNumber(text);
}

}  // namespace

void TfDiodes::mCircuitCalcClick() {
    quorvane::RunGuarded(this, [this] {
        // Set also when the dialog is cancelled; only the next layout reads it.
        sMode = circuits::kModeCalc;
        fData->exec();
        if (fData->sButton != QStringLiteral("select")) {
            return;
        }
        iCircuit = ChosenCircuit(*fData);
        if (iCircuit == 4) {
            sDiode.clear();
            mSettingsModel->setEnabled(false);
        } else {
            // "Silicon" gives "Si", "Germanium" "Ge".
            sDiode = fData->cobDiodeMaterial->currentText().left(2).toStdString();
            mSettingsModel->setEnabled(true);
            if (iCircuit == 5) {
                mSettingsModel->setEnabled(false);
                values.rPIV = BreakdownVoltage(fData->edDiodePIV->text());
            }
        }
        // ClearValues leaves rPIV alone, so the breakdown voltage just taken survives it.
        ClearValues();
        SetupCircuit(sMode, iCircuit, iModel, sDiode);
        if (iCircuit == 5) {
            edVS2->setText(FromUtf8(circuits::ValueToText(values.rPIV)));
        }
        edVS->setFocus();
        btAction->setText(QStringLiteral("Calculation"));
    });
}
