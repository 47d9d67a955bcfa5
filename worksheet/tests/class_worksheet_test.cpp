// Worksheets for a whole class, written from the command line and read back from the files: the
// class's basics on every sheet, the key in a file of its own, a sheet per student whose variant
// is the one written alone, the names of a class list, the key's CSV read by a real CSV reader,
// and the files all written or none.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>

#include "circuits/worksheet.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/table_rows.h"
#include "worksheet/circuit_pictures.h"
#include "worksheet/tests/pdf_text.h"
#include "worksheet/tests/program_run.h"
#include "worksheet/tests/sheet_files.h"
#include "worksheet/worksheet_file.h"

namespace {

using test_support::PrintTo;

// A file that cannot be opened reads as empty, the same as an empty one. The tests compare with
// texts that are not empty, so a missing file still fails them.
QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An existing file is replaced. The file is closed when the object goes out of scope, so the
// content is on disk before the program under test starts. A failed assertion leaves only this
// function, and the calling test goes on.
void WriteFile(const QString& fileName, const QByteArray& content) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The pages with their page numbers taken out, which a sheet and its key count differently when
// they are one file or two.
QStringList WithoutPageNumbers(QStringList pages) {
    // The pattern is compiled once for all calls. It takes the whole number, so "Page 3" and "Page
    // 12" leave the same text behind.
    static const QRegularExpression pageNumber(QStringLiteral("Page \\d+"));
    for (QString& page : pages) {
        page.remove(pageNumber);
    }
    return pages;
}

// Python's csv module reads the file as a spreadsheet would: its rows as a JSON array.
std::vector<QStringList> CsvRows(const QString& fileName) {
    // The script reads with strict=True, so bad quoting raises an error and gives a nonzero exit
    // code instead of a guessed row. Opening with newline='' hands the line ends to the csv module
    // unchanged. json.dumps writes non-ASCII characters as escapes, so Greek or Cyrillic names
    // reach the test whatever encoding Python's output has.
    QProcess python;
    // The arguments go to the process as a list, without a shell, so the script and the file name
    // need no quoting.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                  fileName});
    // waitForFinished is also false when python3 could not be started, so a machine without it
    // reports a failure here. The limit is a minute.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << "python's csv module could not read " << fileName.toStdString() << ": "
                      << python.readAllStandardError().toStdString();
        // The caller has to check for an empty result before it reads the header row.
        return {};
    }
    std::vector<QStringList> rows;
    // Each JSON row is an array of strings, which becomes one string list with a field per column.
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        rows.push_back(row.toVariant().toStringList());
    }
    return rows;
}

// The tests share two helpers over a folder of output files: path names a file in it, and run
// starts the program, expects success with nothing on the error stream, and returns the text of
// the written PDF page by page. Google Test makes a new object for each test, so no test sees
// another's files. Tests of failures call RunProgram themselves, because run would report the exit
// code.
class ClassWorksheet : public testing::Test {
  protected:
    QString path(const char* name) const { return files.path(QString::fromUtf8(name)); }
    QStringList run(const QStringList& arguments) {
        const ProgramRun result = RunProgram(arguments);
        // These checks do not stop the test, so the PDF is read even after a failed run; callers
        // that index the pages assert first that there are some.
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.err, QString());
        // The file to read is taken from the second argument, so every caller must put the sheet's
        // path directly after --worksheet.
        return PdfPages(arguments.at(1));
    }

    // Holds the test's output folder; files.files() lists what a run left there.
    SheetFiles files;
};

// Two students with 20 exercises each must fill at least four pages, so that there are later pages
// on which the header's absence can be checked.
TEST_F(ClassWorksheet, EverySheetHasTheNameLineTheInstructionsAndTheSymbols) {
    const QStringList pages =
        run({QStringLiteral("--worksheet"), path("sheet.pdf"), QStringLiteral("--circuits=2,3,5"),
             QStringLiteral("--count=20"), QStringLiteral("--model=complete"),
             QStringLiteral("--seed=31"), QStringLiteral("--students=2")});
    ASSERT_GE(pages.size(), 4);
    const QString text = pages.join(u'\n');
    EXPECT_EQ(text.count(QStringLiteral("Name:")), 2) << "the first page of each sheet";
    for (qsizetype page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        // Page numbers start again with each student's sheet, so "Page 1" marks a sheet's first
        // page. The line feed in the pattern keeps "Page 10" from counting as one. Name, class,
        // date and instructions must stand on exactly those pages.
        const bool first = pages[page].contains(QStringLiteral("Page 1\n"));
        EXPECT_EQ(pages[page].contains(QStringLiteral("Name:")), first);
        EXPECT_EQ(pages[page].contains(QStringLiteral("Class:")), first);
        EXPECT_EQ(pages[page].contains(QStringLiteral("Date:")), first);
        EXPECT_EQ(pages[page].contains(QStringLiteral("Instructions")), first);
    }
    // simplified() turns line breaks into single spaces, so the wrapping of the instructions does
    // not matter. The expected pieces break off at each decimal sign, as in "VF = 0" and "7 V for
    // Si", so the check does not depend on whether a point or a comma is printed.
    EXPECT_TRUE(ContainsInOrder(
        pages[0].simplified(),
        {QStringLiteral("Instructions"),
         QStringLiteral("Diode model of circuits 1 to 3: complete, forward voltage VF = 0"),
         QStringLiteral("7 V for Si and 0"),
         QStringLiteral("3 V for Ge, with the dynamic forward "
                        "resistance RDyn"),
         QStringLiteral("Write each answer in the unit beside its line (V, mA, A, Ω, W) with three "
                        "decimals"),
         QStringLiteral("An answer is right when it differs from the true value by less than 0")}))
        << pages[0].toStdString();
    // The sheet names a given quantity together with its symbol; the captions in the second list,
    // which lack the symbol, must not turn up in it.
    for (const char* given : {"Dynamic forward resistance RDyn = ", "Reverse current IRev = ",
                              "Max. circuit current IMax = "}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(given))) << given;
    }
    for (const char* windowCaption :
         {"Diode dyn. forw. resistance", "Diode reverse current", "Max. circuit current ="}) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(windowCaption))) << windowCaption;
    }
}

// Neither run passes --key: --solutions or --key-file alone must bring the key. The same seed and
// count go to both runs, so their pages can be compared as text.
TEST_F(ClassWorksheet, KeyFileHoldsTheKeyAndTheSheetOnlyTheQuestions) {
    const QStringList common = {QStringLiteral("--count=8"), QStringLiteral("--seed=2026"),
                                QStringLiteral("--solutions")};
    const QStringList together =
        run(QStringList{QStringLiteral("--worksheet"), path("both.pdf")} + common);
    const QStringList questions = run(QStringList{QStringLiteral("--worksheet"), path("sheet.pdf"),
                                                  QStringLiteral("--key-file"), path("key.pdf")} +
                                      common);
    const QStringList key = PdfPages(path("key.pdf"));
    ASSERT_FALSE(questions.isEmpty());
    ASSERT_FALSE(key.isEmpty());
    const QString sheetText = questions.join(u'\n');
    EXPECT_FALSE(sheetText.contains(QStringLiteral("Answer key")));
    EXPECT_FALSE(sheetText.contains(QStringLiteral("Worked solution")));
    EXPECT_TRUE(key.first().contains(QStringLiteral("Answer key")));
    // One worked solution for each of the 8 exercises.
    EXPECT_EQ(key.join(u'\n').count(QStringLiteral("Worked solution")), 8);
    // "Given" belongs to the questions, so its absence shows that the key does not repeat them.
    EXPECT_FALSE(key.join(u'\n').contains(QStringLiteral("Given")));
    // The two files are the one file's pages, split where its key begins.
    ASSERT_EQ(together.size(), questions.size() + key.size());
    // If the sheet has 3 pages and the key 2, the single file must have 5: its first 3 equal the
    // sheet, page numbers included, and its last 2 equal the key once the numbers are taken out.
    EXPECT_EQ(questions, together.mid(0, questions.size()));
    EXPECT_EQ(WithoutPageNumbers(key), WithoutPageNumbers(together.mid(questions.size())));
    EXPECT_TRUE(key.first().contains(QStringLiteral("Page 1\n")));
}

// Each student's pages, found by the name in their header.
QStringList PagesOf(const QStringList& pages, const QString& student) {
    QStringList found;
    for (const QString& page : pages) {
        // The line feed after the name matters twice: "Student 1" does not match "Student 12", and
        // the key's heading "Student 1, variant 1" does not match either, so the key's pages are
        // left out.
        if (page.contains(student + u'\n')) {
            found << page;
        }
    }
    return found;
}

// A class run must give each student the sheet that --variant gives when run alone, so a teacher
// can print one student's sheet again from the seed and the number. The class run also writes a
// key, which the comparison leaves out through PagesOf.
TEST_F(ClassWorksheet, EachStudentsSheetIsItsVariantWrittenAlone) {
    const QStringList common = {QStringLiteral("--count=12"), QStringLiteral("--seed=777"),
                                QStringLiteral("--model=ideal")};
    const QStringList pages =
        run(QStringList{QStringLiteral("--worksheet"), path("class.pdf"),
                        QStringLiteral("--students=3"), QStringLiteral("--key")} +
            common);
    QStringList sheets;
    for (int variant = 1; variant <= 3; ++variant) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        const QString student = QStringLiteral("Student %1").arg(variant);
        const QStringList own = PagesOf(pages, student);
        ASSERT_FALSE(own.isEmpty());
        EXPECT_TRUE(own.first().contains(QStringLiteral("Name:")));
        EXPECT_TRUE(own.first().contains(QStringLiteral("Page 1\n")));
        // Every page, not only the first, must state the seed and the variant that reproduce it.
        for (const QString& page : own) {
            EXPECT_TRUE(page.contains(QStringLiteral("seed 777; variant %1").arg(variant)));
        }
        const QStringList alone =
            run(QStringList{QStringLiteral("--worksheet"),
                            files.path(QStringLiteral("variant%1.pdf").arg(variant)),
                            QStringLiteral("--variant=%1").arg(variant)} +
                common);
        // The whole text is compared, so the variant written alone must carry the same name,
        // "Student 2" for variant 2, and the same page numbers.
        EXPECT_EQ(own, alone);
        // Name and variant number are removed first. Without that, the sheets would differ by
        // their headers alone, and the comparisons after the loop would pass even with the same
        // exercises for all.
        sheets << own.join(u'\n').remove(student).remove(QStringLiteral("variant %1").arg(variant));
    }
    EXPECT_NE(sheets[0], sheets[1]);
    EXPECT_NE(sheets[1], sheets[2]);
    // Variant 1 is the seed's own sheet.
    const QStringList plain =
        run(QStringList{QStringLiteral("--worksheet"), path("plain.pdf")} + common);
    // Each exercise has one "Given", so the count confirms that all 12 were found in the text.
    EXPECT_EQ(plain.join(u'\n').count(QStringLiteral("Given")), 12);
    const QString first = PagesOf(pages, QStringLiteral("Student 1")).join(u'\n');
    // Only lines with " = " are compared, the ones that carry values. Header lines may differ,
    // because the plain sheet was written without a student or a variant.
    for (const QString& page : plain) {
        for (const QString& line : page.split(u'\n')) {
            if (line.contains(QStringLiteral(" = "))) {
                EXPECT_TRUE(first.contains(line)) << line.toStdString();
            }
        }
    }
    // The key, after the sheets, heads each student's results by name and variant.
    const QString key =
        pages.mid(pages.indexOf(PagesOf(pages, QStringLiteral("Answer key")).value(0))).join(u'\n');
    // Exercise 12 is the last one, so finding it between one student's heading and the next shows
    // that each student's results stay together and run to the end.
    EXPECT_TRUE(ContainsInOrder(
        key, {QStringLiteral("Answer key"), QStringLiteral("Student 1, variant 1"),
              QStringLiteral("Exercise 12:"), QStringLiteral("Student 2, variant 2"),
              QStringLiteral("Exercise 12:"), QStringLiteral("Student 3, variant 3"),
              QStringLiteral("Exercise 12:")}))
        << key.toStdString();
}

// The names test the encoding and the CSV quoting: two are in Greek and Cyrillic, one has a comma,
// one has quotation marks. In CSV the comma forces quotes around the field, and inner quotes are
// doubled, so the last name is stored as "Doe ""JJ"" John".
const QStringList kClass = {QString::fromUtf8("Ελένη Παπαδοπούλου"),
                            QString::fromUtf8("Анна Петрова"), QString::fromUtf8("O'Brien, Seán"),
                            QString::fromUtf8("Doe \"JJ\" John")};

TEST_F(ClassWorksheet, ClassListNamesTheSheetsAndTheCsvAgreesWithTheKey) {
    // The class list lies in a folder of its own, apart from the program's output.
    QTemporaryDir lists;
    const QString list = lists.filePath(QStringLiteral("class.txt"));
    // The list mixes line ends: CRLF with an empty line between names, and a single line feed at
    // the end. The empty lines must not count as students, or the variants checked below would no
    // longer be 1 to 4.
    WriteFile(list, ("\xEF\xBB\xBF" + kClass.join(QStringLiteral("\r\n\r\n")) + u'\n').toUtf8());
    const QStringList pages =
        run({QStringLiteral("--worksheet"), path("class.pdf"), QStringLiteral("--class"), list,
             QStringLiteral("--key-file"), path("key.pdf"), QStringLiteral("--key-csv"),
             path("key.csv"), QStringLiteral("--count=5"), QStringLiteral("--seed=99")});
    for (int i = 0; i < kClass.size(); ++i) {
        SCOPED_TRACE(kClass[i].toStdString());
        const QStringList own = PagesOf(pages, kClass[i]);
        ASSERT_FALSE(own.isEmpty());
        EXPECT_TRUE(own.first().contains(QStringLiteral("seed 99; variant %1").arg(i + 1)));
    }
    const QString key = PdfPages(path("key.pdf")).join(u'\n');

    // The file is RFC 4180's: every row ends in CRLF, and no line feed stands alone.
    const QByteArray raw = Contents(path("key.csv"));
    EXPECT_TRUE(raw.endsWith("\r\n"));
    // Each CRLF contains one line feed, so equal counts mean that no line feed lacks its carriage
    // return.
    EXPECT_EQ(raw.count("\r\n"), raw.count('\n'));
    const std::vector<QStringList> rows = CsvRows(path("key.csv"));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), (QStringList{"student", "variant", "exercise", "circuit", "quantity",
                                         "unit", "value"}));
    // As many line ends as parsed rows, the header included, so no field contains a line break.
    EXPECT_EQ(raw.count("\r\n"), static_cast<qsizetype>(rows.size()));
    // Each student's rows, in order, are what the key says of that student.
    QStringList inOrder;
    // The loop rebuilds the key's lines from the table. Both texts start empty, so the first row
    // opens a student and an exercise.
    QString student;
    QString exercise;
    int students = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const QStringList& row = rows[i];
        // The check comes first because the columns up to row[6] are read below.
        ASSERT_EQ(row.size(), 7) << i;
        // A changed name opens the next student. The assertion keeps the index within the class if
        // the table has too many groups.
        if (row[0] != student) {
            ASSERT_LT(students, kClass.size());
            EXPECT_EQ(row[0], kClass[students]) << "the name survives the round trip";
            // The counter is raised here, after its old value picked the name: the first student
            // is compared with kClass[0] and has variant 1.
            EXPECT_EQ(row[1], QString::number(++students));
            student = row[0];
            // Cleared so that the next student gets an exercise heading even if the number happens
            // to equal the last one.
            exercise.clear();
            inOrder << QStringLiteral("%1, variant %2").arg(row[0], row[1]);
        }
        if (row[2] != exercise) {
            exercise = row[2];
            inOrder << QStringLiteral("Exercise %1:").arg(exercise);
        }
        EXPECT_TRUE(QStringList({"1", "2", "3", "4", "5"}).contains(row[3]))
            << row[3].toStdString();
        // The table's order is quantity, unit, value, while the key prints quantity, value, unit,
        // hence the columns 4, 6, 5.
        inOrder << QStringLiteral("%1 = %2 %3").arg(row[4], row[6], row[5]);
    }
    EXPECT_EQ(students, kClass.size());
    // This shows that the table's rows stand in the key in the same order, but not that the key
    // has no more; the count that follows closes that gap.
    EXPECT_TRUE(ContainsInOrder(key, inOrder)) << key.toStdString();
    // Every result of the key is in the table: as many result lines as rows.
    EXPECT_EQ(key.count(QRegularExpression(QStringLiteral(" = \\S+ (V|mA|A|Ω|W)\\n"))),
              static_cast<qsizetype>(rows.size()) - 1);
}

// The first three runs give no --paper and must follow the language's region. The last two give
// the paper that the region would not choose, so they pass only if the option wins.
TEST_F(ClassWorksheet, PaperFollowsTheChoiceAndElseTheRegionalSettings) {
    const auto pageSize = [](const QString& file) {
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {file});
        // If pdfinfo is missing or fails, its output is empty, the pattern does not match and the
        // size comes back empty, which fails the comparison.
        pdfinfo.waitForFinished(60000);
        const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+(.*)\\n")).match(info);
        return size.captured(1).trimmed();
    };
    struct Run {
        const char* language;
        QStringList paper;
        QString size;
    };
    // pdfinfo counts 72 points to the inch: A4's 210 mm are 210 / 25.4 * 72 = 595 points, and
    // Letter's 8.5 inches are 612.
    const QString a4 = QStringLiteral("595 x 842 pts (A4)");
    const QString letter = QStringLiteral("612 x 792 pts (letter)");
    int number = 0;
    for (const Run& r :
         {Run{"de_DE.UTF-8", {}, a4}, Run{"en_US.UTF-8", {}, letter}, Run{"en_GB.UTF-8", {}, a4},
          Run{"de_DE.UTF-8", {"--paper=letter"}, letter}, Run{"en_US.UTF-8", {"--paper=a4"}, a4}}) {
        SCOPED_TRACE(std::string(r.language) + " " + r.paper.join(u' ').toStdString());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL outranks LANG and the other LC_ variables, so the settings of the machine that
        // runs the test do not matter.
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(r.language));
        const QString file = files.path(QStringLiteral("paper%1.pdf").arg(++number));
        // Started directly, because the fixture's helper takes no environment; the result's name
        // hides that helper inside the loop.
        const ProgramRun run = RunProgram(
            QStringList{QStringLiteral("--worksheet"), file, QStringLiteral("--seed=5")} + r.paper,
            environment);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(pageSize(file), r.size);
    }
}

// The same nine exercises are written with and without the room. The paper is fixed, because the
// regional choice would change how much fits on a page.
TEST_F(ClassWorksheet, RoomForWorkingGivesEachExerciseHalfAPage) {
    const QStringList common = {QStringLiteral("--count=9"), QStringLiteral("--seed=12"),
                                QStringLiteral("--paper=letter")};
    const QStringList tight =
        run(QStringList{QStringLiteral("--worksheet"), path("tight.pdf")} + common);
    const QStringList roomy = run(QStringList{QStringLiteral("--worksheet"), path("roomy.pdf"),
                                              QStringLiteral("--working-space")} +
                                  common);
    int exercises = 0;
    for (const QString& page : roomy) {
        // "Given" stands once in each exercise, so it counts the exercises on a page. At least one
        // is required, which also rules out an empty page.
        const auto onPage = static_cast<int>(page.count(QStringLiteral("Given")));
        EXPECT_LE(onPage, 2);
        EXPECT_GE(onPage, 1);
        exercises += onPage;
    }
    EXPECT_EQ(exercises, 9);
    // One exercise on the first page and two on each later page make 1 + 4 * 2 = 9, hence five
    // pages at the least.
    EXPECT_GE(roomy.size(), 5) << "the first page holds one beside the instructions, then two";
    EXPECT_LT(tight.size(), roomy.size());
    qsizetype most = 0;
    for (const QString& page : tight) {
        most = std::max(most, page.count(QStringLiteral("Given")));
    }
    // A control for the limit above: if the tight sheet also had two to a page, the limit would
    // say nothing about the option.
    EXPECT_GT(most, 2) << "without the room, a page takes more";
}

// In both texts "%" stands for the folder of the class lists, as "@" does for the output folder.
// The two are kept apart so that the lists do not count as files the program left behind.
struct BadClassArguments {
    const char* name;
    QStringList arguments;  // after --worksheet FILE; "@" stands for the test's folder
    QString reason;         // likewise
};

class ClassWorksheetRefuses : public ClassWorksheet,
                              public testing::WithParamInterface<BadClassArguments> {};

// Refused arguments end with exit code 2, nothing on standard output and no file, not even an
// empty one.
TEST_P(ClassWorksheetRefuses, WithExitTwoTheReasonAndNoFile) {
    QTemporaryDir lists;
    WriteFile(lists.filePath(QStringLiteral("broken.txt")), "Ada\n\nAl\xE9n\n");
    // A line holding only a space must count as empty, so this list has no name at all.
    WriteFile(lists.filePath(QStringLiteral("empty.txt")), "\n \n");
    // The text is taken by value because replace changes it in place. Arguments and expected
    // reason pass through the same function, so the message must repeat the path exactly as it was
    // given.
    const auto placed = [&](QString text) {
        return text.replace(u'@', QFileInfo(path("sheet.pdf")).path() + u'/')
            .replace(u'%', lists.path() + u'/');
    };
    QStringList arguments{QStringLiteral("--worksheet"), path("sheet.pdf")};
    for (const QString& argument : GetParam().arguments) {
        arguments << placed(argument);
    }
    const ProgramRun run = RunProgram(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    // Only the first line is compared, so the program may print more after the reason.
    EXPECT_EQ(run.err.split(u'\n').first(),
              QStringLiteral("quorvane: ") + placed(GetParam().reason));
    EXPECT_TRUE(files.files().isEmpty()) << files.files().join(u' ').toStdString();
}

// 0 and 501 lie just outside the allowed 1 to 500, and the two rows also cover both ways of
// writing an option, with "=" and as two arguments. The path through "sub/.." must be recognised
// as the sheet's own file although no such folder was made. The row with --students and --class
// uses the broken list on purpose: the reason must be the conflict, so it has to be found before
// the list is judged.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ClassWorksheetRefuses,
    testing::Values(
        BadClassArguments{"NoStudents",
                          {QStringLiteral("--students=0")},
                          QStringLiteral("The number of students must be a whole number from 1 "
                                         "to 500, not \"0\".")},
        BadClassArguments{"FiveHundredAndOneStudents",
                          {QStringLiteral("--students"), QStringLiteral("501")},
                          QStringLiteral("The number of students must be a whole number from 1 "
                                         "to 500, not \"501\".")},
        BadClassArguments{"MissingClassList",
                          {QStringLiteral("--class=%nobody.txt")},
                          QStringLiteral("Cannot read the class list \"%nobody.txt\": No such "
                                         "file or directory.")},
        BadClassArguments{"MalformedClassList",
                          {QStringLiteral("--class=%broken.txt")},
                          QStringLiteral("The class list \"%broken.txt\" is refused: Line 3 of "
                                         "the class list is not UTF-8 text.")},
        BadClassArguments{"ClassListWithoutNames",
                          {QStringLiteral("--class=%empty.txt")},
                          QStringLiteral("The class list \"%empty.txt\" is refused: The class "
                                         "list holds no name.")},
        BadClassArguments{"KeyFileIsTheSheet",
                          {QStringLiteral("--key-file=@sheet.pdf")},
                          QStringLiteral("The key file cannot be the worksheet's own file.")},
        BadClassArguments{"KeyFileIsTheSheetSpelledOtherwise",
                          {QStringLiteral("--key-file=@./sub/../sheet.pdf")},
                          QStringLiteral("The key file cannot be the worksheet's own file.")},
        BadClassArguments{
            "CsvIsTheKeyFile",
            {QStringLiteral("--key-file=@key.pdf"), QStringLiteral("--key-csv=@key.pdf")},
            QStringLiteral("The CSV file cannot be the worksheet's or the key's "
                           "file.")},
        BadClassArguments{"VariantWithoutSeed",
                          {QStringLiteral("--variant=7")},
                          QStringLiteral("The option --variant needs a seed other than 0 "
                                         "(--seed).")},
        BadClassArguments{"VariantOfAFreshSeed",
                          {QStringLiteral("--variant=7"), QStringLiteral("--seed=0")},
                          QStringLiteral("The option --variant needs a seed other than 0 "
                                         "(--seed).")},
        BadClassArguments{"VariantZero",
                          {QStringLiteral("--variant=0"), QStringLiteral("--seed=3")},
                          QStringLiteral("The variant must be a whole number from 1 to 500, not "
                                         "\"0\".")},
        BadClassArguments{"StudentsAndClass",
                          {QStringLiteral("--students=3"), QStringLiteral("--class=%broken.txt")},
                          QStringLiteral("Only one of --students, --class and --variant can be "
                                         "given.")},
        BadClassArguments{"UnknownPaper",
                          {QStringLiteral("--paper=A5")},
                          QStringLiteral("The paper must be a4 or letter, not \"A5\".")}),
    test_support::RowName());

// The sheet, the key and the table are written together or not at all.
struct UnwritableCase {
    const char* name;
    QString key;    // under the folder
    QString table;  // likewise
    // The path the error message must name, which is the one in a folder that does not exist.
    QString failing;
};

class ClassWorksheetNotWritten : public ClassWorksheet,
                                 public testing::WithParamInterface<UnwritableCase> {};

// A failed write ends with exit code 1, unlike the 2 of refused arguments.
TEST_P(ClassWorksheetNotWritten, LeavesNoNewFileAndTheOldOneUntouched) {
    const UnwritableCase& c = GetParam();
    // An older file under the sheet's name shows whether the program touches it before it knows
    // that the other files can be written.
    WriteFile(path("sheet.pdf"), "last year's sheet");
    const ProgramRun run =
        RunProgram({QStringLiteral("--worksheet"), path("sheet.pdf"),
                    QStringLiteral("--students=4"), QStringLiteral("--key-file"), files.path(c.key),
                    QStringLiteral("--key-csv"), files.path(c.table)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QStringLiteral("quorvane: Cannot write \"%1\": No such file or directory\n")
                           .arg(files.path(c.failing)));
    EXPECT_EQ(Contents(path("sheet.pdf")), "last year's sheet");
    // With the table in no folder, the key's path is writable, and still no key may be left
    // behind. The full listing would also show a leftover partial file.
    EXPECT_EQ(files.files(), QStringList{QStringLiteral("sheet.pdf")});
}

INSTANTIATE_TEST_SUITE_P(
    Files, ClassWorksheetNotWritten,
    testing::Values(UnwritableCase{"KeyInNoFolder", QStringLiteral("none/key.pdf"),
                                   QStringLiteral("key.csv"), QStringLiteral("none/key.pdf")},
                    UnwritableCase{"TableInNoFolder", QStringLiteral("key.pdf"),
                                   QStringLiteral("none/key.csv"), QStringLiteral("none/key.csv")}),
    test_support::RowName());

// Calls the writer directly instead of the program, because cancelling is done through the
// progress function, which returns false to stop.
TEST_F(ClassWorksheet, CancelLeavesNoFileOfTheGroup) {
    WriteFile(path("sheet.pdf"), "last year's sheet");
    circuits::WorksheetSettings settings = SheetSettings(5, 2, 8, true);
    settings.keySeparate = true;
    settings.students = circuits::NumberedStudents(4);
    const quorvane::CircuitPictures pictures;
    std::vector<std::pair<int, int>> steps;
    const quorvane::WorksheetWrite written = quorvane::WriteWorksheetFiles(
        settings, pictures, {path("sheet.pdf"), path("key.pdf"), path("key.csv")}, {},
        [&steps](int done, int total) {
            steps.emplace_back(done, total);
            // The total is 40: 4 sheets of 5 exercises, and the same 20 again in the key. Stopping
            // at 30 therefore falls after all sheets are drawn, when most of the work could
            // already have reached the disk.
            return done < 30;  // in the key, after the four sheets' 20 exercises
        });
    EXPECT_EQ(written.outcome, quorvane::WorksheetWrite::Outcome::Cancelled);
    // Thirty calls mean that progress is reported once per exercise and that nothing is reported
    // after the refusal. The assertion also guards the call of back() below.
    ASSERT_EQ(steps.size(), 30u);
    EXPECT_EQ(steps.back(), std::make_pair(30, 40));
    // The old sheet keeps its content although its replacement was already drawn, and neither the
    // key nor the table appears.
    EXPECT_EQ(Contents(path("sheet.pdf")), "last year's sheet");
    EXPECT_EQ(files.files(), QStringList{QStringLiteral("sheet.pdf")});
}

}  // namespace
