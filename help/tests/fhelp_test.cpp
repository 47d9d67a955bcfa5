// The help window with its real controls: loading help files line by line, failing on a file
// that cannot be opened, hiding on close, and the designed behaviour of the text box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "help/fhelp.h"
#include "help/help_file.h"
#include "shell/error_report.h"
#include "tests/support/files.h"
#include "tests/support/modal_expectation.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/table_rows.h"

using namespace Qt::StringLiterals;

namespace {

using test_support::PrintTo;
using test_support::RowName;

// The lines of the box as the user sees them; an empty box has none.
QStringList BoxLines(const QPlainTextEdit& box) {
    QStringList lines;
    // An empty document still holds one empty block, so without this check an empty box would
    // count as one empty line.
    if (box.document()->isEmpty()) {
        return lines;
    }
    // A block is one line of the text however often it wraps on screen, so the width of the box
    // does not affect the result.
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        lines << block.text();
    }
    return lines;
}

// Each test works in a fresh temporary working directory, where the window looks for its files.
class HelpWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here makes the test body be skipped, but TearDown still runs, which is
        // why it must cope with a window that was not created.
        ASSERT_TRUE(directory_.isValid());
        ASSERT_TRUE(QDir::setCurrent(directory_.path()));
        help = new TfHelp;
        // The constructor builds no controls, so the look-ups below would find nothing without
        // this call.
        help->EnsureControls();
        edHelp = help->findChild<QPlainTextEdit*>(QStringLiteral("edHelp"));
        btClose = help->findChild<QPushButton*>(QStringLiteral("btClose"));
        ASSERT_NE(edHelp, nullptr);
        ASSERT_NE(btClose, nullptr);
    }

    void TearDown() override {
        // The pointer is null when SetUp stopped early or when the window was destroyed during the
        // test.
        if (!help.isNull()) {
            help->close();
        }
        // Checked after closing and before deleting, so a help window that stayed visible after
        // close() fails the test instead of vanishing with the delete.
        EXPECT_TRUE(VisibleTopLevelWindows().isEmpty())
            << VisibleTopLevelWindows().join(u' ').toStdString();
        delete help.data();
        // The working directory is left before directory_ is destroyed with the fixture, as some
        // platforms refuse to remove a directory in use.
        QDir::setCurrent(previousDirectory_);
    }

    // What the main window's help items do before they show the window.
    void emptyAndLoad(const QString& fileName) {
        // LoadLinesFromFile leaves the old text in place when it throws, so it is this clear()
        // that makes the box empty after a failed load.
        edHelp->clear();
        help->LoadLinesFromFile(fileName);
    }

    void showAndWait() {
        help->show();
        // A fatal assertion in a helper leaves only the helper: the calling test goes on after a
        // failure here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    }

    // Turns null by itself when the window is destroyed, which lets a test notice the destruction
    // and keeps TearDown from deleting twice.
    QPointer<TfHelp> help;
    QPlainTextEdit* edHelp = nullptr;
    QPushButton* btClose = nullptr;

  private:
    // Initialised when the fixture is constructed, thus before SetUp changes the working
    // directory.
    QString previousDirectory_ = QDir::currentPath();
    QTemporaryDir directory_;
};

struct LinesCase {
    const char* name;
    QByteArray bytes;  // the file as written, UTF-8
    QStringList lines;
};

class HelpFileLinesTest : public HelpWindowTest, public testing::WithParamInterface<LinesCase> {};

TEST_P(HelpFileLinesTest, EachLineOfTheFileIsOneLineOfTheBox) {
    WriteFile(QStringLiteral("help1.txt"), GetParam().bytes);
    // The earlier text shows that loading replaces rather than appends; for the empty file it
    // shows that the old text goes.
    edHelp->setPlainText(QStringLiteral("an earlier text"));
    emptyAndLoad(QStringLiteral("help1.txt"));
    EXPECT_EQ(BoxLines(*edHelp), GetParam().lines);
    // The box would also break a line at a CR left inside it; the lines read must not hold one.
    EXPECT_EQ(quorvane::ReadHelpLines(QStringLiteral("help1.txt")), GetParam().lines);
}

// Two line ends in a row give one empty line, while a line end at the very end gives none: four
// line ends in the second case yield four lines, the third of them empty. The empty file yields no
// lines at all, not one empty line.
const LinesCase kLinesCases[] = {
    {"LineFeeds",
     "Diode current ID in mA\nReverse current in µA\nR₁ = 1 kΩ\n",
     {u"Diode current ID in mA"_s, u"Reverse current in µA"_s, u"R₁ = 1 kΩ"_s}},
    {"CarriageReturnLineFeeds",
     "VS = 10 V\r\nR = 4.7 kΩ\r\n\r\nIRev = 5 µA\r\n",
     {u"VS = 10 V"_s, u"R = 4.7 kΩ"_s, QString(), u"IRev = 5 µA"_s}},
    {"CarriageReturns",
     "VS = 10 V\rR = 4.7 kΩ\r\rIRev = 5 µA\r",
     {u"VS = 10 V"_s, u"R = 4.7 kΩ"_s, QString(), u"IRev = 5 µA"_s}},
    {"MixedLineEnds",
     "first\r\nsecond\nthird\rfourth\r\n",
     {u"first"_s, u"second"_s, u"third"_s, u"fourth"_s}},
    // A CR before a CR LF ends a line of its own: an empty line follows.
    {"CarriageReturnBeforeCarriageReturnLineFeed",
     "first\r\r\nthird",
     {u"first"_s, QString(), u"third"_s}},
    {"NoFinalCarriageReturn", "first\rlast", {u"first"_s, u"last"_s}},
    {"NoFinalLineEnd", "first\nlast", {u"first"_s, u"last"_s}},
    {"SpacesAndEmptyLinesKept",
     "  indented\n\n\ntrailing  \n",
     {u"  indented"_s, QString(), QString(), u"trailing  "_s}},
    {"MarkupShownAsWritten",
     "<b>VD</b> &amp; <br> \\n &Omega;\n",
     {u"<b>VD</b> &amp; <br> \\n &Omega;"_s}},
    {"LongLineStaysOneLine", QByteArray("word ").repeated(400), {u"word "_s.repeated(400)}},
    {"EmptyFile", "", {}},
};

INSTANTIATE_TEST_SUITE_P(Files, HelpFileLinesTest, testing::ValuesIn(kLinesCases), RowName());

struct UnopenableCase {
    const char* name;
    // Runs in the test's own working directory, after SetUp, and brings about the state in which
    // the file cannot be opened.
    std::function<void(const QString& fileName)> prepare;
};

class UnopenableHelpFileTest : public HelpWindowTest,
                               public testing::WithParamInterface<UnopenableCase> {};

TEST_P(UnopenableHelpFileTest, ThrowsTheFileErrorAndLeavesTheBoxEmptied) {
    GetParam().prepare(QStringLiteral("help2.txt"));
    edHelp->setPlainText(QStringLiteral("an earlier text"));
    try {
        emptyAndLoad(QStringLiteral("help2.txt"));
        // Reached only when nothing was thrown. An exception of another type passes the catch
        // below and is reported by the test framework as a failure.
        FAIL() << "no error for an unopenable file";
    } catch (const quorvane::FileOpenError& error) {
        // The message carries the name as it was passed in, without the directory.
        EXPECT_STREQ(error.what(), "Unable to open file \"help2.txt\"");
    }
    EXPECT_TRUE(BoxLines(*edHelp).isEmpty());
}

// A missing name and a name that exists but belongs to a directory must end in the same error.
const UnopenableCase kUnopenableCases[] = {
    {"Missing", [](const QString&) {}},
    {"Directory", [](const QString& fileName) { ASSERT_TRUE(QDir().mkdir(fileName)); }},
};

INSTANTIATE_TEST_SUITE_P(Files, UnopenableHelpFileTest, testing::ValuesIn(kUnopenableCases),
                         RowName());

TEST_F(HelpWindowTest, ControlsAreBuiltWhenTheWindowIsFirstGivenATextOrShown) {
    WriteFile(QStringLiteral("help1.txt"), "one line\n");
    // The fixture's window already has its controls, so fresh windows are needed to see the moment
    // of building.
    TfHelp loaded;
    EXPECT_TRUE(loaded.findChildren<QWidget*>().isEmpty());
    loaded.LoadLinesFromFile(QStringLiteral("help1.txt"));
    const auto* loadedBox = loaded.findChild<QPlainTextEdit*>(QStringLiteral("edHelp"));
    ASSERT_NE(loadedBox, nullptr);
    EXPECT_EQ(BoxLines(*loadedBox), QStringList{u"one line"_s});

    TfHelp shown;
    shown.show();
    ASSERT_NE(shown.findChild<QPushButton*>(QStringLiteral("btClose")), nullptr);
    // The address is kept to compare after the second show: a rebuilt box would have another
    // address or be a second child of the window.
    QPlainTextEdit* const box = shown.findChild<QPlainTextEdit*>(QStringLiteral("edHelp"));
    shown.close();
    shown.show();
    EXPECT_EQ(shown.findChild<QPlainTextEdit*>(QStringLiteral("edHelp")), box);
    EXPECT_EQ(shown.findChildren<QPlainTextEdit*>().size(), 1);
    shown.close();
}

TEST_F(HelpWindowTest, LoadingAgainShowsTheFileAsItIsNow) {
    WriteFile(QStringLiteral("help1.txt"), "first version\n");
    emptyAndLoad(QStringLiteral("help1.txt"));
    // The same name with new contents: text remembered from the first load would show up in the
    // comparison.
    WriteFile(QStringLiteral("help1.txt"), "second version\nwith two lines\n");
    emptyAndLoad(QStringLiteral("help1.txt"));
    EXPECT_EQ(BoxLines(*edHelp), (QStringList{u"second version"_s, u"with two lines"_s}));
}

struct CloseCase {
    const char* name;
    std::function<void(TfHelp& help, QPushButton& btClose)> close;
};

class HelpWindowCloseTest : public HelpWindowTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(HelpWindowCloseTest, HidesTheWindowWithoutDestroyingIt) {
    WriteFile(QStringLiteral("help1.txt"), "a help text\n");
    emptyAndLoad(QStringLiteral("help1.txt"));
    showAndWait();

    GetParam().close(*help, *btClose);
    // Deletion on close is only posted as a deferred event. Delivering such events now makes a
    // window that was to be deleted disappear before the next check; otherwise it would still seem
    // alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Fatal, since the checks below use the window and its text box.
    ASSERT_FALSE(help.isNull());
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(BoxLines(*edHelp), QStringList{u"a help text"_s});
    // Closing the help window must never end the program; only the main window's closing does.
    EXPECT_FALSE(help->testAttribute(Qt::WA_QuitOnClose));
}

// The title bar case needs the window to have been shown first, because windowHandle() is null
// until the native window exists.
const CloseCase kCloseCases[] = {
    {"CloseButton",
     [](TfHelp&, QPushButton& btClose) { QTest::mouseClick(&btClose, Qt::LeftButton); }},
    // The close request of the window system, as the title bar's close button sends it.
    {"TitleBar", [](TfHelp& help, QPushButton&) { help.windowHandle()->close(); }},
};

INSTANTIATE_TEST_SUITE_P(Ways, HelpWindowCloseTest, testing::ValuesIn(kCloseCases), RowName());

TEST_F(HelpWindowTest, IsAModelessSizeableWindowWithoutMaximise) {
    EXPECT_EQ(help->objectName(), u"fHelp"_s);
    EXPECT_EQ(help->windowTitle(), u"Diode circuits help"_s);
    EXPECT_EQ(help->windowModality(), Qt::NonModal);
    const Qt::WindowFlags flags = help->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Window));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // These are Qt's defaults for a widget without size limits, so the user may resize the window
    // freely.
    EXPECT_EQ(help->minimumSize(), QSize(0, 0));
    EXPECT_EQ(help->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(btClose->text(), u"Close"_s);
}

// The text is shown in a fixed-pitch face and cannot be changed: keys typed into it change
// nothing. How it wraps and scrolls, the tests below show.
TEST_F(HelpWindowTest, TextBoxTakesNoTypingAndShowsAFixedPitch) {
    WriteFile(QStringLiteral("help1.txt"), "a help text\n");
    emptyAndLoad(QStringLiteral("help1.txt"));
    showAndWait();
    // The click gives the box the focus and sets a position in the text, so that the keys would
    // take effect if the box could be edited.
    QTest::mouseClick(edHelp->viewport(), Qt::LeftButton);
    QTest::keyClicks(edHelp->viewport(), "typed");
    // Both keys are tried because either alone may have nothing to remove: Delete at the end of
    // the text, Backspace at its start.
    QTest::keyClick(edHelp->viewport(), Qt::Key_Delete);
    QTest::keyClick(edHelp->viewport(), Qt::Key_Backspace);
    EXPECT_EQ(BoxLines(*edHelp), QStringList{u"a help text"_s});

    // QFontInfo describes the font really in use, which may differ from the one requested.
    const QFontInfo font(edHelp->font());
    EXPECT_TRUE(font.fixedPitch()) << font.family().toStdString();
    EXPECT_EQ(font.pixelSize(), 17);
}

TEST_F(HelpWindowTest, LongLinesWrapAtWordBoundaries) {
    // Without a line end the 60 repeats of 21 characters form one block of 1260 characters, more
    // than the box's 1110 pixels of width can take in one visual line.
    WriteFile(QStringLiteral("help1.txt"), QByteArray("forward-biased diode ").repeated(60));
    emptyAndLoad(QStringLiteral("help1.txt"));
    showAndWait();

    const QTextLayout* layout = edHelp->document()->firstBlock().layout();
    // With a single visual line the loop below would check nothing and pass.
    ASSERT_GT(layout->lineCount(), 1);
    const QString text = edHelp->document()->firstBlock().text();
    for (int i = 1; i < layout->lineCount(); ++i) {
        // The space at a break belongs to the line before it. A visual line starting at index 105,
        // after five repeats, has the space at 104 before it; a break at the hyphen would fail.
        EXPECT_EQ(text.at(layout->lineAt(i).textStart() - 1), u' ') << "visual line " << i;
    }
    EXPECT_FALSE(edHelp->horizontalScrollBar()->isVisible());
}

struct ScrollBarCase {
    const char* name;
    int lineCount;
    bool scrollBarVisible;
};

class HelpScrollBarTest : public HelpWindowTest,
                          public testing::WithParamInterface<ScrollBarCase> {};

TEST_P(HelpScrollBarTest, VerticalScrollBarOnlyWhenTheTextIsLongerThanTheBox) {
    WriteFile(QStringLiteral("help1.txt"), QByteArray("a line\n").repeated(GetParam().lineCount));
    emptyAndLoad(QStringLiteral("help1.txt"));
    // A scroll bar in a hidden window counts as not visible, so the window must be on screen
    // before the check.
    showAndWait();
    EXPECT_EQ(edHelp->verticalScrollBar()->isVisible(), GetParam().scrollBarVisible);
}

// At roughly 17 pixels a line, 5 lines need about 85 of the box's 558 pixels, and 200 lines about
// 3400. Both counts stay far from the limit, so small differences between fonts do not matter.
const ScrollBarCase kScrollBarCases[] = {
    {"ShortText", 5, false},
    {"LongText", 200, true},
};

INSTANTIATE_TEST_SUITE_P(Texts, HelpScrollBarTest, testing::ValuesIn(kScrollBarCases), RowName());

TEST_F(HelpWindowTest, ControlsKeepTheirPlacesWhenTheWindowIsResized) {
    const QRect textBox(9, 10, 1110, 558);
    const QRect closeButton(1025, 584, 94, 31);
    EXPECT_EQ(edHelp->geometry(), textBox);
    EXPECT_EQ(btClose->geometry(), closeButton);

    // Smaller than the text box in both directions, so a layout would have to move or shrink the
    // controls. The Close button, at 584 from the top, then lies below the window's visible area.
    help->resize(700, 400);
    showAndWait();
    EXPECT_EQ(help->size(), QSize(700, 400));
    EXPECT_EQ(edHelp->geometry(), textBox);
    EXPECT_EQ(btClose->geometry(), closeButton);
}

TEST_F(HelpWindowTest, TabStaysOnCloseButtonAndAClickFocusesTheText) {
    showAndWait();
    // There is no focus widget while no window of the program is active, so the focus checks must
    // wait for activation.
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    EXPECT_EQ(QApplication::focusWidget(), btClose);

    // The text box takes the focus by click only, so Tab finds no other stop and comes round to
    // the button again.
    QTest::keyClick(btClose, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), btClose);

    QTest::mouseClick(edHelp->viewport(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), edHelp);
}

}  // namespace
