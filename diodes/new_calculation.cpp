// "New calculation": the selection dialog chooses the circuit and the diode, and the window lays
// itself out for them in the calculation layout.

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "circuits/breakdown_voltage.h"
#include "circuits/number_text.h"
#include "diodes/fdiodes.h"
#include "shell/error_report.h"
#include "shell/utf8.h"

void TfDiodes::mCircuitCalcClick() {
    quorvane::RunGuarded(this, [this] {
        // Set also when the dialog is cancelled; only the next layout reads it.
        sMode = circuits::kModeCalc;
        const std::optional<CircuitChoice> choice = fData.Choose();
        if (!choice) {
            return;
        }
        iCircuit = choice->circuit;
        if (iCircuit == 4) {
            sDiode.clear();
            mSettingsModel->setEnabled(false);
        } else {
            sDiode = choice->diode;
            mSettingsModel->setEnabled(true);
            if (iCircuit == 5) {
                mSettingsModel->setEnabled(false);
                values.rPIV = circuits::BreakdownVoltageOfText(choice->breakdownVoltage);
            }
        }
        // ClearValues leaves rPIV alone, so the breakdown voltage just taken survives it.
        ClearValues();
        SetupCircuit(sMode, iCircuit, iModel, sDiode);
        if (iCircuit == 5) {
            edVS2->setText(quorvane::FromUtf8(circuits::ValueToText(values.rPIV)));
        }
        edVS->setFocus();
        btAction->setText(QStringLiteral("Calculation"));
    });
}
