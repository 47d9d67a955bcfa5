#include "data/tests/dialog_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <ostream>

#include "data/fdata.h"

DialogState StateOf(const TfData& fData) {
    const auto shown = [&fData](const QWidget* control) { return control->isVisibleTo(&fData); };
    DialogState state;
    state.circuits = {fData.rbCircuit1->isChecked(), fData.rbCircuit2->isChecked(),
                      fData.rbCircuit3->isChecked(), fData.rbCircuit4->isChecked(),
                      fData.rbCircuit5->isChecked()};
    state.iCircuit = fData.iCircuit;
    state.type = fData.cobDiodeType->currentIndex();
    state.material = fData.cobDiodeMaterial->currentIndex();
    state.pivItem = fData.cobDiodePIV->currentIndex();
    state.typeList = shown(fData.cobDiodeType);
    state.typeBox = shown(fData.edDiodeType);
    state.materialLabel = shown(fData.laDiodeMaterial);
    state.materialList = shown(fData.cobDiodeMaterial);
    state.pivLabel = shown(fData.laDiodePIV);
    state.pivList = shown(fData.cobDiodePIV);
    state.pivBox = shown(fData.edDiodePIV);
    return state;
}

void PrintTo(const DialogState& state, std::ostream* out) {
    *out << "{circuits";
    for (const bool selected : state.circuits) {
        *out << ' ' << selected;
    }
    *out << ", iCircuit " << state.iCircuit << ", type " << state.type << ", material "
         << state.material << ", PIV item " << state.pivItem << ", shown: type list "
         << state.typeList << ", type box " << state.typeBox << ", material label "
         << state.materialLabel << ", material list " << state.materialList << ", PIV label "
         << state.pivLabel << ", PIV list " << state.pivList << ", PIV box " << state.pivBox << '}';
}
