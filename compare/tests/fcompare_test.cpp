// The comparison window with its real controls: it draws exactly the core's table and chart,
// labels every marked point without one label covering another, and saves its picture as PNG or
// SVG through the file dialog, refusing a path it cannot write with a message and no file left.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include "circuits/comparison_chart.h"
#include "circuits/model_comparison.h"
#include "circuits/tests/compared_problems.h"
#include "compare/fcompare.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/modal_expectation.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/small_file_system.h"

namespace {

// Reads the core's strings as UTF-8, so that they compare with what the controls hold.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// One problem to show; the name becomes the last part of the test's name.
struct WindowCase {
    const char* name;
    circuits::ComparedProblem problem;
};

// Lets a failing test print the case by its name; without it the test library would fall back to
// the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const WindowCase& c) {
    return out << c.name;
}

const WindowCase kWindowCases[] = {
    {"Circuit1", Problem(1, 2, "Si", 10, 1000)},
    {"Circuit2", Problem(2, 3, "Si", 7, 43, 75, 15)},
    {"Circuit3", Problem(3, 3, "Si", 10, 1000, 0, 0, 1.5)},
    {"Circuit4", ZenerProblem(20, 40, 10, 1, 0.5)},
};

// Each test gets a new fixture object and with it a new window, so no table, chart or check box
// state carries over from one test to the next.
class CompareWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        window.show();
        // The label tests read real positions, which need a window that is laid out and on the
        // screen. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override {
        window.close();
        // A dialog or message box still open after the window is closed fails the very test that
        // left it there.
        EXPECT_EQ(VisibleTopLevelWindows(), QStringList());
    }

    // The window draws into the view's own chart and never replaces it, so this is the same chart
    // before and after each comparison.
    QChart* chart() { return window.chCompare->chart(); }

    // As the main window does: the core's comparison of the problem, drawn.
    void showComparison(const circuits::ComparedProblem& problem) {
        window.ShowComparison(circuits::CompareModelsInTable(problem),
                              circuits::ChartModels(problem));
    }

    // The texts beside the marked points, with their places on the chart.
    std::vector<std::pair<QString, QRectF>> pointLabels() {
        // Found by looking through the scene, since MarkerLabels does not hand out its items.
        std::vector<std::pair<QString, QRectF>> labels;
        for (QGraphicsItem* item : window.chCompare->scene()->items()) {
            auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
            // MarkerLabels makes its texts direct children of the chart, so the check of the
            // parent leaves out simple texts that belong to some other item.
            if (text != nullptr && text->parentItem() == chart() && text->isVisible()) {
                // The parent is the chart, so the rectangle is in the same coordinates as
                // chart()->plotArea() and the two can be compared.
                labels.emplace_back(text->text(), text->mapRectToParent(text->boundingRect()));
            }
        }
        return labels;
    }

    TfCompare window;
};

class ComparisonShown : public CompareWindowTest, public testing::WithParamInterface<WindowCase> {};

// The expected table is computed again from the same problem, so every text in the window is held
// against the core's and none is written out here.
TEST_P(ComparisonShown, TableIsTheCoresTableAndReadOnly) {
    showComparison(GetParam().problem);
    const auto table = circuits::CompareModelsInTable(GetParam().problem);
    // Looked up by object name, so that the name is tested along with the table.
    QTableWidget* tb = window.findChild<QTableWidget*>(QStringLiteral("tbCompare"));
    ASSERT_NE(tb, nullptr);
    // The counts are asserted, not just expected: the loops below run to the widget's counts and
    // index the core's vectors with them.
    ASSERT_EQ(tb->rowCount(), static_cast<int>(table.rowHeaders.size()));
    ASSERT_EQ(tb->columnCount(), static_cast<int>(table.columnHeaders.size()));
    EXPECT_EQ(tb->editTriggers(), QAbstractItemView::NoEditTriggers);
    for (int column = 0; column < tb->columnCount(); ++column) {
        EXPECT_EQ(tb->horizontalHeaderItem(column)->text(), Text(table.columnHeaders[column]));
        // Compared as two booleans, so a bold header in the wrong column fails as well as a
        // missing one in the right column.
        EXPECT_EQ(tb->horizontalHeaderItem(column)->font().bold(), column == table.inForceColumn);
    }
    for (int row = 0; row < tb->rowCount(); ++row) {
        EXPECT_EQ(tb->verticalHeaderItem(row)->text(), Text(table.rowHeaders[row]));
        for (int column = 0; column < tb->columnCount(); ++column) {
            QTableWidgetItem* cell = tb->item(row, column);
            EXPECT_EQ(cell->text(), Text(table.cells[row][column])) << row << ", " << column;
            // The flag is checked on each cell besides the table's edit triggers, since either
            // alone would keep the editor shut.
            EXPECT_FALSE(cell->flags() & Qt::ItemIsEditable);
        }
    }
    // A double click, the usual way into a cell's editor, opens none.
    const QRect first = tb->visualItemRect(tb->item(0, 0));
    // The cells belong to the viewport, and visualItemRect gives its coordinates. An editor would
    // also open as a child of the viewport, where the next line looks for it.
    QTest::mouseDClick(tb->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(tb->viewport()->findChildren<QLineEdit*>().isEmpty());
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("laNote"))->text(), Text(table.note));
}

TEST_P(ComparisonShown, ChartDrawsEverySeriesWithItsLegendEntryAndAxes) {
    showComparison(GetParam().problem);
    // The legend lays its entries out when the chart is next drawn.
    QApplication::processEvents();
    const auto data = circuits::ChartModels(GetParam().problem);
    // The order matters: DrawComparisonChart adds the lines first and then one scatter series for
    // each marked point. With three lines and two points the chart must hold five names in this
    // order, and the visible legend just the first three.
    QStringList expected;
    for (const auto& series : data.series) {
        expected << Text(series.name);
    }
    for (const auto& marker : data.markers) {
        expected << Text(marker.name);
    }
    // Each line has its legend entry; the points are named by their labels instead.
    QStringList drawn;
    QStringList legend;
    for (QAbstractSeries* series : chart()->series()) {
        drawn << series->name();
        const auto markers = chart()->legend()->markers(series);
        // A point's legend entry is hidden, not removed, so every series still has one. The
        // assertion also guards the call of front() below.
        ASSERT_EQ(markers.size(), 1) << series->name().toStdString();
        if (markers.front()->isVisible()) {
            legend << series->name();
        }
    }
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(legend, expected.mid(0, static_cast<int>(data.series.size())));
    // value(0) gives a null pointer for an empty list and the cast passes it on, so a missing axis
    // ends in the assertions below and not in a crash.
    auto* x = qobject_cast<QValueAxis*>(chart()->axes(Qt::Horizontal).value(0));
    auto* y = qobject_cast<QValueAxis*>(chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(x->titleText(), Text(data.x.title));
    EXPECT_EQ(y->titleText(), Text(data.y.title));
    EXPECT_EQ(x->min(), data.x.min);
    EXPECT_EQ(x->max(), data.x.max);
    EXPECT_EQ(y->min(), data.y.min);
    EXPECT_EQ(y->max(), data.y.max);
    EXPECT_EQ(chart()->title(), Text(data.title));
}

// Every label is there, inside the plot area, and none covers another, also after the window
// changed its size.
TEST_P(ComparisonShown, PointLabelsAreReadable) {
    showComparison(GetParam().problem);
    // Each new size changes the plot area, which makes MarkerLabels place the labels again. The
    // second size is the smaller one and leaves them less room.
    for (const QSize size : {QSize(1120, 820), QSize(900, 700)}) {
        window.resize(size);
        // Lets the event loop run, so that the layout and the chart have taken in the new size
        // before any position is read.
        QTest::qWait(0);
        QApplication::processEvents();
        const auto labels = pointLabels();
        QStringList texts;
        for (const auto& [text, rect] : labels) {
            texts << text;
            // One unit of slack on each side, so that rounding at the border does not fail a label
            // that was moved right up to it.
            EXPECT_TRUE(chart()->plotArea().adjusted(-1, -1, 1, 1).contains(rect))
                << text.toStdString();
        }
        QStringList expected;
        for (const auto& marker : circuits::ChartModels(GetParam().problem).markers) {
            // A marker without a label text is drawn as a point only, so none is expected for it.
            if (!marker.label.empty()) {
                expected << Text(marker.label);
            }
        }
        // The scene does not list its items in the order of the markers, so both lists are sorted
        // before they are compared.
        texts.sort();
        expected.sort();
        EXPECT_EQ(texts, expected);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Starting at i + 1 takes each pair once and no label with itself: three labels give
            // the pairs 0-1, 0-2 and 1-2.
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                EXPECT_FALSE(labels[i].second.intersects(labels[j].second))
                    << labels[i].first.toStdString() << " / " << labels[j].first.toStdString();
            }
        }
    }
}

// The full names read like Circuits/ComparisonShown.PointLabelsAreReadable/Circuit1. The last part
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Circuits, ComparisonShown, testing::ValuesIn(kWindowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With nothing to compare only the note is left: no row, no line, no axis, no label.
TEST_F(CompareWindowTest, NothingToCompareLeavesOnlyTheNote) {
    // A real comparison comes first, so that there are rows, series, axes and labels to clear
    // away; an untouched window would pass most of these checks anyway.
    showComparison(Problem(1, 2, "Si", 10, 1000));
    window.ShowComparison(circuits::NothingToCompare(0), circuits::ComparisonChart{});
    EXPECT_EQ(window.tbCompare->rowCount(), 0);
    EXPECT_EQ(window.tbCompare->columnCount(), 0);
    EXPECT_TRUE(chart()->series().isEmpty());
    EXPECT_TRUE(chart()->axes().isEmpty());
    // The labels are scene items of their own and do not go away with the series, so they are
    // checked separately.
    EXPECT_TRUE(pointLabels().empty());
    EXPECT_EQ(window.laNote->text(), Text(circuits::NothingToCompare(0).note));
}

// A second problem replaces the first one entirely.
TEST_F(CompareWindowTest, ShowingAnotherProblemReplacesTheFirst) {
    showComparison(Problem(2, 3, "Si", 7, 43, 75, 15));
    showComparison(ZenerProblem(20, 40, 10, 1, 0.5));
    EXPECT_EQ(window.tbCompare->columnCount(), 2);
    // The count includes the marked points, because each is a scatter series. A series left over
    // from the first problem would raise it.
    EXPECT_EQ(chart()->series().size(), 4);
    // Axes are not removed along with the series; had the first problem's stayed, there would be
    // more than two.
    EXPECT_EQ(chart()->axes().size(), 2);
    EXPECT_EQ(pointLabels().size(), 1U);
}

// What is typed and what is saved differ where the dialog has to add the suffix.
struct SaveCase {
    const char* name;
    const char* typed;  // what the user types into the dialog
    const char* saved;  // the file that results
    bool svg;
    bool svgChosen = false;  // the SVG type picked in the dialog's list
};

std::ostream& operator<<(std::ostream& out, const SaveCase& c) {
    return out << c.name;
}

class SavePicture : public CompareWindowTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(SavePicture, WritesThePictureChosenInTheDialog) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    showComparison(Problem(1, 2, "Si", 10, 1000));
    const QString typed = QString::fromLatin1(GetParam().typed);
    // The click on the button does not return until the dialog is closed, so the steps to take
    // inside it must be handed over before the click.
    ExpectModal dialog(QStringLiteral("dlgSavePicture"), [&](QWidget* modal) {
        // The field carries this name inside Qt's own dialog, which the window asks for in place
        // of the desktop's. If it is not found, the dialog is closed so that the test fails
        // instead of hanging.
        auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) {
            modal->close();
            return;
        }
        // The user has gone to the folder and types the name.
        qobject_cast<QFileDialog*>(modal)->setDirectory(dir.path());
        // Moving from the PNG to the SVG entry makes the dialog report the chosen filter, and the
        // window then changes the default suffix to svg.
        if (GetParam().svgChosen) {
            // The second type of the list, as the user picks it with the keyboard.
            QTest::keyClick(modal->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")),
                            Qt::Key_Down);
        }
        name->clear();
        QTest::keyClicks(name, typed);
        // The name completer may have opened a popup over the dialog.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            // An open popup would take the click that is meant for the Save button.
            popup->close();
        }
        auto* buttons = modal->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* save = buttons != nullptr ? buttons->button(QDialogButtonBox::Save) : nullptr;
        if (save == nullptr) {
            modal->close();
            return;
        }
        // Lets the dialog take in the typed name before its button is pressed.
        QApplication::processEvents();
        QTest::mouseClick(save, Qt::LeftButton);
        // A dialog that did not take the name would otherwise wait for ever.
        if (modal->isVisible()) {
            modal->close();
        }
    });
    QTest::mouseClick(window.btSavePicture, Qt::LeftButton);
    ASSERT_TRUE(dialog.ran());
    const QString saved = dir.filePath(QString::fromLatin1(GetParam().saved));
    // The whole listing is compared, so a temporary file left beside the picture fails the test
    // just as a wrong name does.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QString::fromLatin1(GetParam().saved)});
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The content is checked, not only the suffix. In an SVG the axis title must be found as
    // readable text, which it would not be if the letters were drawn as outlines.
    if (GetParam().svg) {
        EXPECT_TRUE(bytes.startsWith("<?xml")) << bytes.left(40).toStdString();
        EXPECT_TRUE(bytes.contains("<svg"));
        EXPECT_TRUE(bytes.contains("Diode voltage VD (V)"));
    } else {
        QImage image;
        ASSERT_TRUE(image.loadFromData(bytes, "PNG"));
        // The picture must have as many pixels as the view itself gives when it is grabbed.
        EXPECT_EQ(image.size(), window.chCompare->grab().size());
    }
}

// "chart" becomes chart.png through the default suffix, and chart.svg once the SVG type is chosen.
// "CHART.SVG" keeps its capitals and must still be written as SVG, so the suffix has to be
// compared without regard to case.
INSTANTIATE_TEST_SUITE_P(
    Formats, SavePicture,
    testing::Values(SaveCase{"Png", "chart.png", "chart.png", false},
                    SaveCase{"Svg", "chart.svg", "chart.svg", true},
                    SaveCase{"NoSuffixGivesPng", "chart", "chart.png", false},
                    SaveCase{"SuffixInCapitals", "CHART.SVG", "CHART.SVG", true},
                    SaveCase{"SvgTypeChosen", "chart", "chart.svg", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The reason is only a part of the expected message, looked for without regard to case.
struct RefusalCase {
    const char* name;
    const char* path;  // inside a fresh directory
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) {
    return out << c.name;
}

class RefusedPicture : public CompareWindowTest, public testing::WithParamInterface<RefusalCase> {};

// The message names the file and the reason; the directory holds afterwards what it held before.
TEST_P(RefusedPicture, ShowsTheReasonAndLeavesNoFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Two obstacles are laid out for the cases below: a folder that has the picture's name, and a
    // plain file where the path needs a folder. The third case names a folder that does not exist.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Folders are listed too, so that one created on the way to a missing path would be noticed.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    showComparison(Problem(3, 2, "Si", 10, 1000));
    const QString path = dir.filePath(QString::fromLatin1(GetParam().path));
    // The message box holds up SavePicture until it is answered, so the answer is prepared before
    // the call.
    ExpectModal box(QStringLiteral("Save picture"), PressButton(QMessageBox::Ok));
    // Called directly, so that the path reaches the writing code without the file dialog having a
    // say in it.
    EXPECT_FALSE(window.SavePicture(path));
    ASSERT_TRUE(box.ran());
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("The picture could not be saved to \"%1\": ")
                                        .arg(QDir::toNativeSeparators(path))))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QString::fromLatin1(GetParam().reason), Qt::CaseInsensitive))
        << box.text.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // The listing above does not look into folders, so a file left inside this one has to be
    // looked for separately.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("taken.png"))).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RefusedPicture,
    testing::Values(RefusalCase{"MissingFolder", "missing/chart.png", "No such file"},
                    RefusalCase{"FileWhereAFolderShouldBe", "plain/chart.svg", "directory"},
                    RefusalCase{"FolderWhereThePictureShouldBe", "taken.png",
                                "It is a directory, not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

// The picture is of what the window shows: with nothing to compare there is none to save.
TEST_F(CompareWindowTest, SavePictureOnlyWhileAComparisonIsShown) {
    // createControls leaves the button enabled; only ShowComparison switches it, by whether the
    // chart has any series.
    EXPECT_TRUE(window.btSavePicture->isEnabled()) << "as built, before the first comparison";
    showComparison(Problem(1, 2, "Si", 10, 1000));
    EXPECT_TRUE(window.btSavePicture->isEnabled());
    for (int circuit : {0, 5}) {
        SCOPED_TRACE(circuit);
        window.ShowComparison(circuits::NothingToCompare(circuit), circuits::ComparisonChart{});
        EXPECT_FALSE(window.btSavePicture->isEnabled());
        // A disabled button ignores the click, so no dialog may open.
        ClickExpectingNoBox(window.btSavePicture);
    }
    // The button must also come back after it was disabled, not only stay enabled.
    showComparison(ZenerProblem(20, 40, 10, 1, 0.5));
    EXPECT_TRUE(window.btSavePicture->isEnabled());
}

struct SweptPicture {
    const char* name;
    const char* file;
};

std::ostream& operator<<(std::ostream& out, const SweptPicture& c) {
    return out << c.name;
}

class PictureOnAFullDisk : public CompareWindowTest,
                           public testing::WithParamInterface<SweptPicture> {
  protected:
    // Tells a complete picture from a cut-off one. An SVG must parse as a whole; a PNG must load
    // and have the size of the view as it is now, so the window must not be resized between saving
    // and checking.
    bool isWhole(const QString& fileName) {
        if (QString::fromLatin1(GetParam().file).endsWith(QStringLiteral(".svg"))) {
            return IsWellFormedSvg(fileName);
        }
        QImage image;
        return image.load(fileName, "PNG") && image.size() == window.chCompare->grab().size();
    }
};

// Free space swept from none to a little more than the picture needs: at every step the picture
// is whole, or the message gives the system's reason and the picture there before is unchanged.
TEST_P(PictureOnAFullDisk, IsWholeOrLeavesTheOldOne) {
    SmallFileSystem disk(1024 * 1024);
    // Where no such small file system can be had, the test is skipped rather than failed.
    if (!disk.unavailable().isEmpty()) {
        GTEST_SKIP() << disk.unavailable().toStdString();
    }
    const QString name = QString::fromLatin1(GetParam().file);
    const QString target = disk.path(name);
    // The picture there before shows another problem than the one saved in the sweep. With the
    // same problem the old and the new bytes could be equal, and the checks below could not tell a
    // replaced file from an untouched one.
    showComparison(Problem(3, 3, "Ge", 12, 470, 0, 0, 1.5));
    ASSERT_TRUE(window.SavePicture(target));
    const QByteArray old = FileBytes(target);
    showComparison(Problem(1, 2, "Si", 10, 1000));
    int written = 0;
    int refused = 0;
    // Steps of 4 KiB from 0 to 512 KiB, 129 at the most; the sweep ends with the first picture
    // that is written.
    for (qint64 free = 0; free <= 512 * 1024 && written == 0; free += 4096) {
        SCOPED_TRACE(free);
        ASSERT_TRUE(disk.leaveFree(free));
        // Set up at every step, also where saving succeeds, because the box must appear exactly
        // when SavePicture returns false.
        ExpectModal box(QStringLiteral("Save picture"), PressButton(QMessageBox::Ok));
        const bool saved = window.SavePicture(target);
        EXPECT_EQ(box.ran(), !saved);
        if (saved) {
            ++written;
            EXPECT_TRUE(isWhole(target));
            EXPECT_NE(FileBytes(target), old);
        } else {
            ++refused;
            EXPECT_EQ(box.text, QStringLiteral("The picture could not be saved to \"%1\": No space "
                                               "left on device.")
                                    .arg(target));
            // A refused save must not have touched the old picture, not even shortened it.
            EXPECT_EQ(FileBytes(target), old);
        }
        // Holds after success and refusal alike: any temporary file has either taken the picture's
        // name or been removed.
        EXPECT_EQ(disk.files(), QStringList{name});
    }
    ASSERT_EQ(written, 1) << "the picture was never written";
    // A picture of 40960 bytes cannot fit at the ten steps from 0 to 36864 bytes free, so at least
    // 40960 / 4096 = 10 refusals are due. The division rounds down, which keeps the bound right
    // for sizes that are not whole steps.
    EXPECT_GE(refused, static_cast<int>(QFileInfo(target).size() / 4096))
        << "a step with less space than the picture needs was taken for a success";
}

// Both formats go through the same sweep; the suffix of the file selects the format and, in
// isWhole, the check.
INSTANTIATE_TEST_SUITE_P(Formats, PictureOnAFullDisk,
                         testing::Values(SweptPicture{"Png", "chart.png"},
                                         SweptPicture{"Svg", "chart.svg"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
