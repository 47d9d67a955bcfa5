// The keyboard on the real windows: each shortcut runs the command it stands for, Return presses
// the action button exactly once wherever the focus is, the menus open from the keyboard, and the
// selection dialog takes Return and Escape.

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>

#include "diodes/tests/program_windows_fixture.h"
#include "tests/support/files.h"

namespace diodes_test {

class KeyboardTest : public ProgramWindowsTest {
  protected:
    void SetUp() override {
        ProgramWindowsTest::SetUp();
        QObject::connect(window.btAction, &QPushButton::clicked, &window, [this] { ++presses; });
    }

    // A key as the user presses it: to the control that has the window's focus.
    void press(QKeyCombination key) {
        QWidget* focus = window.focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &window, key.key(), key.keyboardModifiers());
    }

    // How often btAction was pressed, by whatever means.
    int presses = 0;
};

TEST_F(KeyboardTest, CtrlNOpensTheSelectionDialogAndEscapeCancelsIt) {
    window.edVS->setFocus();
    type("edVS", "12");
    const QStringList before = snapshot();
    UseDialog(
        fData, [this] { press(Qt::CTRL | Qt::Key_N); },
        [this] {
            EXPECT_TRUE(ui.btSelect->isDefault());
            PressKeyInDialog(fData, Qt::Key_Escape);
        });
    EXPECT_EQ(fData.sButton, "cancel");
    EXPECT_EQ(snapshot(), before);
}

// Return in the dialog is the dialog's: it selects, and does not press the main window's button.
TEST_F(KeyboardTest, CtrlNThenReturnInTheDialogLaysOutTheChosenCircuit) {
    window.edVS->setFocus();
    UseDialog(
        fData, [this] { press(Qt::CTRL | Qt::Key_N); },
        [this] {
            ClickRadio(ui.rbCircuit2);
            PressKeyInDialog(fData, Qt::Key_Return);
        });
    EXPECT_EQ(fData.sButton, "select");
    EXPECT_EQ(window.iCircuit, 2);
    EXPECT_EQ(window.lacircuit->text(), "Forward-biased diode circuit (2 resistors).");
    EXPECT_EQ(focusName(), "edVS");
    EXPECT_EQ(presses, 0);
}

TEST_F(KeyboardTest, CtrlEStartsAnExercise) {
    window.edVS->setFocus();
    press(Qt::CTRL | Qt::Key_E);
    EXPECT_EQ(window.sMode, "test");
    EXPECT_EQ(window.btAction->text(), "Answer");
    EXPECT_EQ(focusName(), window.iCircuit == 4 ? "edITVS1" : "edVD");
    EXPECT_EQ(presses, 0);
}

// On X11 desktops an edit box claims Ctrl+E (the cursor to the end of the line) before the
// window's shortcuts see it. The offscreen platform binds no such key, so the claim is made here
// as such a desktop's edit box makes it.
class ClaimsCtrlE : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->keyCombination() == (Qt::CTRL | Qt::Key_E)) {
            event->accept();
        }
        return false;
    }
};

TEST_F(KeyboardTest, CtrlEStartsAnExerciseAlsoWhereTheEditBoxClaimsTheKey) {
    // The claim keeps Ctrl+E from an ordinary window's shortcut: the check below can fail.
    QWidget other;
    auto* edit = new QLineEdit(&other);
    ClaimsCtrlE claim;
    edit->installEventFilter(&claim);
    int otherShortcut = 0;
    const auto* shortcut = new QShortcut(Qt::CTRL | Qt::Key_E, &other);
    QObject::connect(shortcut, &QShortcut::activated, &other, [&] { ++otherShortcut; });
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(edit, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(otherShortcut, 0);
    other.close();

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        box->installEventFilter(&claim);
    }
    window.edVS->setFocus();
    press(Qt::CTRL | Qt::Key_E);
    EXPECT_EQ(window.sMode, "test");
    EXPECT_EQ(window.btAction->text(), "Answer");
}

TEST_F(KeyboardTest, F1ShowsTheProgramHelp) {
    const ScratchWorkingDirectory folder;
    ASSERT_TRUE(folder.entered());
    WriteFile("help1.txt", "Electronics help\n");
    WriteFile("help2.txt", "Program help\nsecond line\n");
    window.edVS->setFocus();
    press(Qt::Key_F1);
    EXPECT_TRUE(fHelp.isVisible());
    EXPECT_EQ(helpUi.edHelp->toPlainText(), "Program help\nsecond line");
    fHelp.close();
}

class KeyboardEndTest : public KeyboardTest {
  protected:
    void TearDown() override { EXPECT_TRUE(VisibleTopLevelWindows().isEmpty()); }
};

TEST_F(KeyboardEndTest, CtrlQEndsTheProgram) {
    window.edVS->setFocus();
    QTimer::singleShot(0, &window, [this] { press(Qt::CTRL | Qt::Key_Q); });
    // Only a program that failed to end reaches this.
    QTimer::singleShot(10000, &window, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
}

// Where the focus is when Return, or the keypad's Enter, is pressed in the window at start.
struct ReturnRow {
    std::string name;
    QString focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class ReturnTest : public KeyboardTest, public testing::WithParamInterface<ReturnRow> {};

// With the given values empty the calculation shows "Invalid data": once, for one press.
TEST_P(ReturnTest, PressesTheActionButtonOnce) {
    const ReturnRow& row = GetParam();
    control(row.focus)->setFocus();
    ASSERT_EQ(focusName(), row.focus);
    ExpectModal invalid("Invalid data", PressButton(QMessageBox::Ok));
    // A second box, which a second press would open, is closed after a while and reported.
    ExpectModal none(
        "(no second box)", [](QWidget*) {}, 3000);
    QTest::keyClick(control(row.focus), row.key, row.modifiers);
    ASSERT_TRUE(invalid.ran());
    EXPECT_EQ(none.unexpected, QString());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(window.btAction->text(), "Calculation");
}

INSTANTIATE_TEST_SUITE_P(
    Focus, ReturnTest,
    testing::Values(ReturnRow{"InAGivenValueBox", "edVS", Qt::Key_Return, Qt::NoModifier},
                    ReturnRow{"KeypadEnterInAGivenValueBox", "edR1", Qt::Key_Enter,
                              Qt::KeypadModifier},
                    ReturnRow{"InAReadOnlyResultBox", "edVD", Qt::Key_Return, Qt::NoModifier},
                    ReturnRow{"InTheDescription", "edCircuit", Qt::Key_Return, Qt::NoModifier},
                    ReturnRow{"OnTheButton", "btAction", Qt::Key_Return, Qt::NoModifier}),
    RowName());

// A second press would start the next exercise and read "Answer" again.
TEST_F(KeyboardTest, ReturnAnswersAnExerciseOnce) {
    window.edVS->setFocus();
    press(Qt::CTRL | Qt::Key_E);
    ASSERT_EQ(window.btAction->text(), "Answer");
    press(Qt::Key_Return);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(window.btAction->text(), "Question");
    EXPECT_FALSE(window.imEval->pixmap().isNull());
}

struct MenuKeyRow {
    std::string name;
    Qt::Key letter;
    QMenu* TfDiodes::*menu;
};

class MenuKeyTest : public KeyboardTest, public testing::WithParamInterface<MenuKeyRow> {};

TEST_P(MenuKeyTest, AltAndTheLetterOpenTheMenu) {
    window.edVS->setFocus();
    press(Qt::ALT | GetParam().letter);
    EXPECT_EQ(QApplication::activePopupWidget(), window.*GetParam().menu);
    CloseOpenMenus();
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuKeyTest,
                         testing::Values(MenuKeyRow{"Circuit", Qt::Key_C, &TfDiodes::mCircuit},
                                         MenuKeyRow{"Settings", Qt::Key_S, &TfDiodes::mSettings},
                                         MenuKeyRow{"Study", Qt::Key_T, &TfDiodes::mStudy},
                                         MenuKeyRow{"Help", Qt::Key_H, &TfDiodes::mHelp}),
                         RowName());

// The settings have no shortcuts of their own; the menu keys and the arrow keys reach them.
TEST_F(KeyboardTest, TheDiodeModelIsChosenWithTheKeyboard) {
    window.edVS->setFocus();
    press(Qt::ALT | Qt::Key_S);
    ASSERT_EQ(QApplication::activePopupWidget(), window.mSettings);
    QTest::keyClick(window.mSettings, Qt::Key_Down);
    ASSERT_EQ(window.mSettings->activeAction(), window.mSettingsModel->menuAction());
    QTest::keyClick(window.mSettings, Qt::Key_Right);
    ASSERT_EQ(QApplication::activePopupWidget(), window.mSettingsModel);
    QTest::keyClick(window.mSettingsModel, Qt::Key_Down);
    QTest::keyClick(window.mSettingsModel, Qt::Key_Down);
    ASSERT_EQ(window.mSettingsModel->activeAction(), window.mSettingsModelComplete);
    QTest::keyClick(window.mSettingsModel, Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    CloseOpenMenus();
    EXPECT_EQ(window.iModel, 3);
    EXPECT_TRUE(window.mSettingsModelComplete->isChecked());
    EXPECT_FALSE(window.mSettingsModelPractical->isChecked());
    EXPECT_TRUE(window.edComplete->isVisible());
    EXPECT_EQ(presses, 0);
}

}  // namespace diodes_test
