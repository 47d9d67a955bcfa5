// The handlers of the selection dialog: the circuit decides which diode controls are shown, a
// catalogue type fixes the material and the PIV, "Select" checks a typed PIV, and "Cancel" brings
// back the state of the opening.

#include "data/fdata.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "circuits/arithmetic.h"
#include "circuits/breakdown_voltage.h"
#include "circuits/circuit_problem.h"
#include "circuits/diode_catalogue.h"
#include "circuits/number_text.h"
#include "shell/error_report.h"
#include "shell/invalid_data.h"
#include "shell/message_box.h"
#include "shell/utf8.h"

using circuits::kCustomTypeItem;

namespace {

constexpr std::int32_t kZenerCircuit = 4;
constexpr std::int32_t kPIVCircuit = 5;

// The error text of btSelectClick that marks the user's "No" to a PIV question; never shown.
const QString sAnswerNo = QStringLiteral("Cancel");

}  // namespace

std::optional<CircuitChoice> TfData::Choose() {
    exec();
    if (sButton != QStringLiteral("select")) {
        return std::nullopt;
    }
    return choice();
}

// The radio buttons are tested in the order of their circuits but the last; none of them on
// means the last circuit.
CircuitChoice TfData::choice() const {
    CircuitChoice chosen;
    chosen.circuit = circuits::kCircuitCount;
    for (std::int32_t circuit = 1; circuit < circuits::kCircuitCount; ++circuit) {
        if (circuitButton(circuit)->isChecked()) {
            chosen.circuit = circuit;
            break;
        }
    }
    chosen.diode = circuits::DiodeOfMaterial(cobDiodeMaterial->currentText().toStdString());
    chosen.breakdownVoltage = edDiodePIV->text().toStdString();
    return chosen;
}

void TfData::FormCreate() {
    quorvane::RunGuarded(this, [this] { iCircuit = 1; });
}

void TfData::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The state that "Cancel" returns to is taken once at each opening. Qt activates the dialog
    // again whenever one of its own message boxes closes, so the opening is the show event that
    // exec() sends, not WindowActivate; spontaneous show events only map an open window again.
    if (!event->spontaneous()) {
        FormActivate();
    }
}

void TfData::FormActivate() {
    quorvane::RunGuarded(this, [this] {
        for (std::int32_t circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
            aSavedCircuits[circuit] = circuitButton(circuit)->isChecked();
        }
        iSavedDiodeType = cobDiodeType->currentIndex();
        iSavedDiodeMaterial = cobDiodeMaterial->currentIndex();
        // A control's own visibility, which holds also while the dialog is hidden.
        bSavedPIVLabel = laDiodePIV->isVisibleTo(this);
        bSavedPIVEdit = edDiodePIV->isVisibleTo(this);
        iSavedDiodePIV = cobDiodePIV->currentIndex();
    });
}

void TfData::rbCircuit1Change() {
    rbCircuitChange(1);
}
void TfData::rbCircuit2Change() {
    rbCircuitChange(2);
}
void TfData::rbCircuit3Change() {
    rbCircuitChange(3);
}
void TfData::rbCircuit4Change() {
    rbCircuitChange(4);
}
void TfData::rbCircuit5Change() {
    rbCircuitChange(5);
}

// The button that has just lost its selection does nothing; the one that gained it shows the
// diode controls of its circuit.
void TfData::rbCircuitChange(std::int32_t circuit) {
    quorvane::RunGuarded(this, [this, circuit] {
        if (circuitButton(circuit)->isChecked()) {
            iCircuit = circuit;
            ShowDiodeControls(circuit);
        }
    });
}

void TfData::ShowDiodeControls(std::int32_t circuit) {
    laDiodePIV->hide();
    cobDiodePIV->hide();
    edDiodePIV->hide();

    const bool zener = circuit == kZenerCircuit;
    cobDiodeType->setVisible(!zener);
    laDiodeMaterial->setVisible(!zener);
    cobDiodeMaterial->setVisible(!zener);
    edDiodeType->setVisible(zener);

    if (circuit == kPIVCircuit) {
        laDiodePIV->show();
        const std::int32_t type = cobDiodeType->currentIndex();
        if (type == kCustomTypeItem) {
            edDiodePIV->show();
        } else {
            cobDiodePIV->show();
            SelectDiodePIV(type);
        }
    }
}

void TfData::SelectDiodePIV(std::int32_t typeIndex) {
    cobDiodePIV->setCurrentIndex(circuits::PIVItemOfType(typeIndex));
}

void TfData::cobDiodeTypeChange() {
    quorvane::RunGuarded(this, [this] {
        // "Custom" starts as silicon again; a catalogue type fixes its material.
        cobDiodeMaterial->setCurrentIndex(circuits::MaterialOfType(cobDiodeType->currentIndex()));
        ShowDiodeControls(iCircuit);
    });
}

void TfData::cobDiodeMaterialChange() {
    quorvane::RunGuarded(this, [this] {
        const std::int32_t type = cobDiodeType->currentIndex();
        if (type != kCustomTypeItem) {
            cobDiodeMaterial->setCurrentIndex(
                circuits::MaterialOfType(type));  // undo the user's pick
        }
    });
}

void TfData::cobDiodePIVChange() {
    quorvane::RunGuarded(this, [this] {
        const std::int32_t type = cobDiodeType->currentIndex();
        if (type != kCustomTypeItem) {
            SelectDiodePIV(type);  // undo the user's pick
        }
    });
}

void TfData::btSelectClick() {
    quorvane::RunGuarded(this, [this] {
        QString sError;
        if (rbCircuit5->isChecked()) {
            if (cobDiodeType->currentIndex() == kCustomTypeItem) {
                const double rPIV = typedPIV();
                if (!circuits::Greater(rPIV, 0)) {
                    sError = QStringLiteral("Diode breakdown voltage must be greater than 0");
                } else {
                    const QString question = quorvane::FromUtf8(
                        circuits::PIVQuestion(cobDiodeMaterial->currentText().toStdString(), rPIV));
                    if (!question.isEmpty() && !confirmPIV(question)) {
                        sError = sAnswerNo;
                        edDiodePIV->setFocus();
                    }
                }
            } else {
                edDiodePIV->setText(cobDiodePIV->currentText());
            }
        }

        if (sError.isEmpty()) {
            sButton = QStringLiteral("select");
            closeDialog();
        } else if (sError != sAnswerNo) {
            quorvane::ShowInvalidData(this, sError);
        }
    });
}

// A text that is not a number, or whose number is not finite, throws here and ends the handler:
// the dialog stays open, the focus in the PIV box, and the general error report shows the text.
double TfData::typedPIV() {
    try {
        return circuits::TypedBreakdownVoltage(edDiodePIV->text().toStdString());
    } catch (const circuits::ConversionError&) {
        edDiodePIV->setFocus();
        throw;
    }
}

bool TfData::confirmPIV(const QString& question) {
    // QMessageBox makes "No" the escape button of a Yes/No box. Here Escape, and closing the box,
    // accept the value as "Yes" does: only an explicit "No" rejects it.
    const QMessageBox::StandardButton answer =
        quorvane::ShowMessageBox(this, {.title = QStringLiteral("Diode PIV"),
                                        .text = question,
                                        .icon = QMessageBox::Warning,
                                        .buttons = QMessageBox::Yes | QMessageBox::No,
                                        .defaultButton = QMessageBox::Yes,
                                        .escapeButton = QMessageBox::Yes});
    return answer != QMessageBox::No;
}

void TfData::btCancelClick() {
    quorvane::RunGuarded(this, [this] {
        // In the order 1 to 5. Qt ignores unchecking the selected button of an auto-exclusive
        // group, but checking the saved one unchecks it; either way every change of state runs
        // that button's handler, and the saved circuit ends up selected with its controls shown.
        for (std::int32_t circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
            circuitButton(circuit)->setChecked(aSavedCircuits[circuit]);
        }
        cobDiodeType->setCurrentIndex(iSavedDiodeType);
        cobDiodeMaterial->setCurrentIndex(iSavedDiodeMaterial);
        laDiodePIV->setVisible(bSavedPIVLabel);
        edDiodePIV->setVisible(bSavedPIVEdit);
        cobDiodePIV->setVisible(bSavedPIVLabel && !bSavedPIVEdit);
        cobDiodePIV->setCurrentIndex(iSavedDiodePIV);  // -1 leaves no item selected
        sButton = QStringLiteral("cancel");
        closeDialog();
    });
}

// Escape calls reject(), and so does a close request of the window system through
// QDialog::closeEvent: either acts as "Cancel", once.
void TfData::reject() {
    btCancelClick();
}

// Both buttons close the dialog alike: sButton, not exec()'s result, tells the caller which one.
void TfData::closeDialog() {
    done(QDialog::Rejected);
}

QRadioButton* TfData::circuitButton(std::int32_t circuit) const {
    const std::array<QRadioButton*, 5> buttons{rbCircuit1, rbCircuit2, rbCircuit3, rbCircuit4,
                                               rbCircuit5};
    return buttons.at(static_cast<std::size_t>(circuit - 1));
}
