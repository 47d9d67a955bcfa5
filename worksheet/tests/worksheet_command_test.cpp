// The program run from the command line as a teacher's script runs it: the exit status, what it
// prints, and the file it writes or leaves alone.

#include <gtest/gtest.h>

#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <vector>

#include "circuits/range_file.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/table_rows.h"
#include "worksheet/tests/pdf_text.h"
#include "worksheet/tests/sheet_files.h"
#include "worksheet/worked_solutions.h"
#include "worksheet/worksheet_command.h"

namespace {

using test_support::PrintTo;

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ProgramRun RunProgram(
    const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    const QString& workingDirectory = QString()) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(workingDirectory);
    program.start(QStringLiteral(QUORVANE_PROGRAM), arguments);
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "the program did not end normally";
        program.kill();
        program.waitForFinished();
    }
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class WorksheetCommand : public testing::Test {
  protected:
    SheetFiles files;
    QString sheet = files.path(QStringLiteral("sheet.pdf"));
};

TEST_F(WorksheetCommand, PrintsOnlyTheSeedAndWritesTheSameSheetAsTheLibrary) {
    const ProgramRun run = RunProgram(
        {QStringLiteral("--worksheet"), sheet, QStringLiteral("--count"), QStringLiteral("5"),
         QStringLiteral("--circuits"), QStringLiteral("1,2,4"), QStringLiteral("--model"),
         QStringLiteral("complete"), QStringLiteral("--seed"), QStringLiteral("424242"),
         QStringLiteral("--key"), QStringLiteral("--solutions")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("424242\n"));
    EXPECT_EQ(run.err, QString());
    circuits::WorksheetSettings settings = SheetSettings(5, 3, 424242, true);
    settings.circuits = {false, true, true, false, true, false};
    settings.solutions = true;
    const QStringList fromLibrary =
        PdfPages(files.write(settings, QStringLiteral("library.pdf"), quorvane::WorkedSolutions()));
    ASSERT_FALSE(fromLibrary.isEmpty());
    EXPECT_EQ(fromLibrary.join(u'\n').count(QStringLiteral("Worked solution")), 5);
    EXPECT_EQ(PdfPages(sheet), fromLibrary);
}

TEST_F(WorksheetCommand, FreshSeedIsPrintedAndNamedOnTheSheet) {
    for (const QStringList& seed : {QStringList{}, QStringList{QStringLiteral("--seed=0")}}) {
        const ProgramRun run =
            RunProgram(QStringList{QStringLiteral("--worksheet=") + sheet} + seed);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        ASSERT_TRUE(run.out.endsWith(u'\n'));
        bool number = false;
        const qulonglong used = run.out.trimmed().toULongLong(&number);
        ASSERT_TRUE(number) << run.out.toStdString();
        EXPECT_NE(used, 0u);
        const QStringList pages = PdfPages(sheet);
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_TRUE(pages.first().contains(
            QStringLiteral("Circuits 1, 2, 3, 4, 5; practical model; seed %1").arg(used)));
        EXPECT_EQ(pages.join(u'\n').count(QStringLiteral("Given")), 10) << "ten by default";
    }
}

struct BadArguments {
    const char* name;
    QStringList arguments;  // after --worksheet FILE, unless withoutFile
    QString reason;
    bool withoutFile = false;
};

class WorksheetCommandRefuses : public WorksheetCommand,
                                public testing::WithParamInterface<BadArguments> {};

TEST_P(WorksheetCommandRefuses, WithTheReasonAndTheUsageAndNoFile) {
    const BadArguments& c = GetParam();
    const QStringList arguments =
        c.withoutFile ? c.arguments
                      : QStringList{QStringLiteral("--worksheet"), sheet} + c.arguments;
    const ProgramRun run = RunProgram(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    const QStringList lines = run.err.split(u'\n');
    EXPECT_EQ(lines.first(), QStringLiteral("quorvane: ") + c.reason);
    EXPECT_TRUE(lines.value(1).startsWith(QStringLiteral("Usage: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("--worksheet <file>")));
    EXPECT_TRUE(files.files().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, WorksheetCommandRefuses,
    testing::Values(
        BadArguments{"UnknownOption",
                     {QStringLiteral("--colour")},
                     QStringLiteral("Unknown option 'colour'.")},
        BadArguments{"CountZero",
                     {QStringLiteral("--count"), QStringLiteral("0")},
                     QStringLiteral("The number of exercises must be a whole number from 1 to "
                                    "100, not \"0\".")},
        BadArguments{"CountAboveHundred",
                     {QStringLiteral("--count=101")},
                     QStringLiteral("The number of exercises must be a whole number from 1 to "
                                    "100, not \"101\".")},
        BadArguments{"CircuitSix",
                     {QStringLiteral("--circuits"), QStringLiteral("1,6")},
                     QStringLiteral("The circuits must be numbers from 1 to 5 separated by "
                                    "commas, not \"1,6\".")},
        BadArguments{"EmptyCircuitList",
                     {QStringLiteral("--circuits=")},
                     QStringLiteral("The list of circuits is empty.")},
        BadArguments{"UnknownModel",
                     {QStringLiteral("--model"), QStringLiteral("exact")},
                     QStringLiteral("The model must be ideal, practical or complete, not "
                                    "\"exact\".")},
        BadArguments{"NegativeSeed",
                     {QStringLiteral("--seed=-1")},
                     QStringLiteral("The seed must be a whole number from 0 to "
                                    "18446744073709551615, not \"-1\".")},
        BadArguments{"StrayArgument",
                     {QStringLiteral("extra.pdf")},
                     QStringLiteral("Unexpected argument \"extra.pdf\".")},
        BadArguments{"MissingValuesFile",
                     {QStringLiteral("--values"), QStringLiteral("no/such/ranges.toml")},
                     QStringLiteral("The value ranges of \"no/such/ranges.toml\" cannot be used: "
                                    "the file cannot be read.")},
        BadArguments{"NoWorksheet",
                     {QStringLiteral("--count"), QStringLiteral("5")},
                     QStringLiteral("The option --worksheet is missing."),
                     true},
        BadArguments{"NoFileName",
                     {QStringLiteral("--worksheet")},
                     QStringLiteral("Missing value after '--worksheet'."),
                     true}),
    test_support::RowName());

// A teacher's range files, beside the sheets' folder so a refusal still leaves that one empty.
class WorksheetValues : public WorksheetCommand {
  protected:
    QString writeRanges(const QString& name, const QByteArray& content) {
        const QString path = rangesDir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        return path;
    }

    ProgramRun runWith(const QString& values, const QString& target) {
        return RunProgram({QStringLiteral("--worksheet"), target, QStringLiteral("--count"),
                           QStringLiteral("8"), QStringLiteral("--seed"), QStringLiteral("777"),
                           QStringLiteral("--key"), QStringLiteral("--values"), values});
    }

    QTemporaryDir rangesDir;
};

const QByteArray kBench =
    "[[range]]\ncircuit = 4\nquantity = \"VL\"\nvalues = [5.1, 6.2]\n"
    "[[range]]\ncircuit = 1\nquantity = \"VS\"\nfrom = 3\nto = 12\nstep = 1\n";

TEST_F(WorksheetValues, EachChoiceDrawsItsSetAndTheHeaderNamesIt) {
    const QString bench = writeRanges(QStringLiteral("bench.toml"), kBench);
    circuits::WorksheetSettings settings = SheetSettings(8, 2, 777, true);
    struct Choice {
        QString argument;
        circuits::RangeSet set;
        QString header;
    };
    const circuits::RangeFileReading read = circuits::LoadRangeFile(bench.toStdString());
    ASSERT_TRUE(read.set) << read.error;
    const std::vector<Choice> choices = {
        {QStringLiteral("designed"), circuits::DesignedRanges(),
         QStringLiteral("Circuits 1, 2, 3, 4, 5; practical model; seed 777")},
        {QStringLiteral("realistic"), circuits::RealisticRanges(),
         QStringLiteral("Circuits 1, 2, 3, 4, 5; practical model; seed 777; realistic parts")},
        {bench, *read.set,
         QStringLiteral("Circuits 1, 2, 3, 4, 5; practical model; seed 777; values bench.toml "
                        "(%1)")
             .arg(QString::fromStdString(circuits::Fingerprint(kBench.toStdString())))},
    };
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const Choice& choice = choices[i];
        SCOPED_TRACE(choice.argument.toStdString());
        const QString target = files.path(QStringLiteral("sheet-%1.pdf").arg(i));
        const ProgramRun run = runWith(choice.argument, target);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QStringList pages = PdfPages(target);
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_TRUE(pages.first().contains(choice.header)) << pages.first().toStdString();
        // The designed ranges go unnamed, as on every sheet before.
        EXPECT_EQ(pages.first().contains(QStringLiteral("seed 777;")), i != 0);
        settings.values = choice.set;
        EXPECT_EQ(pages, PdfPages(files.write(
                             settings, QStringLiteral("library-") + QFileInfo(target).fileName())));
        // The same seed and the same set give the same sheet.
        const QString again = files.path(QStringLiteral("again-") + QFileInfo(target).fileName());
        ASSERT_EQ(runWith(choice.argument, again).exitCode, 0);
        EXPECT_EQ(PdfPages(again), pages);
    }
}

TEST_F(WorksheetValues, BadFileExitsTwoWithItsLineAndReason) {
    const QString bad =
        writeRanges(QStringLiteral("bad.toml"),
                    "[[range]]\ncircuit = 4\nquantity = \"VL\"\nfrom = 3.3\nto = 12\nstep = 0\n");
    const ProgramRun run = runWith(bad, sheet);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err.split(u'\n').first(),
              QStringLiteral("quorvane: The value ranges of \"%1\" cannot be used: line 1: the "
                             "step must be greater than 0.")
                  .arg(bad));
    EXPECT_TRUE(files.files().isEmpty());
}

TEST_F(WorksheetCommand, UnwritablePlaceExitsOneWithTheReason) {
    const QString target = files.path(QStringLiteral("no such folder/sheet.pdf"));
    const ProgramRun run = RunProgram({QStringLiteral("--worksheet"), target});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(
        run.err,
        QStringLiteral("quorvane: Cannot write \"%1\": No such file or directory\n").arg(target));
    EXPECT_TRUE(files.files().isEmpty());
}

// A file that cannot be replaced: in a folder without write permission, or, for root, whom
// permissions do not stop, marked immutable.
TEST_F(WorksheetCommand, ExistingFileThatCannotBeReplacedIsUntouched) {
    {
        QFile old(sheet);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last year's sheet");
    }
    const QString folder = QFileInfo(sheet).absolutePath();
    const bool root = geteuid() == 0;
    if (root) {
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), sheet}) != 0) {
            GTEST_SKIP() << "chattr cannot mark files immutable here";
        }
    } else {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const ProgramRun run =
        RunProgram({QStringLiteral("--worksheet"), sheet, QStringLiteral("--key")});
    if (root) {
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), sheet});
    } else {
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("quorvane: Cannot write \"%1\": ").arg(sheet)))
        << run.err.toStdString();
    EXPECT_EQ(run.err.count(u'\n'), 1);
    EXPECT_EQ(Contents(sheet), "last year's sheet");
    EXPECT_EQ(files.files(), QStringList{QStringLiteral("sheet.pdf")});
}

// Run in a folder without the circuit pictures, from a build tree that has none installed.
TEST_F(WorksheetCommand, MissingPicturesExitOneAndWriteNothing) {
    QTemporaryDir empty;
    const ProgramRun run = RunProgram({QStringLiteral("--worksheet"), sheet},
                                      QProcessEnvironment::systemEnvironment(), empty.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QStringLiteral("quorvane: Unable to open file \"d1.jpg\"\n"));
    EXPECT_TRUE(files.files().isEmpty());
}

// The example of the program help runs as written there, its file put into the test's folder.
TEST_F(WorksheetCommand, ExampleOfTheProgramHelpRuns) {
    QFile help(QStringLiteral("help2.txt"));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    QStringList example;
    for (const QString& line : QString::fromUtf8(help.readAll()).split(u'\n')) {
        if (line.trimmed().startsWith(QStringLiteral("quorvane --worksheet "))) {
            example = line.trimmed().split(u' ');
        }
    }
    ASSERT_GE(example.size(), 3) << "no example in the program help";
    example.removeFirst();
    example[1] = files.path(example[1]);
    const ProgramRun run = RunProgram(example);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("12345\n"));
    EXPECT_EQ(PdfPages(example[1]).join(u'\n').count(QStringLiteral("Given")), 20);
}

TEST_F(WorksheetCommand, HelpAndVersion) {
    const ProgramRun help = RunProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--worksheet <file>")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("--solutions")));
    const ProgramRun version = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("quorvane 1.0\n"));
}

// Without a display, and even told to use one.
TEST_F(WorksheetCommand, NeedsNoDisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const ProgramRun run = RunProgram(
        {QStringLiteral("--worksheet"), sheet, QStringLiteral("--seed"), QStringLiteral("8")},
        environment);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("8\n"));
    EXPECT_FALSE(PdfPages(sheet).isEmpty());
}

struct CommandLineCase {
    const char* name;
    std::vector<const char*> arguments;
    bool command;
};

class WhichStart : public testing::TestWithParam<CommandLineCase> {};

// Only the worksheet's options, help and version make a command-line run; anything else (Qt's
// own options, a stray word) starts the window as before.
TEST_P(WhichStart, WorksheetOptionsHelpAndVersionOnly) {
    const CommandLineCase& c = GetParam();
    std::vector<char*> argv{const_cast<char*>("quorvane")};
    for (const char* argument : c.arguments) {
        argv.push_back(const_cast<char*>(argument));
    }
    EXPECT_EQ(quorvane::IsWorksheetCommand(static_cast<int>(argv.size()), argv.data()), c.command);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, WhichStart,
    testing::Values(CommandLineCase{"None", {}, false},
                    CommandLineCase{"QtPlatform", {"-platform", "offscreen"}, false},
                    CommandLineCase{"StrayWord", {"sheet.pdf"}, false},
                    CommandLineCase{"SimilarOption", {"--worksheets"}, false},
                    CommandLineCase{"Worksheet", {"--worksheet", "a.pdf"}, true},
                    CommandLineCase{"WorksheetWithValue", {"--worksheet=a.pdf"}, true},
                    CommandLineCase{"CountAlone", {"--count", "3"}, true},
                    CommandLineCase{"Key", {"-style", "fusion", "--key"}, true},
                    CommandLineCase{"Help", {"--help"}, true},
                    CommandLineCase{"ShortHelp", {"-h"}, true},
                    CommandLineCase{"Version", {"-v"}, true}),
    test_support::RowName());

}  // namespace
