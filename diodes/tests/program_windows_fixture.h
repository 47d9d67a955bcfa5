#pragma once
// The main window with the selection dialog and the help window attached, as the program creates
// them, and "New calculation" driven through the menu and the real dialog.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <array>
#include <functional>

#include "data/fdata.h"
#include "data/tests/fdata_controls.h"
#include "diodes/tests/main_window_fixture.h"
#include "diodes/tests/menu_clicks.h"
#include "help/fhelp.h"
#include "help/tests/fhelp_controls.h"
#include "tests/support/dialog_driver.h"

namespace diodes_test {

// What the user picks in the dialog, by the texts of its lists. The material is picked for
// "Custom" only (a catalogue type fixes it), the PIV typed for circuit 5 with "Custom".
struct DialogChoice {
    int circuit = 1;
    QString type = QStringLiteral("Custom");
    QString material = QStringLiteral("Silicon");
    QString piv;
};

// The nineteen quantities of the record, for comparing two records.
inline std::array<double, 19> Quantities(const circuits::TCircuitValues& v) {
    return {v.rVS,  v.rPIV, v.rVS1, v.rVS2, v.rR1, v.rR2, v.rVL, v.rIL,  v.rRDyn, v.rIRev,
            v.rIZ1, v.rIZ2, v.rVD,  v.rVR,  v.rID, v.rIR, v.rPZ, v.rIT1, v.rIT2};
}

class ProgramWindowsTest : public MainWindowTest {
  protected:
    void chooseMenuItem(QAction* item) {
        EXPECT_TRUE(ClickMenuItem(window.menuBar(), item)) << item->objectName().toStdString();
    }

    // "Circuit" > "New calculation", with `steps` on the shown dialog; the steps close it.
    void newCalculation(const std::function<void()>& steps) {
        UseDialog(
            fData, [this] { chooseMenuItem(window.mCircuitCalc); }, steps);
    }

    // "New calculation" closed by "Select" after the choice has been made.
    void newCalculation(const DialogChoice& choice) {
        newCalculation([this, &choice] {
            pick(choice);
            ClickExpectingNoBox(ui.btSelect);
        });
        EXPECT_EQ(fData.sButton, QStringLiteral("select"));
    }

    void pick(const DialogChoice& choice) {
        ClickRadio(circuitButton(choice.circuit));
        if (choice.circuit == 4) {
            return;  // a zener diode, without type or material
        }
        PickItem(ui.cobDiodeType, ui.cobDiodeType->findText(choice.type));
        if (choice.type != QStringLiteral("Custom")) {
            return;
        }
        PickItem(ui.cobDiodeMaterial, ui.cobDiodeMaterial->findText(choice.material));
        if (choice.circuit == 5) {
            TypeInto(ui.edDiodePIV, choice.piv);
        }
    }

    // What the main window shows, one line per control: equal snapshots mean that no box, caption,
    // picture, place, editability or focus changed. The menus are not part of it.
    QStringList snapshot() {
        QStringList lines;
        const auto shown = [this](const QWidget* control) {
            return control->isVisibleTo(&window) ? QStringLiteral("shown")
                                                 : QStringLiteral("hidden");
        };
        for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
            lines << QStringLiteral("%1 \"%2\" %3 %4 at %5,%6")
                         .arg(box->objectName(), box->text(), shown(box),
                              box->isReadOnly() ? QStringLiteral("read-only")
                                                : QStringLiteral("editable"))
                         .arg(box->x())
                         .arg(box->y());
        }
        for (const QLabel* caption : window.findChildren<QLabel*>()) {
            lines << QStringLiteral("%1 \"%2\" %3 %4 at %5,%6 picture %7")
                         .arg(caption->objectName(), caption->text(), shown(caption),
                              caption->font().bold() ? QStringLiteral("bold")
                                                     : QStringLiteral("plain"))
                         .arg(caption->x())
                         .arg(caption->y())
                         .arg(caption->pixmap().cacheKey());
        }
        lines << QStringLiteral("edCircuit \"%1\"").arg(window.edCircuit->toPlainText());
        lines << QStringLiteral("btAction \"%1\"").arg(window.btAction->text());
        lines << QStringLiteral("focus %1").arg(focusName());
        return lines;
    }

    QRadioButton* circuitButton(int circuit) const { return ui.circuitButton(circuit); }

    // The main window's dialog and help window, as the program has them.
    TfData& fData = window.fData;
    TfHelp& fHelp = window.fHelp;
    FDataControls ui{fData};
    FHelpControls helpUi{fHelp};
};

}  // namespace diodes_test
