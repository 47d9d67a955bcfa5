// A random session: thousands of seeded random user actions over the real windows, through real
// clicks and keys: menu items, the action button, texts typed or pasted into every visible box,
// choices in the selection dialog, answers to every message box. After every action the program
// must be consistent: the caption of btAction is one it is designed to have, the window shows the
// layout of iCircuit in the mode that the caption stands for, the menu's check marks mirror
// iModel and aExercises, and only designed windows in their designed form have opened.
//
// A failure prints the seed, the step and the last actions. A session is replayed with
//   QUORVANE_SESSION_SEED=<seed> [QUORVANE_SESSION_STEPS=<steps>] random_session_tests
//       --gtest_filter=<test>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <random>

#include "circuits/number_text.h"
#include "diodes/tests/box_watch.h"
#include "diodes/tests/designed_windows.h"
#include "diodes/tests/hostile_texts.h"
#include "diodes/tests/layout_expectations.h"
#include "diodes/tests/program_windows_fixture.h"

namespace diodes_test {

namespace {

const QString kCalculation = QStringLiteral("Calculation");
const QString kAnswer = QStringLiteral("Answer");
const QString kQuestion = QStringLiteral("Question");

// How many of the last actions a failure shows.
constexpr std::size_t kLogLength = 40;

unsigned long FromEnvironment(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::strtoul(value, nullptr, 10) : fallback;
}

// A text for the log: control characters escaped, long texts cut.
std::string Readable(const QString& text) {
    QString shown;
    for (const QChar c : text.left(40)) {
        shown += c.unicode() < 0x20 || c.unicode() == 0x7f
                     ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                     : QString(c);
    }
    if (text.size() > 40) {
        shown += QStringLiteral("…(%1 characters)").arg(text.size());
    }
    return '"' + shown.toStdString() + '"';
}

}  // namespace

struct SessionRow {
    std::string name;
    unsigned long seed;
    unsigned long steps;
};

class RandomSessionTest : public ProgramWindowsTest,
                          public testing::WithParamInterface<SessionRow> {
  protected:
    void SetUp() override {
        ProgramWindowsTest::SetUp();
        seed = FromEnvironment("QUORVANE_SESSION_SEED", GetParam().seed);
        steps = FromEnvironment("QUORVANE_SESSION_STEPS", GetParam().steps);
        random.seed(static_cast<std::mt19937::result_type>(seed));
        // The program's own draws follow the seed too, so that a session can be replayed.
        window.randomDraw.emplace(static_cast<std::uint32_t>(seed));
        decimal = QString::fromStdString(circuits::CurrentSeparators().decimal);
    }

    void TearDown() override {
        if (fHelp.isVisible()) {
            QTest::mouseClick(helpUi.btClose, Qt::LeftButton);
        }
        ProgramWindowsTest::TearDown();
    }

    // Runs the session, stopping at the first step after which something is wrong.
    void run() {
        for (step = 1; step <= steps; ++step) {
            randomAction();
            if (!HasFailure()) {
                expectConsistent();
            }
            if (HasFailure()) {
                reportFailure();
                return;
            }
        }
        std::cout << "random session, seed " << seed << ": " << steps << " steps of " << userActions
                  << " user actions without a failure; windows answered:";
        for (const auto& [title, count] : windowsSeen) {
            std::cout << ' ' << count << " \"" << title.toStdString() << '"';
        }
        std::cout << "; " << marked << " exercises marked; " << refusedAborts
                  << " Aborts of the error report refused\n";
    }

  private:
    int draw(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    // Every user action is noted: a click, a key, a text typed or pasted, a menu item, an answer.
    void note(const std::string& action) {
        ++userActions;
        log.push_back(std::to_string(step) + ": " + action);
        if (log.size() > kLogLength) {
            log.pop_front();
        }
    }

    void reportFailure() const {
        std::cout << "random session FAILED at step " << step << " of seed " << seed
                  << "; the last actions:\n";
        for (const std::string& entry : log) {
            std::cout << "  " << entry << '\n';
        }
        std::cout << "replay: QUORVANE_SESSION_SEED=" << seed << " QUORVANE_SESSION_STEPS=" << step
                  << " with --gtest_filter="
                  << testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() << '.'
                  << testing::UnitTest::GetInstance()->current_test_info()->name() << '\n';
    }

    // An action that cannot be done now (closing a help window that is not open) is drawn again.
    void randomAction() {
        const unsigned long before = userActions;
        while (userActions == before) {
            drawAction(draw(100));
        }
        // The user goes on in the main window, or in the help window just shown, which a click
        // into it activates; a desktop gives the activation back when a modal window closes,
        // the offscreen platform does not. Pending activations are handled first, so that the
        // next step finds the same active window in every run of the seed.
        QCoreApplication::processEvents();
        QWidget* front = helpShownNow ? static_cast<QWidget*>(&fHelp) : &window;
        helpShownNow = false;
        if (QApplication::activeWindow() != front) {
            front->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(front));
        }
    }

    void drawAction(int roll) {
        if (roll < 32) {
            typeIntoBox();
        } else if (roll < 48) {
            pressAction();
        } else if (roll < 52) {
            pressTab();
        } else if (roll < 62) {
            chooseNewCalculation();
        } else if (roll < 70) {
            chooseNewExercise();
        } else if (roll < 78) {
            chooseModel();
        } else if (roll < 88) {
            toggleExerciseCircuit();
        } else if (roll < 93) {
            chooseHelp();
        } else if (roll < 96) {
            chooseAbout();
        } else {
            closeHelp();
        }
    }

    // Runs the action with every modal window it opens handled: the selection dialog driven with
    // random choices, a message box answered at random.
    std::vector<SeenWindow> withWindowsAnswered(const std::function<void()>& action) {
        BoxWatch watch([this](QWidget* opened, const SeenWindow& seen) { answer(opened, seen); });
        action();
        for (const SeenWindow& seen : watch.seen()) {
            ++windowsSeen[seen.title];
            ExpectDesignedWindow(seen, boxTexts());
        }
        return watch.seen();
    }

    void answer(QWidget* opened, const SeenWindow& seen) {
        if (opened == &fData) {
            driveDialog();
        } else if (auto* box = qobject_cast<QMessageBox*>(opened)) {
            answerBox(box, seen);
        }
        // Anything else stays open; the watch closes it and the window's check fails.
    }

    // A random button, Return (the default button) or Escape. The general error report is always
    // answered with OK: its Abort, and Escape, which would choose Abort, end the program.
    void answerBox(QMessageBox* box, const SeenWindow& seen) {
        const bool report = seen.title == kErrorReport;
        const QList<QAbstractButton*> buttons = box->buttons();
        QAbstractButton* button = buttons.at(draw(static_cast<int>(buttons.size())));
        switch (draw(3)) {
            case 0:
                if (report && box->standardButton(button) == QMessageBox::Abort) {
                    break;
                }
                note("  answered " + button->text().toStdString());
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            case 1:
                note("  answered with Return");
                QTest::keyClick(box, Qt::Key_Return);
                return;
            default:
                if (report) {
                    break;
                }
                note("  answered with Escape");
                QTest::keyClick(box, Qt::Key_Escape);
                return;
        }
        ++refusedAborts;
        note("  Abort refused, answered OK");
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    // Only the windows named may have opened, and at most `most` of them.
    static void expectOnly(const std::vector<SeenWindow>& seen, const QStringList& allowed,
                           std::size_t most = 1) {
        EXPECT_LE(seen.size(), most);
        for (const SeenWindow& each : seen) {
            EXPECT_TRUE(allowed.contains(each.title))
                << "\"" << each.title.toStdString() << "\" opened here";
        }
    }

    // The texts the program may quote in a conversion error: every box it reads.
    QStringList boxTexts() const {
        QStringList texts;
        for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
            texts << box->text();
        }
        texts << ui.edDiodePIV->text();
        QString breakdown = ui.edDiodePIV->text().remove(u' ');
        texts << breakdown.remove(breakdown.indexOf(u'V'), breakdown.contains(u'V') ? 1 : 0);
        return texts;
    }

    static QList<QLineEdit*> VisibleBoxes(const QWidget& parent) {
        QList<QLineEdit*> boxes;
        for (QLineEdit* box : parent.findChildren<QLineEdit*>()) {
            if (box->isVisible()) {
                boxes << box;
            }
        }
        return boxes;
    }

    void enterRandomText(QLineEdit* box, const QString& text) {
        const QString before = box->text();
        const bool replace = draw(4) != 0 || before.size() > 600;
        const bool paste = !Typable(text) || draw(3) == 0;
        note(std::string(paste ? "paste " : "type ") + Readable(text) +
             (replace ? " into " : " after the text of ") + box->objectName().toStdString());
        const auto seen = withWindowsAnswered(
            [&] { EnterText(box, text, {.replace = replace, .paste = paste}); });
        expectOnly(seen, {}, 0);
        EXPECT_EQ(box->text(), box->isReadOnly() ? before : replace ? text : before + text);
    }

    void typeIntoBox() {
        const QList<QLineEdit*> boxes = VisibleBoxes(*window.centralWidget());
        enterRandomText(boxes.at(draw(static_cast<int>(boxes.size()))),
                        RandomBoxText(random, decimal));
    }

    void pressTab() {
        QWidget* target = focusTarget();
        const bool back = draw(2) == 0;
        note(back ? "Shift+Tab" : "Tab");
        const auto seen = withWindowsAnswered(
            [&] { QTest::keyClick(target, back ? Qt::Key_Backtab : Qt::Key_Tab); });
        expectOnly(seen, {}, 0);
    }

    // The window's keys (Return, Ctrl+N, ...) work while it is the active window.
    bool windowKeysWork() const { return QApplication::activeWindow() == &window; }

    QWidget* focusTarget() {
        return window.focusWidget() != nullptr ? window.focusWidget() : &window;
    }

    // A command by its menu item, or now and then by its key where it has one.
    void choose(QAction* item) {
        if (!item->shortcut().isEmpty() && draw(4) == 0 && windowKeysWork()) {
            note("  by " + item->shortcut().toString().toStdString());
            const QKeyCombination key = item->shortcut()[0];
            QTest::keyClick(focusTarget(), key.key(), key.keyboardModifiers());
        } else {
            chooseMenuItem(item);
        }
    }

    bool anyExerciseCircuit() const {
        return std::any_of(window.aExercises.begin() + 1, window.aExercises.end(),
                           [](bool enabled) { return enabled; });
    }

    // A layout made under the complete model sets the extra box for the layout's mode; the other
    // models leave it as it was.
    void laidOut(bool calculation) {
        if (window.iModel == 3 && window.iCircuit != 4) {
            completeEditable = calculation;
        }
    }

    void pressAction() {
        const QString caption = window.btAction->text();
        const int way = draw(4);
        const bool byReturn = way == 0 && windowKeysWork();
        note((byReturn ? "Return on " : way == 1 ? "Space on " : "click ") + caption.toStdString());
        const bool exercises = anyExerciseCircuit();
        const auto seen = withWindowsAnswered([&] {
            if (byReturn) {
                QTest::keyClick(focusTarget(), Qt::Key_Return);
            } else if (way == 1) {
                QTest::keyClick(window.btAction, Qt::Key_Space);
            } else {
                QTest::mouseClick(window.btAction, Qt::LeftButton);
            }
        });
        if (caption == kCalculation) {
            expectOnly(seen, {kInvalidData, kErrorReport});
            EXPECT_EQ(window.btAction->text(), kCalculation);
            if (seen.empty()) {
                expectResultsShown();
            }
        } else if (caption == kAnswer) {
            expectOnly(seen, {kErrorReport});
            EXPECT_EQ(window.btAction->text(), seen.empty() ? kQuestion : kAnswer);
            marked += seen.empty() ? 1 : 0;
        } else {
            expectNewExercise(seen, exercises, caption);
        }
    }

    void expectResultsShown() {
        for (const Cell& cell : ExpectedCells(window.iCircuit, window.iModel)) {
            if (cell.rule == Rule::Result) {
                EXPECT_FALSE(box(cell.edit)->text().isEmpty()) << cell.edit;
            }
        }
    }

    void expectNewExercise(const std::vector<SeenWindow>& seen, bool exercises,
                           const QString& captionBefore) {
        if (!exercises) {
            expectOnly(seen, {kInvalidSelection});
            EXPECT_EQ(seen.size(), 1u);
            EXPECT_EQ(window.btAction->text(), captionBefore);
            return;
        }
        expectOnly(seen, {}, 0);
        EXPECT_EQ(window.btAction->text(), kAnswer);
        EXPECT_EQ(window.sMode, "test");
        EXPECT_TRUE(window.aExercises.at(window.iCircuit));
        EXPECT_EQ(focusName(), window.iCircuit == 4 ? "edITVS1" : "edVD");
        laidOut(false);
    }

    void chooseNewExercise() {
        note("New exercise");
        const QString caption = window.btAction->text();
        const bool exercises = anyExerciseCircuit();
        const QStringList before = snapshot();
        const auto seen = withWindowsAnswered([&] { choose(window.mCircuitTest); });
        expectNewExercise(seen, exercises, caption);
        if (!exercises) {
            EXPECT_EQ(snapshot(), before);
        }
    }

    void chooseModel() {
        const int model = 1 + draw(3);
        QAction* const items[] = {window.mSettingsModelIdeal, window.mSettingsModelPractical,
                                  window.mSettingsModelComplete};
        note("model item " + items[model - 1]->objectName().toStdString());
        const int modelBefore = window.iModel;
        bool chosen = false;
        const auto seen = withWindowsAnswered(
            [&] { chosen = ClickMenuItem(window.menuBar(), items[model - 1]); });
        expectOnly(seen, {}, 0);
        EXPECT_EQ(chosen, modelMenuEnabled) << "the Diode model submenu";
        EXPECT_EQ(window.iModel, chosen ? model : modelBefore);
    }

    void toggleExerciseCircuit() {
        const int circuit = 1 + draw(5);
        QAction* const items[] = {window.mSettingsCircuits1, window.mSettingsCircuits2,
                                  window.mSettingsCircuits3, window.mSettingsCircuits4,
                                  window.mSettingsCircuits5};
        note("exercise circuit item " + items[circuit - 1]->objectName().toStdString());
        const bool before = window.aExercises.at(circuit);
        const auto seen = withWindowsAnswered([&] { chooseMenuItem(items[circuit - 1]); });
        expectOnly(seen, {}, 0);
        EXPECT_EQ(window.aExercises.at(circuit), !before);
        if (circuit <= 3) {
            modelMenuEnabled = window.mSettingsCircuits1->isChecked() ||
                               window.mSettingsCircuits2->isChecked() ||
                               window.mSettingsCircuits3->isChecked();
        }
    }

    void chooseHelp() {
        const bool electronics = draw(2) == 0;
        note(electronics ? "Electronics help" : "Program help");
        const auto seen = withWindowsAnswered(
            [&] { choose(electronics ? window.mHelpElectronics : window.mHelpHelp); });
        expectOnly(seen, {}, 0);
        helpShown = true;
        helpShownNow = true;
        QFile file(electronics ? QStringLiteral("help1.txt") : QStringLiteral("help2.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString firstLine = QString::fromUtf8(file.readLine()).trimmed();
        EXPECT_TRUE(helpUi.edHelp->toPlainText().startsWith(firstLine));
    }

    void chooseAbout() {
        note("About");
        const QStringList before = snapshot();
        const auto seen = withWindowsAnswered([&] { chooseMenuItem(window.mHelpAbout); });
        expectOnly(seen, {kAboutBox});
        EXPECT_EQ(seen.size(), 1u);
        EXPECT_EQ(snapshot(), before);
    }

    void closeHelp() {
        if (!fHelp.isVisible()) {
            return;
        }
        note("Close the help window");
        const auto seen =
            withWindowsAnswered([&] { QTest::mouseClick(helpUi.btClose, Qt::LeftButton); });
        expectOnly(seen, {}, 0);
        helpShown = false;
    }

    // "New calculation": the dialog is driven with random choices until a button or Escape
    // closes it; the window then shows the choice, or, after "Cancel", stays as it was.
    void chooseNewCalculation() {
        note("New calculation");
        const QStringList before = snapshot();
        const int circuitBefore = window.iCircuit;
        const std::string diodeBefore = window.sDiode;
        selected = false;
        const auto seen = withWindowsAnswered([&] { choose(window.mCircuitCalc); });
        expectOnly(seen, {kSelectionDialog}, 1);
        ASSERT_EQ(seen.size(), 1u) << "the selection dialog did not open";
        EXPECT_EQ(window.sMode, "calc");
        if (!selected) {
            EXPECT_EQ(window.iCircuit, circuitBefore);
            EXPECT_EQ(window.sDiode, diodeBefore);
            EXPECT_EQ(snapshot(), before);
            return;
        }
        const int circuit = window.iCircuit;
        EXPECT_TRUE(circuitButton(circuit)->isChecked());
        EXPECT_EQ(window.sDiode,
                  circuit == 4 ? "" : ui.cobDiodeMaterial->currentText().left(2).toStdString());
        EXPECT_EQ(window.btAction->text(), kCalculation);
        EXPECT_EQ(focusName(), "edVS");
        for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
            EXPECT_EQ(edit->text().isEmpty(), circuit != 5 || edit != window.edVS2)
                << edit->objectName().toStdString();
        }
        modelMenuEnabled = circuit <= 3;
        laidOut(true);
    }

    // Random choices in the shown dialog; after ten actions at most it is cancelled. A quarter of
    // the openings start on the way to the PIV question: circuit 5, "Custom" and a typed PIV.
    void driveDialog() {
        if (draw(4) == 0) {
            clickCircuit(5);
            pickInDialog(ui.cobDiodeType, 0);
            pickInDialog(ui.cobDiodeMaterial, draw(2));
            typePIV();
        }
        for (int actions = 0; fData.isVisible();) {
            const unsigned long before = userActions;
            dialogAction(actions >= 9 ? 99 : draw(100));
            actions += userActions != before ? 1 : 0;
            if (fData.isVisible() && QApplication::activeWindow() != &fData) {
                // What the window manager does when one of the dialog's own boxes closes.
                fData.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&fData));
            }
            if (HasFailure()) {
                fData.done(QDialog::Rejected);
            }
        }
    }

    void dialogAction(int roll) {
        if (roll < 20) {
            // Circuit 5 more often: only there does Select check what was typed.
            clickCircuit(draw(3) == 0 ? 5 : 1 + draw(5));
        } else if (roll < 50) {
            QComboBox* list = roll < 32   ? ui.cobDiodeType
                              : roll < 42 ? ui.cobDiodeMaterial
                                          : ui.cobDiodePIV;
            // "Custom" more often: only with it is a PIV typed.
            pickInDialog(list, list == ui.cobDiodeType && draw(3) == 0 ? 0 : draw(list->count()));
        } else if (roll < 70) {
            typePIV();
        } else if (roll < 90) {
            pressSelect();
        } else {
            cancelDialog(roll < 95);
        }
    }

    void clickCircuit(int circuit) {
        note("  dialog: circuit " + std::to_string(circuit));
        dialogStep([&] { ClickRadio(circuitButton(circuit)); });
    }

    void pressSelect() {
        note("  dialog: Select");
        const auto seen = dialogStep([&] { QTest::mouseClick(ui.btSelect, Qt::LeftButton); },
                                     {kInvalidData, kPIVQuestion, kErrorReport});
        selected = !fData.isVisible();
        // Only the PIV question may either keep the dialog open or let it close.
        const bool asked = !seen.empty() && seen.front().title == kPIVQuestion;
        EXPECT_TRUE(asked || selected == seen.empty())
            << (selected ? "closed after a message" : "stayed open without a message");
    }

    void cancelDialog(bool escape) {
        note(escape ? "  dialog: Escape" : "  dialog: Cancel");
        dialogStep([&] {
            escape ? QTest::keyClick(&fData, Qt::Key_Escape)
                   : QTest::mouseClick(ui.btCancel, Qt::LeftButton);
        });
        EXPECT_FALSE(fData.isVisible());
        EXPECT_EQ(fData.sButton, "cancel");
    }

    std::vector<SeenWindow> dialogStep(const std::function<void()>& action,
                                       const QStringList& allowed = {}) {
        const auto seen = withWindowsAnswered(action);
        expectOnly(seen, allowed, allowed.isEmpty() ? 0 : 1);
        return seen;
    }

    void pickInDialog(QComboBox* list, int item) {
        if (!list->isVisible()) {
            return;
        }
        note("  dialog: item " + std::to_string(item) + " of " + list->objectName().toStdString());
        dialogStep([&] { PickItem(list, item); });
    }

    void typePIV() {
        if (!ui.edDiodePIV->isVisible()) {
            return;
        }
        // Both sides of the thresholds of the PIV question, 400 V and 1000 V.
        const QStringList pivs = {"50",   "400", "401", "450", "1000",   "1001",
                                  "5000", "1e4", "0",   "-5",  "  50 V", "75" + decimal + "5"};
        const QString text = draw(2) == 0 ? pivs.at(draw(static_cast<int>(pivs.size())))
                                          : RandomBoxText(random, decimal);
        enterRandomText(ui.edDiodePIV, text);
    }

    // What must hold after every action.
    void expectConsistent() {
        const QString caption = window.btAction->text();
        ASSERT_TRUE(caption == kCalculation || caption == kAnswer || caption == kQuestion)
            << caption.toStdString();
        ASSERT_TRUE(window.iCircuit >= 1 && window.iCircuit <= 5) << window.iCircuit;
        ASSERT_TRUE(window.iModel >= 1 && window.iModel <= 3) << window.iModel;
        const bool calculation = caption == kCalculation;
        // After a cancelled "New calculation" the mode is "calc" whatever the layout.
        EXPECT_TRUE(window.sMode == "calc" || window.sMode == (calculation ? "start" : "test"))
            << window.sMode;
        if (window.iCircuit != 4) {
            EXPECT_TRUE(window.sDiode == "Si" || window.sDiode == "Ge") << window.sDiode;
        }

        ExpectLayout(window, {window.iCircuit, calculation, window.iModel,
                              QString::fromStdString(window.sDiode), completeEditable});
        if (!calculation) {
            // The drawn given values stay: their boxes are read-only.
            for (const Cell& cell : ExpectedCells(window.iCircuit, window.iModel)) {
                if (cell.rule == Rule::Given && QString(cell.edit) != "edComplete") {
                    EXPECT_FALSE(box(cell.edit)->text().isEmpty()) << cell.edit;
                }
            }
        }

        EXPECT_EQ(window.mSettingsModelIdeal->isChecked(), window.iModel == 1);
        EXPECT_EQ(window.mSettingsModelPractical->isChecked(), window.iModel == 2);
        EXPECT_EQ(window.mSettingsModelComplete->isChecked(), window.iModel == 3);
        const QAction* const circuitItems[] = {nullptr,
                                               window.mSettingsCircuits1,
                                               window.mSettingsCircuits2,
                                               window.mSettingsCircuits3,
                                               window.mSettingsCircuits4,
                                               window.mSettingsCircuits5};
        for (int circuit = 1; circuit <= 5; ++circuit) {
            EXPECT_EQ(circuitItems[circuit]->isChecked(), window.aExercises.at(circuit)) << circuit;
        }
        EXPECT_EQ(window.mSettingsModel->isEnabled(), modelMenuEnabled);

        // Only a marked exercise shows a picture, the right one or the wrong one.
        const QImage evaluation = window.imEval->pixmap().toImage();
        EXPECT_EQ(!evaluation.isNull(), caption == kQuestion);
        if (caption == kQuestion) {
            EXPECT_TRUE(evaluation == correct || evaluation == wrong);
        }

        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(fHelp.isVisible(), helpShown);
        QStringList windows = VisibleTopLevelWindows();
        windows.sort();
        const QStringList expected =
            helpShown ? QStringList{"fDiodes", "fHelp"} : QStringList{"fDiodes"};
        EXPECT_EQ(windows, expected);
    }

    unsigned long seed = 0;
    unsigned long steps = 0;
    unsigned long step = 0;
    unsigned long userActions = 0;
    std::mt19937 random;
    QString decimal;
    std::deque<std::string> log;

    // What the program's state must be, followed action by action.
    bool modelMenuEnabled = true;
    bool completeEditable = true;  // the extra box of the complete model is designed editable
    bool helpShown = false;
    bool helpShownNow = false;  // by this step
    bool selected = false;      // the last "New calculation" was closed by "Select"

    std::map<QString, int> windowsSeen;
    int refusedAborts = 0;
    int marked = 0;
    const QImage correct = QPixmap(QStringLiteral("correct.png")).toImage();
    const QImage wrong = QPixmap(QStringLiteral("false.png")).toImage();
};

TEST_P(RandomSessionTest, KeepsTheProgramConsistent) {
    run();
}

// A few thousand steps in all, some seconds per seed also under the sanitizers; a longer session
// is one run with QUORVANE_SESSION_STEPS set.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSessionTest,
                         testing::Values(SessionRow{"Seed1", 1, 750}, SessionRow{"Seed2", 2, 750},
                                         SessionRow{"Seed3", 3, 750}, SessionRow{"Seed4", 4, 750}),
                         RowName());

}  // namespace diodes_test
