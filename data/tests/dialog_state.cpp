/*
 * Captures what the selection dialog has chosen and shows as one comparable value, and prints that
 * value when a comparison fails. StateOf finds the controls by name through FDataControls and only
 * reads them.
 */
#include "data/tests/dialog_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <ostream>

#include "data/fdata.h"
#include "data/tests/fdata_controls.h"

DialogState StateOf(TfData& fData) {
    // Builds the controls if the dialog has not been shown yet, which is why fData cannot be
    // const.
    const FDataControls ui(fData);
    // Asked relative to the dialog, so hidden controls are told apart even after it has closed,
    // when isVisible() would be false for all of them.
    const auto shown = [&fData](const QWidget* control) { return control->isVisibleTo(&fData); };
    DialogState state;
    state.circuits = {ui.rbCircuit1->isChecked(), ui.rbCircuit2->isChecked(),
                      ui.rbCircuit3->isChecked(), ui.rbCircuit4->isChecked(),
                      ui.rbCircuit5->isChecked()};
    state.iCircuit = fData.iCircuit;
    state.type = ui.cobDiodeType->currentIndex();
    state.material = ui.cobDiodeMaterial->currentIndex();
    // -1 while the PIV list has no item selected.
    state.pivItem = ui.cobDiodePIV->currentIndex();
    state.typeList = shown(ui.cobDiodeType);
    state.typeBox = shown(ui.edDiodeType);
    state.materialLabel = shown(ui.laDiodeMaterial);
    state.materialList = shown(ui.cobDiodeMaterial);
    state.pivLabel = shown(ui.laDiodePIV);
    state.pivList = shown(ui.cobDiodePIV);
    state.pivBox = shown(ui.edDiodePIV);
    return state;
}

void PrintTo(const DialogState& state, std::ostream* out) {
    *out << "{circuits";
    // The flags print as 0 and 1, so circuit 5 alone gives "0 0 0 0 1".
    for (const bool selected : state.circuits) {
        *out << ' ' << selected;
    }
    *out << ", iCircuit " << state.iCircuit << ", type " << state.type << ", material "
         << state.material << ", PIV item " << state.pivItem << ", shown: type list "
         << state.typeList << ", type box " << state.typeBox << ", material label "
         << state.materialLabel << ", material list " << state.materialList << ", PIV label "
         << state.pivLabel << ", PIV list " << state.pivList << ", PIV box " << state.pivBox << '}';
}
