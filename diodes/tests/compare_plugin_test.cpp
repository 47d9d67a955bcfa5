// "Study" > "Compare models" with a plugin that cannot give the window: missing, unreadable,
// corrupt, cut short, of another interface version or another program's. Each gives the designed
// box with the reason, loads nothing it refuses, and the program works on: calculations go on, and
// the plugin put right is loaded at the next choice.

#include <unistd.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>

#include "compare/compare_module.h"
#include "diodes/tests/loaded_libraries.h"
#include "diodes/tests/main_window_fixture.h"
#include "diodes/tests/menu_clicks.h"
#include "tests/support/files.h"

namespace {

using diodes_test::ClickMenuItem;

// The box's text around the reason, for the plugin's file.
QString BoxText(const QString& file, const QString& reason) {
    return QStringLiteral("The model comparison cannot be shown: its plugin \"") + file +
           QStringLiteral("\" could not be loaded.\n\n") + reason +
           QStringLiteral("\n\nEverything else works as before.");
}

QByteArray Bytes(const QString& file) {
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    return in.readAll();
}

void Copy(const QString& from, const QString& to) {
    WriteFile(to, Bytes(from));
}

struct BrokenPlugin {
    const char* name;
    // Leaves the broken plugin at the file.
    std::function<void(const QString& file)> make;
    // The reason the box must give, after the file's path has been put in for %1.
    QString reason;
};

void PrintTo(const BrokenPlugin& row, std::ostream* out) {
    *out << row.name;
}

const BrokenPlugin kBrokenPlugins[] = {
    {"Missing", [](const QString&) {}, QStringLiteral("The shared library was not found.")},
    {"Directory", [](const QString& file) { ASSERT_TRUE(QDir().mkdir(file)); },
     QStringLiteral("The shared library was not found.")},
    {"Empty", [](const QString& file) { WriteFile(file, {}); },
     QStringLiteral("The file '%1' is not a valid Qt plugin.")},
    {"Corrupt", [](const QString& file) { WriteFile(file, QByteArray(4096, '\xa5')); },
     QStringLiteral("Failed to extract plugin meta data from '%1': '%1' is not a valid ELF object "
                    "(invalid signature)")},
    // The ELF header and the start of the real plugin, as an interrupted copy leaves it.
    {"CutShort",
     [](const QString& file) {
         WriteFile(file, Bytes(QStringLiteral(QUORVANE_COMPARE_PLUGIN)).left(8192));
     },
     QStringLiteral("Failed to extract plugin meta data from '%1': '%1' is not a valid ELF object "
                    "(a program header entry extends past the end of the file)")},
    {"OtherInterfaceVersion",
     [](const QString& file) { Copy(QStringLiteral(QUORVANE_STALE_COMPARE_PLUGIN), file); },
     QStringLiteral("It is a plugin of the interface "
                    "\"org.quorvane.Quorvane.CompareWindowFactory/0\", not "
                    "\"org.quorvane.Quorvane.CompareWindowFactory/1\".")},
    // A Qt plugin of another kind: one of Qt's own platform plugins.
    {"ForeignPlugin",
     [](const QString& file) {
         Copy(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                  QStringLiteral("/platforms/libqminimal.so"),
              file);
     },
     QStringLiteral("It is a plugin of the interface "
                    "\"org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3\", not "
                    "\"org.quorvane.Quorvane.CompareWindowFactory/1\".")},
};

class ComparePluginTest : public MainWindowTest, public testing::WithParamInterface<BrokenPlugin> {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        window.compareModuleFile = file;
    }

    void TearDown() override {
        if (window.fCompare != nullptr) {
            window.fCompare->Widget()->close();
        }
        MainWindowTest::TearDown();
    }

    bool chooseCompare() { return ClickMenuItem(window.mMenu, window.mStudyCompare); }

    void calculate(const QString& VS, const QString& R) {
        typeAll({{"edVS", VS}, {"edR1", R}});
        pressAction();
    }

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("libquorvane_compare.so"));
};

TEST_P(ComparePluginTest, GivesTheBoxAndTheProgramWorksOn) {
    GetParam().make(file);
    calculate("10", "1000");
    ExpectModal message(QStringLiteral("msgComparePlugin"), PressButton(QMessageBox::Ok));
    ASSERT_TRUE(chooseCompare());
    ASSERT_TRUE(message.ran()) << message.unexpected.toStdString();
    EXPECT_EQ(message.title, QStringLiteral("Compare models"));
    EXPECT_EQ(message.icon, QMessageBox::Warning);
    EXPECT_EQ(message.buttons, QMessageBox::Ok);
    EXPECT_EQ(message.text, BoxText(file, GetParam().reason.arg(file)));
    // Nothing that was refused was loaded, so none of it ran.
    EXPECT_FALSE(Loaded(file.toUtf8()));
    EXPECT_EQ(window.fCompare, nullptr);

    // The program works on, and the item stays for the plugin put right.
    calculate("5", "470");
    EXPECT_EQ(box("edID")->text(), QStringLiteral("9.149"));
    EXPECT_TRUE(window.mStudyCompare->isEnabled());
    QDir(file).removeRecursively();
    QFile::remove(file);
    Copy(QStringLiteral(QUORVANE_COMPARE_PLUGIN), file);
    ASSERT_TRUE(chooseCompare());
    ASSERT_NE(window.fCompare, nullptr);
    EXPECT_TRUE(window.fCompare->Widget()->isVisible());
    EXPECT_TRUE(Loaded(file.toUtf8()));
    const auto* table =
        window.fCompare->Widget()->findChild<QTableWidget*>(QStringLiteral("tbCompare"));
    ASSERT_NE(table, nullptr);
    EXPECT_GT(table->rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Plugins, ComparePluginTest, testing::ValuesIn(kBrokenPlugins),
                         [](const auto& info) { return std::string(info.param.name); });

// A plugin that the user may not read. Root reads every file, so only another user can show it.
TEST_F(MainWindowTest, UnreadableComparePluginGivesTheBox) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads a file of any mode";
    }
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("libquorvane_compare.so"));
    Copy(QStringLiteral(QUORVANE_COMPARE_PLUGIN), file);
    ASSERT_TRUE(QFile::setPermissions(file, {}));
    window.compareModuleFile = file;
    typeAll({{"edVS", "10"}, {"edR1", "1000"}});
    pressAction();
    ExpectModal message(QStringLiteral("msgComparePlugin"), PressButton(QMessageBox::Ok));
    ASSERT_TRUE(ClickMenuItem(window.mMenu, window.mStudyCompare));
    ASSERT_TRUE(message.ran()) << message.unexpected.toStdString();
    EXPECT_TRUE(message.text.startsWith(BoxText(file, {}).section(u'\n', 0, 0)))
        << message.text.toStdString();
    EXPECT_EQ(window.fCompare, nullptr);
}

}  // namespace
