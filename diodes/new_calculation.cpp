// "New calculation": the selection dialog chooses the circuit and the diode, and the window lays
// itself out for them in the calculation layout.

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "circuits/breakdown_voltage.h"
#include "circuits/circuit_definition.h"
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
        const circuits::CircuitDefinition& circuit = *circuits::FindCircuit(iCircuit);
        // A circuit whose breakdown voltage is chosen with it in the selection dialog.
        const bool breakdownChosen = circuits::FindQuantity(circuit, "PIV") != nullptr;
        if (circuit.hasMaterial) {
            sDiode = choice->diode;
        } else {
            sDiode.clear();
        }
        mSettingsModel->setEnabled(circuits::UsesDiodeModels(circuit));
        if (breakdownChosen) {
            values.rPIV = circuits::BreakdownVoltageOfText(choice->breakdownVoltage);
        }
        // ClearValues leaves rPIV alone, so the breakdown voltage just taken survives it.
        ClearValues();
        SetupCircuit(sMode, iCircuit, iModel, sDiode);
        if (breakdownChosen) {
            edVS2->setText(quorvane::FromUtf8(circuits::ValueToText(values.rPIV)));
        }
        edVS->setFocus();
        btAction->setText(QStringLiteral("Calculation"));
    });
}
