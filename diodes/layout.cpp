// The layout routines: the same controls serve all five circuits, shown, hidden, moved and renamed
// for the circuit, and made editable or read-only for the mode.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <initializer_list>
#include <span>

#include "circuits/result_sheet.h"
#include "circuits/subscript.h"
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

// The caption is set with a plain digit; then its first '1' or '2' becomes a subscript.
void SetSubscriptCaption(QLabel* label, const char* caption, char digit) {
    SetCaption(label, FromUtf8(circuits::WithSubscript(caption, digit)));
}

void GiveSubscript(QLabel* label, char digit) {
    SetCaption(label, FromUtf8(circuits::WithSubscript(label->text().toStdString(), digit)));
}

void SetBoldCaption(QLabel* label, const QString& caption, bool bold) {
    SetCaption(label, caption);
    SetBold(label, bold);
}

// Sets a box read-only or editable; only an editable box is a tab stop. Returns the tab stop.
bool SetEditable(QLineEdit* box, bool editable) {
    box->setReadOnly(!editable);
    SetTabStop(box, editable);
    return IsTabStop(box);
}

QString CircuitPictureFile(int circuit) {
    // Circuit 5 is drawn as circuit 3.
    const int picture = circuit == 5 ? 3 : circuit;
    return QStringLiteral("d%1.jpg").arg(picture);
}

}  // namespace

void TfDiodes::SetupCircuit(std::string_view mode, int circuit, int model, std::string_view diode) {
    const QString title = FromUtf8(circuits::aCircuitTitles[circuit]);
    SetCaption(lacircuit, title + u'.');
    LoadPicture(imCircuit, CircuitPictureFile(circuit),
                QStringLiteral("Circuit diagram: ") + title);
    resetGrid();
    if (circuit == 4) {
        layoutZenerCircuit();
    } else {
        layoutDiodeCircuit(circuit, diode);
    }
    ShowDescription(circuit, model);
    setEditability(mode, circuit, model);
    // What was answered or calculated belongs to the layout before.
    clearStudyFeedback();
}

// The grid as circuits 1 and 3 show it.
void TfDiodes::resetGrid() {
    SetVisible({laVS2, edVS2, laUVS2}, false);
    PutInRow(kRow208, laR1, edR1, laUR1);
    SetVisible({laR2, edR2, laUR2}, false);
    GiveSubscript(laR2, '2');
    SetVisible({laVLamp, edVLamp, laUVlamp, laILamp, edILamp, laUILamp}, false);
    SetVisible({laIDVS1, edIDVS1, laUIDVS1, laITVS1, edITVS1, laUITVS1}, false);
    SetVisible({laVD, edVD, laUVD, laVR, edVR, laUVR}, true);
    PutInRow(kRow325, laID, edID, laUID);
    SetVisible({laIR, edIR, laUIR}, true);
    SetVisible({laPZ, edPZ, laUPZ, laComplete, edComplete, laUComplete}, false);
    SetCaption(laVS, QStringLiteral("Source voltage VS"));
    SetBoldCaption(laR1, QStringLiteral("Limiting resistance R"), false);
    SetCaption(laVR, QStringLiteral("Resistance voltage VR"));
    SetCaption(laIR, QStringLiteral("Resistance current IR"));
    SetCaption(laUIR, QStringLiteral("mA"));
    SetCaption(laID, QStringLiteral("Diode current ID"));
    SetCaption(laUID, QStringLiteral("mA"));
    SetBold(laID, true);
    SetBold(laVD, true);
}

// Circuits 1, 2, 3 and 5: the material stands beside the diode of the picture.
void TfDiodes::layoutDiodeCircuit(int circuit, std::string_view diode) {
    laDiode->show();
    SetCaption(laDiode, FromUtf8(diode));
    laDiode->move(305, 264);
    if (circuit == 2) {
        SetVisible({laR2, edR2, laUR2}, true);
        laDiode->move(laDiode->x() + 45, laDiode->y() - 7);
        SetSubscriptCaption(laR1, "Resistance R1", '1');
        SetSubscriptCaption(laVR, "Resistance voltage VR1", '1');
        SetSubscriptCaption(laIR, "Resistance current IR1", '1');
    } else if (circuit == 5) {
        SetVisible({laVS2, laUVS2, edVS2}, true);
        SetVisible({laIR, edIR, laUIR}, false);
        PutInRow(kRow325, laR1, edR1, laUR1);
        PutInRow(kRow208, laID, edID, laUID);
        SetCaption(laVS2, QStringLiteral("Breakdown voltage VD"));
        SetBoldCaption(laR1, QStringLiteral("Min. resistance R"), true);
        SetCaption(laID, QStringLiteral("Max. circuit current"));
        SetCaption(laUID, QStringLiteral("A"));
        SetBold(laID, false);
        SetBold(laVD, false);
    }
}

void TfDiodes::layoutZenerCircuit() {
    SetVisible({laVS2, edVS2, laUVS2}, true);
    PutInRow(kRow288, laR1, edR1, laUR1);
    SetVisible({laVLamp, edVLamp, laUVlamp, laILamp, edILamp, laUILamp}, true);
    SetVisible({laIDVS1, edIDVS1, laUIDVS1, laITVS1, edITVS1, laUITVS1}, true);
    GiveSubscript(laIDVS1, '1');
    GiveSubscript(laITVS1, '1');
    SetVisible({laVD, edVD, laUVD, laVR, edVR, laUVR}, false);
    SetVisible({laPZ, edPZ, laUPZ}, true);
    laDiode->hide();
    SetSubscriptCaption(laVS, "Min. source voltage VS1", '1');
    SetSubscriptCaption(laVS2, "Max. source voltage VS2", '2');
    SetBoldCaption(laR1, QStringLiteral("Resistance R"), true);
    SetSubscriptCaption(laIR, "Total current IT (VS=VS2)", '2');
    SetSubscriptCaption(laID, "Diode current IZ (VS=VS2)", '2');
    SetBold(laID, false);
    SetCaption(laUID, QStringLiteral("A"));
    SetCaption(laUIR, QStringLiteral("A"));
}

// In a calculation layout the given values are typed and the results shown; in an exercise
// layout the other way round. Some boxes move in the tab sequence so that Tab follows the reading
// order of the boxes that can be typed into.
void TfDiodes::setEditability(std::string_view mode, int circuit, int model) {
    const bool calculation = mode == circuits::kModeStart || mode == circuits::kModeCalc;
    const auto given = [calculation](QLineEdit* box) { return SetEditable(box, calculation); };
    const auto result = [calculation](QLineEdit* box) { return SetEditable(box, !calculation); };

    given(edVS);
    result(edVR);
    if (result(edID)) {
        tabSequence.moveTo(edID, 11);
    }
    result(edIR);
    if (circuit == 4) {
        result(edR1);
        given(edVS2);
        given(edVLamp);
        given(edILamp);
        given(edIDVS1);
        result(edITVS1);
        result(edPZ);
        return;
    }
    given(edR1);
    tabSequence.moveTo(edR1, 2);
    result(edVD);
    if (circuit == 2) {
        given(edR2);
    }
    if (circuit == 5) {
        given(edVS2);
        if (given(edID)) {
            tabSequence.moveTo(edID, 5);
        }
        if (result(edR1)) {
            tabSequence.moveTo(edR1, 10);
        }
    }
    // Under the other models the box keeps the editability it had.
    if (model == circuits::kModelComplete) {
        given(edComplete);
    }
}

void TfDiodes::ShowDescription(int circuit, int model) {
    QString text = FromUtf8(circuits::aCircuitDescriptions[circuit]) + u'.';
    if (circuit != 4 && circuit != 5) {
        text += QStringLiteral(" Calculations done, using the ") +
                FromUtf8(circuits::aModelNames[model]) + QStringLiteral(" diode model.");
    }
    edCircuit->clear();
    edCircuit->appendPlainText(text);
    // Adding text scrolls to its end; the description is read from its start.
    edCircuit->moveCursor(QTextCursor::Start);
    SetVisible({laComplete, edComplete, laUComplete}, false);
    if (circuit >= 1 && circuit <= 3 && model == circuits::kModelComplete) {
        SetVisible({laComplete, edComplete, laUComplete}, true);
        if (circuit == 3) {
            SetCaption(laComplete, QStringLiteral("Diode reverse current"));
            SetCaption(laUComplete, QStringLiteral("µA"));
        } else {
            SetCaption(laComplete, QStringLiteral("Diode dyn. forw. resistance"));
            SetCaption(laUComplete, QStringLiteral("Ω"));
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
                findChild<QLineEdit*>(FromUtf8(entry.box))->clear();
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
    ClearPicture(imEval);
}
