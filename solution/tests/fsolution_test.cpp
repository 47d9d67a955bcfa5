// The solution window: built at its first use, a read-only text that a screen reader can read,
// a Close button that only hides it, and its place beside the main window.

#include "solution/fsolution.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include "tests/support/qstring_printer.h"

namespace {

TEST(SolutionWindowTest, BuildsItsControlsOnlyWhenFirstUsed) {
    TfSolution window;
    EXPECT_EQ(window.objectName(), "fSolution");
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());

    window.ShowSolution(std::nullopt, {});
    auto* text = window.findChild<QTextBrowser*>("edSolution");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->accessibleName(), "Worked solution");
    EXPECT_TRUE(text->toPlainText().contains("Score of this run"))
        << text->toPlainText().toStdString();
    EXPECT_FALSE(window.isVisible());
}

TEST(SolutionWindowTest, CloseHidesAndKeepsThePage) {
    QWidget main;
    main.setGeometry(40, 40, 300, 200);
    main.show();
    TfSolution window;
    window.ShowSolution(std::nullopt, {});
    window.OpenBeside(main);
    ASSERT_TRUE(window.isVisible());
    auto* close = window.findChild<QPushButton*>("btClose");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Close");
    const QString page = window.findChild<QTextBrowser*>("edSolution")->toPlainText();
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    window.OpenBeside(main);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.findChild<QTextBrowser*>("edSolution")->toPlainText(), page);
    window.close();
}

// Beside the main window on the side where the screen has room, and never over it then.
TEST(SolutionWindowTest, OpensBesideTheMainWindow) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool mainOnTheLeft : {true, false}) {
        QWidget main;
        main.resize(200, 150);
        main.move(mainOnTheLeft ? screen.left() : screen.right() - 220, screen.top() + 20);
        main.show();
        TfSolution window;
        window.OpenBeside(main);
        const QRect placed = window.frameGeometry();
        if (mainOnTheLeft) {
            EXPECT_GT(placed.left(), main.frameGeometry().right());
        } else {
            EXPECT_LT(placed.right(), main.frameGeometry().left());
        }
        EXPECT_EQ(placed.top(), main.frameGeometry().top());
        window.close();
    }
}

}  // namespace
