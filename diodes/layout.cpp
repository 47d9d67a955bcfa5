// The layout routines: the same controls serve all five circuits, shown, hidden, moved and renamed
// for the circuit, and made editable or read-only for the mode.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <initializer_list>
#include <span>

#include "circuits/circuit_definition.h"
#include "circuits/result_sheet.h"
#include "diodes/captions.h"
#include "diodes/fdiodes.h"
#include "diodes/value_grid.h"
#include "shell/pictures.h"
#include "shell/utf8.h"

namespace {

void SetVisible(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* control : controls) {
        control->setVisible(visible);
    }
}

void PutInRow(int row, QLabel* label, QLineEdit* edit, QLabel* unit) {
    label->move(label->x(), row + kLabelDrop);
    edit->move(edit->x(), row);
    unit->move(unit->x(), row + kLabelDrop);
}

// Sets a box read-only or editable; only an editable box is a tab stop. Returns the tab stop.
bool SetEditable(QLineEdit* box, bool editable) {
    box->setReadOnly(!editable);
    quorvane::SetTabStop(box, editable);
    return quorvane::IsTabStop(box);
}

}  // namespace

void TfDiodes::SetupCircuit(std::string_view mode, int circuit, int model, std::string_view diode) {
    const circuits::CircuitDefinition* definition = circuits::FindCircuit(circuit);
    if (definition == nullptr) {
        return;
    }
    const CircuitGrid& grid = GridOfCircuit(circuit);
    const QString title = quorvane::FromUtf8(definition->title);
    SetCaption(lacircuit, title + u'.');
    quorvane::LoadPicture(imCircuit, quorvane::FromUtf8(definition->picture),
                          QStringLiteral("Circuit diagram: ") + title);
    layoutGrid(*definition, grid, diode);
    ShowDescription(circuit, model);
    setEditability(mode, *definition, grid, model);
    // What was answered or calculated belongs to the layout before.
    clearStudyFeedback();
}

// Each quantity of the circuit at its place, captioned as its definition names it; every other
// control of the grid hidden.
void TfDiodes::layoutGrid(const circuits::CircuitDefinition& circuit, const CircuitGrid& grid,
                          std::string_view diode) {
    for (const GridRow& row : gridRows()) {
        QLabel* label = this->*row.labelControl;
        QLineEdit* edit = this->*row.editControl;
        QLabel* unit = this->*row.unitControl;
        const GridPlace* place = PlaceInGrid(grid, row.edit);
        const circuits::Quantity* quantity =
            place != nullptr ? QuantityInBox(circuit, row.edit) : nullptr;
        SetVisible({label, edit, unit}, quantity != nullptr);
        if (quantity == nullptr) {
            continue;
        }
        PutInRow(place->row, label, edit, unit);
        SetCaption(label, quorvane::FromUtf8(quantity->Caption()));
        SetCaption(unit, quorvane::FromUtf8(quantity->sheet.unit));
        if (label->font().bold() != place->bold) {
            SetBold(label, place->bold);
        }
    }
    laDiode->setVisible(grid.showsMaterial);
    if (grid.showsMaterial) {
        SetCaption(laDiode, quorvane::FromUtf8(diode));
        laDiode->move(grid.materialLeft, grid.materialTop);
    }
}

// In a calculation layout the given values are typed and the results shown; in an exercise
// layout the other way round. Some boxes move in the tab sequence so that Tab follows the reading
// order of the boxes that can be typed into.
void TfDiodes::setEditability(std::string_view mode, const circuits::CircuitDefinition& circuit,
                              const CircuitGrid& grid, int model) {
    const bool calculation = mode == circuits::kModeStart || mode == circuits::kModeCalc;
    // The boxes of the lowest rows start as results in every circuit, whether it shows them or
    // not; an answered diode current comes after the answers above it.
    for (QLineEdit* box : {edVR, edID, edIR}) {
        SetEditable(box, !calculation);
    }
    if (quorvane::IsTabStop(edID)) {
        tabSequence.MoveTo(edID, 11);
    }
    for (const circuits::SheetEntry& entry : circuits::GivenSheetUnder(circuit, model)) {
        SetEditable(this->*gridRowOf(entry.box).editControl, calculation);
    }
    for (const circuits::SheetEntry& entry : circuit.resultSheet) {
        SetEditable(this->*gridRowOf(entry.box).editControl, !calculation);
    }
    if (grid.completeBoxGiven && model == circuits::kModelComplete) {
        SetEditable(edComplete, calculation);
    }
    for (const TabMove& move : grid.tabMoves) {
        QLineEdit* box = this->*gridRowOf(move.box).editControl;
        if (!move.onlyTabStop || quorvane::IsTabStop(box)) {
            tabSequence.MoveTo(box, move.position);
        }
    }
}

void TfDiodes::ShowDescription(int circuit, int model) {
    const circuits::CircuitDefinition* definition = circuits::FindCircuit(circuit);
    if (definition == nullptr) {
        return;
    }
    QString text = quorvane::FromUtf8(definition->description) + u'.';
    if (circuits::UsesDiodeModels(*definition)) {
        text += QStringLiteral(" Calculations done, using the ") +
                quorvane::FromUtf8(circuits::aModelNames[model]) + QStringLiteral(" diode model.");
    }
    edCircuit->clear();
    edCircuit->appendPlainText(text);
    // Adding text scrolls to its end; the description is read from its start.
    edCircuit->moveCursor(QTextCursor::Start);
    SetVisible({laComplete, edComplete, laUComplete}, false);
    if (model != circuits::kModelComplete) {
        return;
    }
    for (const circuits::Quantity& quantity : definition->given) {
        if (quantity.completeModelOnly) {
            const GridRow& row = gridRowOf(quantity.sheet.box);
            SetVisible({this->*row.labelControl, this->*row.editControl, this->*row.unitControl},
                       true);
            SetCaption(this->*row.labelControl, quorvane::FromUtf8(quantity.Caption()));
            SetCaption(this->*row.unitControl, quorvane::FromUtf8(quantity.sheet.unit));
        }
    }
}

// Empties every box that some circuit's sheet names, given or result, and the given quantities.
void TfDiodes::ClearValues() {
    for (int circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
        for (const std::span<const circuits::SheetEntry> sheet :
             {circuits::GivenSheet(circuit, circuits::kModelComplete),
              circuits::ResultSheet(circuit)}) {
            for (const circuits::SheetEntry& entry : sheet) {
                findChild<QLineEdit*>(quorvane::FromUtf8(entry.box))->clear();
            }
        }
    }
    values.rVS = 0;
    values.rR1 = 0;
    values.rR2 = 0;
    values.rVS2 = 0;
    values.rVL = 0;
    values.rIL = 0;
    values.rIZ1 = 0;
    values.rRDyn = 0;
    values.rIRev = 0;
    quorvane::ClearPicture(imEval);
}
