// The worksheet read back from its PDF: what pdftotext finds on each page against what the
// generator draws and the solver computes for the same seed.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <map>

#include "circuits/exercise.h"
#include "circuits/number_text.h"
#include "circuits/quantity_captions.h"
#include "circuits/random_draw.h"
#include "circuits/result_sheet.h"
#include "circuits/solver.h"
#include "shell/error_report.h"
#include "tests/support/qstring_printer.h"
#include "worksheet/circuit_pictures.h"
#include "worksheet/tests/pdf_text.h"
#include "worksheet/tests/sheet_files.h"
#include "worksheet/worked_solutions.h"

namespace {

using circuits::WorksheetSettings;

const QString kTitle = QStringLiteral("Electronics: Simple diode circuits.");

// One exercise as this test works it out, straight from the generator and the solver.
struct ExpectedExercise {
    // The number and the colon keep headings apart: "Exercise 1: " is not found inside "Exercise
    // 10: ", so a search for one cannot stop at another.
    QString heading;
    QStringList given;  // "Source voltage VS = 12 V"
    QStringList key;    // "Diode voltage VD = 0.700 V"
};

// Given values and results share this form, so the text in the PDF has to match it to the space.
// Only the unit is taken from the entry; the value comes in as finished text.
QString Line(const std::string& caption, const circuits::SheetEntry& entry,
             const std::string& value) {
    return quorvane::FromUtf8(caption) + QStringLiteral(" = ") + quorvane::FromUtf8(value) + u' ' +
           quorvane::FromUtf8(std::string(entry.unit));
}

// The given values are named with their symbols, also where the window's label has none.
std::string GivenCaption(int circuit, std::string_view quantity) {
    // The keys are views of string literals, which live as long as the program, so the static map
    // may keep them. A quantity without an entry here falls back to QuantityCaption.
    static const std::map<std::string_view, std::string> kWithSymbol = {
        {"RDyn", "Dynamic forward resistance RDyn"},
        {"IRev", "Reverse current IRev"},
        {"IMax", "Max. circuit current IMax"}};
    const auto found = kWithSymbol.find(quantity);
    return found != kWithSymbol.end() ? found->second
                                      : circuits::QuantityCaption(circuit, quantity);
}

// Repeats the draw from the seed instead of reading it from the writer, so that the PDF is
// compared with an independent calculation. It ignores settings.key and fills in the results
// either way, which NoKeyUnlessAskedFor relies on.
std::vector<ExpectedExercise> Expected(const WorksheetSettings& settings) {
    circuits::RandomDraw draw(settings.seed);
    std::vector<ExpectedExercise> expected;
    for (int number = 1; number <= settings.count; ++number) {
        // One generator serves the whole sheet and std::ref passes it on without a copy, so
        // exercise 2 continues where exercise 1 stopped. The loop must therefore draw in the order
        // of the exercise numbers.
        const circuits::DrawnExercise drawn = circuits::DrawExercise(
            settings.circuits, settings.model, settings.values, std::ref(draw));
        circuits::TCircuitValues values;
        std::string diode = "Si";
        int circuit = 0;
        // Fills in circuit and values, which everything below depends on: the title, both sheets
        // and the solver are chosen by this circuit number.
        circuits::StoreExercise(drawn, settings.model, circuit, diode, values);
        ExpectedExercise exercise;
        exercise.heading = QStringLiteral("Exercise %1: ").arg(number) +
                           quorvane::FromUtf8(std::string(circuits::aCircuitTitles[circuit])) +
                           u'.';
        const auto sheet = circuits::GivenSheet(circuit, settings.model);
        // The sheet and the drawn values run in parallel, entry i naming value i. With fewer
        // values than entries, at() throws instead of reading past the end.
        for (std::size_t i = 0; i < sheet.size(); ++i) {
            exercise.given << Line(GivenCaption(circuit, sheet[i].quantity), sheet[i],
                                   drawn.given.at(i).text);
        }
        // Has to run after StoreExercise, which supplies the inputs, and before ShownResult, which
        // reads the results out of the same values.
        circuits::CalcCircuit(circuit, settings.model, diode, values);
        for (const auto& entry : circuits::ResultSheet(circuit)) {
            exercise.key << Line(circuits::QuantityCaption(circuit, entry.quantity), entry,
                                 circuits::ShownResult(entry, values));
        }
        expected.push_back(exercise);
    }
    return expected;
}

// The page of the answer key's heading, or -1.
qsizetype KeyPage(const QStringList& pages) {
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (pages[i].contains(QStringLiteral("Answer key"))) {
            return i;
        }
    }
    return -1;
}

class WorksheetPdf : public testing::Test {
  protected:
    // GoogleTest builds a new fixture for every test, so each test works with a SheetFiles object
    // of its own.
    SheetFiles files;
};

TEST_F(WorksheetPdf, ShowsTheGeneratorsExercisesAndTheSolversResults) {
    // The arguments are the number of exercises, the model, the seed and whether a key is wanted:
    // 15 exercises under model 3 from seed 4711, with the key.
    const WorksheetSettings settings = SheetSettings(15, 3, 4711, true);
    const QStringList pages = PdfPages(files.write(settings, QStringLiteral("sheet.pdf")));
    const qsizetype keyPage = KeyPage(pages);
    // Covers two cases: -1 when no key was found, and 0 when the key stands on the first page and
    // leaves none for the exercises. Both would spoil the page arithmetic below.
    ASSERT_GT(keyPage, 0);
    // The key may run over several pages, so they are joined before the search.
    const QString key = pages.mid(keyPage).join(u'\n');
    QStringList keyInOrder;
    for (const ExpectedExercise& exercise : Expected(settings)) {
        SCOPED_TRACE(exercise.heading.toStdString());
        qsizetype page = 0;
        // The search ends before the key because the key repeats the headings; a hit there would
        // not show that the exercise itself was printed.
        while (page < keyPage && !pages[page].contains(exercise.heading)) {
            ++page;
        }
        // This has to stop the test: with page equal to keyPage, the given values would be looked
        // up on the key's page.
        ASSERT_LT(page, keyPage) << "the exercise is on no page before the key";
        for (const QString& given : exercise.given) {
            EXPECT_TRUE(pages[page].contains(given)) << given.toStdString();
        }
        // Each heading goes in ahead of its results, so the check in order after the loop also
        // shows that the results stand under the right exercise.
        keyInOrder << exercise.heading << exercise.key;
    }
    EXPECT_TRUE(ContainsInOrder(key, keyInOrder)) << key.toStdString();
}

TEST_F(WorksheetPdf, SameSeedSameTextAnotherSeedOtherExercises) {
    const QStringList first =
        PdfPages(files.write(SheetSettings(12, 2, 31337, true), QStringLiteral("first.pdf")));
    const QStringList again =
        PdfPages(files.write(SheetSettings(12, 2, 31337, true), QStringLiteral("again.pdf")));
    const QStringList other =
        PdfPages(files.write(SheetSettings(12, 2, 31338, true), QStringLiteral("other.pdf")));
    // Two empty lists would be equal, and the comparison below would pass without any text having
    // been read.
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first, again);
    // Apart from the seed in the header, another seed gives another text.
    const QString otherText =
        other.join(u'\f').replace(QStringLiteral("seed 31338"), QStringLiteral("seed 31337"));
    EXPECT_NE(first.join(u'\f'), otherText);
}

TEST_F(WorksheetPdf, KeyStartsOnAPageOfItsOwn) {
    const QStringList pages =
        PdfPages(files.write(SheetSettings(7, 2, 5, true), QStringLiteral("key.pdf")));
    const qsizetype keyPage = KeyPage(pages);
    ASSERT_GT(keyPage, 0);
    EXPECT_FALSE(pages[keyPage].contains(QStringLiteral("Given")));
    EXPECT_FALSE(pages[keyPage].contains(QStringLiteral("Find")));
    // The page just before the key must still hold exercises, so the key follows them directly.
    EXPECT_TRUE(pages[keyPage - 1].contains(QStringLiteral("Given")));
    for (qsizetype page = 0; page < keyPage; ++page) {
        // Results are written like "50.000 V" and given values like "12 V", so three zeros and a
        // space before the unit point to a result.
        EXPECT_FALSE(pages[page].contains(QStringLiteral(".000 "))) << "a result on page " << page;
    }
}

TEST_F(WorksheetPdf, NoKeyUnlessAskedFor) {
    const WorksheetSettings settings = SheetSettings(7, 2, 5, false);
    const QStringList pages = PdfPages(files.write(settings, QStringLiteral("nokey.pdf")));
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(KeyPage(pages), -1);
    const QString text = pages.join(u'\n');
    // The headings must be there although the results must not: this shows that the results looked
    // for belong to the exercises on this sheet.
    for (const ExpectedExercise& exercise : Expected(settings)) {
        EXPECT_TRUE(text.contains(exercise.heading));
        for (const QString& result : exercise.key) {
            EXPECT_FALSE(text.contains(result)) << result.toStdString();
        }
    }
}

TEST_F(WorksheetPdf, EveryPageHasTheHeader) {
    WorksheetSettings settings = SheetSettings(20, 1, 99, true);
    // The index is the circuit number and place 0 stands for no circuit: true at 1, 2 and 4 gives
    // "Circuits 1, 2, 4" in the header.
    settings.circuits = {false, true, true, false, true, false};
    const QStringList pages = PdfPages(files.write(settings, QStringLiteral("header.pdf")));
    ASSERT_GE(pages.size(), 4);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        EXPECT_TRUE(pages[i].contains(kTitle));
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Circuits 1, 2, 4; ideal model; seed 99")));
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Page %1").arg(i + 1)));
    }
}

// With the program's own solution builder, as the dialog and the command line write them.
TEST_F(WorksheetPdf, SolutionsOnlyWhenAskedFor) {
    WorksheetSettings settings = SheetSettings(4, 3, 20261222, true);
    // The solution builder is passed in here too, so the only difference from the second write is
    // settings.solutions, and that flag alone must decide.
    const QString plain =
        PdfPages(files.write(settings, QStringLiteral("plain.pdf"), quorvane::WorkedSolutions()))
            .join(u'\n');
    EXPECT_FALSE(plain.contains(QStringLiteral("Worked solution")));
    EXPECT_FALSE(plain.contains(QStringLiteral("Minimum resistance: R = VR / IMax")));

    settings.solutions = true;
    const QStringList pages = PdfPages(
        files.write(settings, QStringLiteral("solutions.pdf"), quorvane::WorkedSolutions()));
    const qsizetype keyPage = KeyPage(pages);
    ASSERT_GT(keyPage, 0);
    EXPECT_FALSE(pages.mid(0, keyPage).join(u'\n').contains(QStringLiteral("Worked solution")));
    // The pinned first exercises of this seed under the complete model: circuit 5 with VS 300 V,
    // PIV 50 V and at most 2 A; circuit 2 with 16 V, 68 Ω, 91 Ω and 8.2 Ω; circuits 3 and 4.
    // The numbers with the decimal separator of the language the test runs in.
    const auto numbers = [](const char* line) {
        return QString::fromUtf8(line).replace(
            u'.', quorvane::FromUtf8(circuits::CurrentSeparators().decimal));
    };
    // In the first exercise 300 V less the 50 V across the diode leaves 250 V for the resistor,
    // and 250 V / 2 A = 125 Ω. In the second, the difference comes from unrounded voltages: 4.705
    // mV, where the rounded 1.841 V and 1.837 V would give 4 mV.
    EXPECT_TRUE(ContainsInOrder(
        pages.mid(keyPage).join(u'\n'),
        {QStringLiteral("Exercise 1:"), QStringLiteral("Worked solution"),
         numbers("Diode voltage, the breakdown voltage: VD = PIV = 50 V (shown as 50.000 V)"),
         numbers("Minimum resistance: R = VR / IMax = 250 V / 2 A = 125 Ω (shown as 125.000 Ω)"),
         QStringLiteral("Exercise 2:"), QStringLiteral("Worked solution"),
         numbers("VD: 1.837 V here, 1.841 V exactly, 4.705 mV apart (0.2555 %)"),
         numbers("ID = 188.100 mA > 0: the diode conducts, as assumed"),
         QStringLiteral("Exercise 3:"), QStringLiteral("Worked solution"),
         QStringLiteral("Exercise 4:"), QStringLiteral("Worked solution")}))
        << pages.mid(keyPage).join(u'\n').toStdString();
}

// Solutions bring the key with them, on a page of its own, also when the key was not asked for.
TEST_F(WorksheetPdf, SolutionsBringTheKey) {
    WorksheetSettings settings = SheetSettings(2, 2, 8, false);
    settings.solutions = true;
    const QStringList pages = PdfPages(
        files.write(settings, QStringLiteral("solutions.pdf"), quorvane::WorkedSolutions()));
    const qsizetype keyPage = KeyPage(pages);
    ASSERT_GT(keyPage, 0);
    EXPECT_TRUE(pages[keyPage].contains(QStringLiteral("Worked solution")));
}

// pdfimages lists every picture drawn, with its page: one per exercise, on the exercise's page.
TEST_F(WorksheetPdf, EachExerciseHasItsPicture) {
    const WorksheetSettings settings = SheetSettings(9, 2, 77, true);
    const QString file = files.write(settings, QStringLiteral("pictures.pdf"));
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
    // Also false when pdfimages is not installed and cannot start, so the test fails here and does
    // not go on to count an empty list.
    ASSERT_TRUE(pdfimages.waitForFinished(60000));
    ASSERT_EQ(pdfimages.exitCode(), 0);
    const QStringList rows =
        QString::fromUtf8(pdfimages.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    std::map<int, int> picturesOnPage;
    for (const QString& row : rows.mid(2)) {  // two lines of column headings
        // The first column is the page number, counted from 1, while pages is indexed from 0;
        // hence the page + 1 below.
        ++picturesOnPage[row.split(u' ', Qt::SkipEmptyParts).first().toInt()];
    }
    const QStringList pages = PdfPages(file);
    const qsizetype keyPage = KeyPage(pages);
    ASSERT_GT(keyPage, 0);
    int pictures = 0;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        // Each exercise has one "Given" label, so counting the labels counts the exercises on the
        // page.
        const int exercises = static_cast<int>(pages[page].count(QStringLiteral("Given")));
        // A page without pictures has no entry yet; operator[] adds one with 0, so a missing
        // picture shows up as 0 against the expected number.
        EXPECT_EQ(picturesOnPage[static_cast<int>(page) + 1], page < keyPage ? exercises : 0)
            << "page " << page + 1;
        pictures += picturesOnPage[static_cast<int>(page) + 1];
    }
    // The comparison by page would also hold if both counts were zero everywhere; the total ties
    // them to the nine exercises asked for.
    EXPECT_EQ(pictures, settings.count);
}

TEST_F(WorksheetPdf, CancelledWriteLeavesTheOldFileAndNoOther) {
    const QString target = files.path(QStringLiteral("old.pdf"));
    {
        // The enclosing block closes the file, so the old text is on disk before the writer is
        // given the same name.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the sheet of last year");
    }
    const quorvane::CircuitPictures pictures;
    const circuits::Worksheet sheet = circuits::DrawWorksheet(SheetSettings(10, 2, 3, true));
    std::vector<std::pair<int, int>> steps;
    const quorvane::WorksheetWrite written =
        quorvane::WriteWorksheetPdf(sheet, pictures, target, [&steps](int done, int total) {
            steps.emplace_back(done, total);
            // Returning false cancels the write. Steps 1 to 12 return true and step 13 returns
            // false; with ten exercises, step 13 means that key entries have been counted too.
            return done < 13;
        });
    EXPECT_EQ(written.outcome, quorvane::WorksheetWrite::Outcome::Cancelled);
    ASSERT_EQ(steps.size(), 13u) << "no step after the one that cancelled";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The total is 20 from the first step on: ten exercises and ten key entries. The steps run
        // from (1, 20) to (13, 20).
        EXPECT_EQ(steps[i], std::make_pair(static_cast<int>(i) + 1, 20));
    }
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the sheet of last year");
    // The old sheet must be the only file left, so a partly written one under another name would
    // fail here.
    EXPECT_EQ(files.files(), QStringList{QStringLiteral("old.pdf")});
}

TEST_F(WorksheetPdf, ProgressCountsEveryExerciseAndKeyEntry) {
    const quorvane::CircuitPictures pictures;
    int last = 0;
    int total = 0;
    const auto record = [&](int done, int all) {
        // Since last starts at 0, the first step must be 1, and each later one exactly one higher:
        // no step is skipped or reported twice.
        EXPECT_EQ(done, last + 1);
        last = done;
        total = all;
        return true;
    };
    // Without a key only the exercises count, so the total is 6.
    const circuits::Worksheet sheet = circuits::DrawWorksheet(SheetSettings(6, 2, 3, false));
    EXPECT_EQ(
        quorvane::WriteWorksheetPdf(sheet, pictures, files.path(QStringLiteral("a.pdf")), record)
            .outcome,
        quorvane::WorksheetWrite::Outcome::Written);
    EXPECT_EQ(last, 6);
    EXPECT_EQ(total, 6);
}

TEST_F(WorksheetPdf, UnwritablePlaceFailsWithTheReasonAndLeavesNothing) {
    const quorvane::CircuitPictures pictures;
    const circuits::Worksheet sheet = circuits::DrawWorksheet(SheetSettings(2, 2, 3, true));
    // The folder in this path is never created, so the file cannot be opened, and the writer must
    // report that in its result.
    const quorvane::WorksheetWrite written = quorvane::WriteWorksheetPdf(
        sheet, pictures, files.path(QStringLiteral("no such folder/sheet.pdf")));
    EXPECT_EQ(written.outcome, quorvane::WorksheetWrite::Outcome::Failed);
    EXPECT_EQ(written.reason, QStringLiteral("No such file or directory"));
    EXPECT_TRUE(files.files().isEmpty());
}

TEST(CircuitPictures, MissingPictureNamesTheFile) {
    QTemporaryDir empty;
    try {
        const quorvane::CircuitPictures pictures(empty.path());
        // Without this line the test would pass if the constructor threw nothing, because the
        // check on the message runs only in the handler.
        ADD_FAILURE() << "no picture, no error";
    } catch (const quorvane::FileOpenError& failure) {
        EXPECT_EQ(QString::fromStdString(failure.what()),
                  QStringLiteral("Unable to open file \"%1/d1.jpg\"").arg(empty.path()));
    }
}

TEST(CircuitPictures, CircuitFiveIsDrawnAsCircuitThree) {
    const quorvane::CircuitPictures pictures;
    EXPECT_EQ(pictures.Of(5), pictures.Of(3));
    // The two widths matter for the label places checked in the next test: a 350-pixel picture is
    // centred in the box, a 450-pixel one fills it.
    EXPECT_EQ(pictures.Of(1).size(), QSize(350, 300));
    EXPECT_EQ(pictures.Of(4).size(), QSize(450, 300));
}

// laDiode stands at 305, 264 over the 350-pixel pictures and at 350, 257 over circuit 2's
// 450-pixel one, in a picture box at 8, 56 that centres the picture.
TEST(CircuitPictures, TheMaterialStandsWhereTheWindowShowsIt) {
    const quorvane::CircuitPictures pictures;
    // From window to picture coordinates: take off the box's corner at 8, 56, then the margin of
    // (450 - 350) / 2 = 50 beside a narrow picture. That gives 247, 208.
    const QPointF narrow(305 - 8 - 50, 264 - 56);
    EXPECT_EQ(pictures.DiodeLabelPlace(1), narrow);
    // The wide picture has no margin, so only the corner is taken off: 342, 201.
    EXPECT_EQ(pictures.DiodeLabelPlace(2), QPointF(350 - 8, 257 - 56));
    EXPECT_EQ(pictures.DiodeLabelPlace(3), narrow);
    EXPECT_EQ(pictures.DiodeLabelPlace(5), narrow);
}

}  // namespace
