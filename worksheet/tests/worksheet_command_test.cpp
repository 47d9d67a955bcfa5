// The program run from the command line as a teacher's script runs it: the exit status, what it
// prints, and the file it writes or leaves alone.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <cerrno>
#include <cstring>
#include <functional>

#include "tests/support/qstring_printer.h"
#include "tests/support/small_file_system.h"
#include "tests/support/table_rows.h"
#include "worksheet/tests/pdf_text.h"
#include "worksheet/tests/sheet_files.h"
#include "worksheet/worked_solutions.h"
#include "worksheet/worksheet_command.h"

namespace {

using test_support::PrintTo;

// The two streams are kept apart because the tests require the seed alone on standard output and
// reasons for a failure on standard error.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Waits up to 60 seconds for the run. A program that does not start, crashes or hangs is recorded
// as a test failure, but a result is still returned, so the caller's own checks run as well. The
// executable can be replaced, which lets tests start the program through /bin/sh when they need a
// redirection or a name given as raw bytes.
ProgramRun RunProgram(
    const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    const QString& workingDirectory = QString(),
    const QString& executable = QStringLiteral(QUORVANE_PROGRAM)) {
    QProcess program;
    // Environment and folder take effect at the start, so both are set before it. An empty folder
    // name leaves the program in the working directory of the tests.
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(workingDirectory);
    program.start(executable, arguments);
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "the program did not end normally";
        // After a timeout the process still runs. It is killed and waited for so that it has ended
        // before its exit code and output are read.
        program.kill();
        program.waitForFinished();
    }
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// A file that cannot be opened reads as empty, so comparing with known old bytes also fails when
// the file has disappeared.
QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// googletest builds a new fixture object for each test, so every test starts with an empty scratch
// folder of its own.
class WorksheetCommand : public testing::Test {
  protected:
    SheetFiles files;
    // Members are initialised in the order they are declared, so files has to stand above this
    // line. Nothing exists at the path until a test puts it there.
    QString sheet = files.path(QStringLiteral("sheet.pdf"));
};

// The same settings go once through the command line and once through the library, and the text of
// the two PDFs is compared page by page. The files themselves are not compared byte for byte.
TEST_F(WorksheetCommand, PrintsOnlyTheSeedAndWritesTheSameSheetAsTheLibrary) {
    const ProgramRun run = RunProgram(
        {QStringLiteral("--worksheet"), sheet, QStringLiteral("--count"), QStringLiteral("5"),
         QStringLiteral("--circuits"), QStringLiteral("1,2,4"), QStringLiteral("--model"),
         QStringLiteral("complete"), QStringLiteral("--seed"), QStringLiteral("424242"),
         QStringLiteral("--key"), QStringLiteral("--solutions")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("424242\n"));
    EXPECT_EQ(run.err, QString());
    // The 3 is the library's number for the model that the command line calls "complete".
    circuits::WorksheetSettings settings = SheetSettings(5, 3, 424242, true);
    // The flags are indexed by circuit number and index 0 stays false, so "1,2,4" becomes true at
    // 1, 2 and 4.
    settings.circuits = {false, true, true, false, true, false};
    settings.solutions = true;
    const QStringList fromLibrary =
        PdfPages(files.write(settings, QStringLiteral("library.pdf"), quorvane::WorkedSolutions()));
    // Without this check two unreadable PDFs would both give an empty list and pass as equal.
    ASSERT_FALSE(fromLibrary.isEmpty());
    // Five exercises must give five solutions. Otherwise two sheets that both lacked them would
    // still compare equal below.
    EXPECT_EQ(fromLibrary.join(u'\n').count(QStringLiteral("Worked solution")), 5);
    EXPECT_EQ(PdfPages(sheet), fromLibrary);
}

// Leaving out the seed and giving 0 both ask for a fresh one. The second run writes over the sheet
// of the first, so the checks inside the loop look at the sheet of the current run.
TEST_F(WorksheetCommand, FreshSeedIsPrintedAndNamedOnTheSheet) {
    for (const QStringList& seed : {QStringList{}, QStringList{QStringLiteral("--seed=0")}}) {
        const ProgramRun run =
            RunProgram(QStringList{QStringLiteral("--worksheet=") + sheet} + seed);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        ASSERT_TRUE(run.out.endsWith(u'\n'));
        bool number = false;
        // Seeds go up to 18446744073709551615, which needs the unsigned 64-bit conversion. The
        // line break is trimmed first, and any other text beside the number makes the conversion
        // fail.
        const qulonglong used = run.out.trimmed().toULongLong(&number);
        ASSERT_TRUE(number) << run.out.toStdString();
        // Since 0 asks for a fresh seed, a printed 0 could not be given back to the program to
        // repeat the sheet.
        EXPECT_NE(used, 0u);
        const QStringList pages = PdfPages(sheet);
        ASSERT_FALSE(pages.isEmpty());
        // No circuits or model were given, so this line also pins their defaults: circuits 1 to 5
        // and the practical model.
        EXPECT_TRUE(pages.first().contains(
            QStringLiteral("Circuits 1, 2, 3, 4, 5; practical model; seed %1").arg(used)));
        EXPECT_EQ(pages.join(u'\n').count(QStringLiteral("Given")), 10) << "ten by default";
    }
}

// One refused command line. The reason is the first line of the message without the leading
// "quorvane: ", which the test adds.
struct BadArguments {
    const char* name;
    QStringList arguments;  // after --worksheet FILE, unless withoutFile
    QString reason;
    bool withoutFile = false;
};

class WorksheetCommandRefuses : public WorksheetCommand,
                                public testing::WithParamInterface<BadArguments> {};

// The environment the tests run in (a platform that shows windows, offscreen or X11), and one
// without a display that asks for X11: a window started by mistake would not end there, and here
// it would abort.
std::vector<std::pair<const char*, QProcessEnvironment>> Displays() {
    // Both environments start from the one of the tests, so PATH, language and the rest are the
    // same and the display settings make the difference.
    QProcessEnvironment none = QProcessEnvironment::systemEnvironment();
    none.remove(QStringLiteral("DISPLAY"));
    none.remove(QStringLiteral("WAYLAND_DISPLAY"));
    none.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return {{"the test's platform", QProcessEnvironment::systemEnvironment()},
            {"no display", none}};
}

// Exit status 2 stands for arguments that are refused, in contrast to 1 for a sheet that could not
// be written. Every case runs under both environments of Displays(), and the outcome must not
// depend on the display.
TEST_P(WorksheetCommandRefuses, WithTheReasonAndTheUsageAndNoFile) {
    const BadArguments& c = GetParam();
    // The file name goes in front of the case's arguments: {"--count", "0"} runs as --worksheet,
    // the sheet's path, --count, 0. With withoutFile the arguments are the whole command line.
    const QStringList arguments =
        c.withoutFile ? c.arguments
                      : QStringList{QStringLiteral("--worksheet"), sheet} + c.arguments;
    for (const auto& [display, environment] : Displays()) {
        SCOPED_TRACE(display);
        const ProgramRun run = RunProgram(arguments, environment);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, QString());
        const QStringList lines = run.err.split(u'\n');
        // Splitting yields at least one entry even for empty output, so first() is valid. The
        // second line is read with value(1), which gives an empty string when there is none, so a
        // missing usage fails the check instead of reading past the list.
        EXPECT_EQ(lines.first(), QStringLiteral("quorvane: ") + c.reason);
        EXPECT_TRUE(lines.value(1).startsWith(QStringLiteral("Usage: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("--worksheet <file>")));
        // The arguments must be refused before anything is created, so not even an empty or
        // temporary file may be left.
        EXPECT_TRUE(files.files().isEmpty());
    }
}

// The messages are compared in full, so changing the wording in the program means changing it
// here. 0 and 101 lie just outside the range 1 to 100. In OptionAsCount, "--seed" would otherwise
// be taken as the value of --count and leave the 4 behind as a stray word. Window options are
// refused before and after --worksheet, and with their value separate, attached or absent.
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
        BadArguments{"NoWorksheet",
                     {QStringLiteral("--count"), QStringLiteral("5")},
                     QStringLiteral("The option --worksheet is missing."),
                     true},
        BadArguments{"NoFileName",
                     {QStringLiteral("--worksheet")},
                     QStringLiteral("Missing value after '--worksheet'."),
                     true},
        BadArguments{"MisspeltWorksheet",
                     {QStringLiteral("--wroksheet"), QStringLiteral("s.pdf")},
                     QStringLiteral("Unknown option 'wroksheet'."),
                     true},
        BadArguments{"WorksheetInCapitals",
                     {QStringLiteral("--Worksheet"), QStringLiteral("s.pdf")},
                     QStringLiteral("Unknown option 'Worksheet'."),
                     true},
        BadArguments{"ShortW",
                     {QStringLiteral("-w"), QStringLiteral("s.pdf")},
                     QStringLiteral("Unknown option 'w'."),
                     true},
        BadArguments{"BareFileName",
                     {QStringLiteral("s.pdf")},
                     QStringLiteral("Unexpected argument \"s.pdf\"."),
                     true},
        BadArguments{"OptionAsFileName",
                     {QStringLiteral("--worksheet"), QStringLiteral("--key")},
                     QStringLiteral("The value of --worksheet is missing: \"--key\" looks like "
                                    "an option (write --worksheet=--key if it is meant)."),
                     true},
        BadArguments{"OptionAsCount",
                     {QStringLiteral("--count"), QStringLiteral("--seed"), QStringLiteral("4")},
                     QStringLiteral("The value of --count is missing: \"--seed\" looks like an "
                                    "option (write --count=--seed if it is meant).")},
        BadArguments{"QtPlatform",
                     {QStringLiteral("-platform"), QStringLiteral("xcb")},
                     QStringLiteral("The option \"-platform\" is for the window, which "
                                    "--worksheet does not open.")},
        BadArguments{"QtPlatformBefore",
                     {QStringLiteral("--platform"), QStringLiteral("xcb"),
                      QStringLiteral("--worksheet"), QStringLiteral("s.pdf")},
                     QStringLiteral("The option \"--platform\" is for the window, which "
                                    "--worksheet does not open."),
                     true},
        BadArguments{"QtStyleAttached",
                     {QStringLiteral("-style=fusion")},
                     QStringLiteral("The option \"-style=fusion\" is for the window, which "
                                    "--worksheet does not open.")},
        BadArguments{"QtOptionWithoutItsValue",
                     {QStringLiteral("-style")},
                     QStringLiteral("The option \"-style\" is for the window, which --worksheet "
                                    "does not open."),
                     true},
        BadArguments{"StrayWordAfterQtOption",
                     {QStringLiteral("-reverse"), QStringLiteral("s.pdf")},
                     QStringLiteral("The option \"-reverse\" is for the window, which "
                                    "--worksheet does not open."),
                     true}),
    test_support::RowName());

// The arguments are valid but the folder does not exist, so the status is 1 and the whole error
// output is a single line without the usage.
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
        // The inner block closes the file, which flushes the text to disk before the program runs.
        QFile old(sheet);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last year's sheet");
    }
    const QString folder = QFileInfo(sheet).absolutePath();
    const bool root = geteuid() == 0;
    if (root) {
        // execute() gives the exit code of chattr, or a negative number when it cannot be started.
        // Either way the file is not protected and the test is skipped, since the run would simply
        // replace it.
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), sheet}) != 0) {
            GTEST_SKIP() << "chattr cannot mark files immutable here";
        }
    } else {
        // Without write permission on the folder no file in it can be created, renamed or removed,
        // while the old sheet can still be read for the comparison below.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const ProgramRun run =
        RunProgram({QStringLiteral("--worksheet"), sheet, QStringLiteral("--key")});
    // The protection is lifted before the checks, because the scratch folder could not be deleted
    // at the end of the test while its file is immutable or the folder is closed to writing.
    if (root) {
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), sheet});
    } else {
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    // Only the beginning is compared, as the system's reason can differ between an immutable file
    // and a folder without write permission.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("quorvane: Cannot write \"%1\": ").arg(sheet)))
        << run.err.toStdString();
    EXPECT_EQ(run.err.count(u'\n'), 1);
    EXPECT_EQ(Contents(sheet), "last year's sheet");
    // A temporary file left beside the old sheet would appear in this list.
    EXPECT_EQ(files.files(), QStringList{QStringLiteral("sheet.pdf")});
}

// Run in a folder without the circuit pictures, from a build tree that has none installed.
TEST_F(WorksheetCommand, MissingPicturesExitOneAndWriteNothing) {
    // The sheet's path is absolute, so changing the working directory affects where the pictures
    // are looked for but not where the sheet would go.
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
    // The name is relative: the test has to run in the folder that holds the help text.
    QFile help(QStringLiteral("help2.txt"));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    QStringList example;
    // If several lines match, the last one is used. Splitting at single spaces does no shell
    // quoting, so the example in the help must not contain quotes or double spaces.
    for (const QString& line : QString::fromUtf8(help.readAll()).split(u'\n')) {
        if (line.trimmed().startsWith(QStringLiteral("quorvane --worksheet "))) {
            example = line.trimmed().split(u' ');
        }
    }
    // Three words are the program's name, --worksheet and the file, which the index below relies
    // on. The test stops here if the help no longer has such a line.
    ASSERT_GE(example.size(), 3) << "no example in the program help";
    // Dropping the program's name moves --worksheet to index 0 and the file to index 1, where the
    // file name is replaced by a path in the scratch folder.
    example.removeFirst();
    example[1] = files.path(example[1]);
    const ProgramRun run = RunProgram(example);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The seed 12345 and the 20 exercises below come from the example itself. Editing the example
    // in the help means editing these two numbers.
    EXPECT_EQ(run.out, QStringLiteral("12345\n"));
    EXPECT_EQ(PdfPages(example[1]).join(u'\n').count(QStringLiteral("Given")), 20);
}

// Help that was asked for goes to standard output with status 0, whereas the usage after a refusal
// goes to standard error with status 2.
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
    // A Qt application told to use xcb aborts when it finds no display, so a normal end with
    // status 0 shows that the command did not start one that way.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const ProgramRun run = RunProgram(
        {QStringLiteral("--worksheet"), sheet, QStringLiteral("--seed"), QStringLiteral("8")},
        environment);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("8\n"));
    EXPECT_FALSE(PdfPages(sheet).isEmpty());
}

// An X11 option that the offscreen platform leaves: the window refuses it as the command line
// refuses a stray argument, once its application has taken its own options.
TEST_F(WorksheetCommand, WindowRefusesWhatItsPlatformLeaves) {
    // The platform is set explicitly, because under X11 the option -display would be taken and the
    // program would not refuse it.
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const ProgramRun run =
        RunProgram({QStringLiteral("-display"), QStringLiteral(":5")}, offscreen);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    // The text is searched for rather than compared whole, so other lines that Qt may print to
    // standard error do not matter.
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("quorvane: Unexpected argument \"-display\".\n"
                                        "Usage: ")))
        << run.err.toStdString();
}

// The arguments leave out the program's name. The flag is the expected answer of
// IsWorksheetCommand: true for the command line, false for the window.
struct CommandLineCase {
    const char* name;
    std::vector<const char*> arguments;
    bool command;
};

class WhichStart : public testing::TestWithParam<CommandLineCase> {};

// Only Qt's own options for the window, or none, start the window; anything else (a worksheet
// option, a stray word, a misspelt option) is for the command line, which writes or refuses.
TEST_P(WhichStart, OnlyTheWindowsOwnOptionsStartTheWindow) {
    const CommandLineCase& c = GetParam();
    // As in main, the program's name comes first and arguments start at index 1. The casts are
    // needed because argv is not const, yet the pointers lead to string literals, so the function
    // must not write through them. No null pointer follows the last argument, so it has to go by
    // the count.
    std::vector<char*> argv{const_cast<char*>("quorvane")};
    for (const char* argument : c.arguments) {
        argv.push_back(const_cast<char*>(argument));
    }
    EXPECT_EQ(quorvane::IsWorksheetCommand(static_cast<int>(argv.size()), argv.data()), c.command);
}

// Rows that look alike differ in whether a word belongs to an option. "-platform offscreen" is an
// option with its value and opens the window, "-platform" alone lacks the value and does not.
// "-reverse" takes no value, so the "sheet.pdf" after it is a stray word. In "-style fusion --key"
// a single option foreign to the window is enough to decide for the command line.
INSTANTIATE_TEST_SUITE_P(
    Arguments, WhichStart,
    testing::Values(CommandLineCase{"None", {}, false},
                    CommandLineCase{"QtPlatform", {"-platform", "offscreen"}, false},
                    CommandLineCase{
                        "QtOptionsWithTwoDashes", {"--style", "fusion", "--reverse"}, false},
                    CommandLineCase{"QtStyleAttached", {"-style=fusion", "-widgetcount"}, false},
                    CommandLineCase{"QtOptionWithoutItsValue", {"-platform"}, true},
                    CommandLineCase{"StrayWord", {"sheet.pdf"}, true},
                    CommandLineCase{"StrayWordAsQtValue", {"-reverse", "sheet.pdf"}, true},
                    CommandLineCase{"SimilarOption", {"--worksheets"}, true},
                    CommandLineCase{"SingleDash", {"-"}, true},
                    CommandLineCase{"Worksheet", {"--worksheet", "a.pdf"}, true},
                    CommandLineCase{"WorksheetWithValue", {"--worksheet=a.pdf"}, true},
                    CommandLineCase{"CountAlone", {"--count", "3"}, true},
                    CommandLineCase{"Key", {"-style", "fusion", "--key"}, true},
                    CommandLineCase{"Help", {"--help"}, true},
                    CommandLineCase{"ShortHelp", {"-h"}, true},
                    CommandLineCase{"Version", {"-v"}, true}),
    test_support::RowName());

// Standard output that cannot take the seed: full, or closed by the script. The sheet is whole
// (nothing meant for the stream went into it) and says its seed; the run is not a success.
struct SeedOutput {
    const char* name;
    // It is appended to the shell's command, so ">/dev/full" makes writes to standard output fail
    // for lack of space and ">&-" closes the stream.
    const char* redirection;  // of the shell that starts the program
    QString (*reason)();      // asked when the test runs, in the language of the run
};

class SeedNotPrinted : public WorksheetCommand, public testing::WithParamInterface<SeedOutput> {};

TEST_P(SeedNotPrinted, ExitsOneWithTheReason) {
    // The program and the sheet are passed as $0 and $1 instead of being pasted into the command,
    // so spaces or quotes in a path need no escaping. exec replaces the shell with the program,
    // and the exit status is therefore the program's own.
    const ProgramRun run =
        RunProgram({QStringLiteral("-c"),
                    QStringLiteral("exec \"$0\" --worksheet \"$1\" --count 2 ") +
                        QString::fromLatin1(GetParam().redirection),
                    QStringLiteral(QUORVANE_PROGRAM), sheet},
                   QProcessEnvironment::systemEnvironment(), QString(), QStringLiteral("/bin/sh"));
    EXPECT_EQ(run.exitCode, 1);
    // Both values are filled in by one call, so a percent sign followed by a digit in the path is
    // not taken for a second placeholder.
    EXPECT_EQ(run.err, QStringLiteral("quorvane: The sheet \"%1\" was written, but its seed could "
                                      "not be printed: %2\n")
                           .arg(sheet, GetParam().reason()));
    // With standard output closed, descriptor 1 is free, and a newly opened file gets the lowest
    // free number. The sheet could thus end up behind the standard output, and a seed printed
    // there would land in the PDF.
    EXPECT_TRUE(IsReadablePdf(sheet));
    const QStringList pages = PdfPages(sheet);
    ASSERT_FALSE(pages.isEmpty());
    // The seed that could not be printed can still be read from the sheet, so the exercises can be
    // drawn again.
    EXPECT_TRUE(pages.first().contains(QStringLiteral("practical model; seed ")));
    EXPECT_EQ(files.files(), QStringList{QStringLiteral("sheet.pdf")});
}

INSTANTIATE_TEST_SUITE_P(
    Streams, SeedNotPrinted,
    // Qt says the common reasons in English whatever the language, the others as the C library
    // says them.
    testing::Values(
        SeedOutput{"Full", ">/dev/full", [] { return QStringLiteral("No space left on device"); }},
        SeedOutput{"Closed", ">&-", [] { return QString::fromLocal8Bit(std::strerror(EBADF)); }}),
    test_support::RowName());

// lstat looks at a link itself. The result holds type and permission bits together, and 0 means
// that nothing is at the name.
mode_t LinkMode(const QByteArray& name) {
    struct stat status {};
    return ::lstat(name.constData(), &status) == 0 ? status.st_mode : 0;
}

// stat follows links, which is the difference from LinkMode: for a link to a missing file LinkMode
// gives S_IFLNK | 0777 and this gives 0.
mode_t TargetMode(const QByteArray& name) {
    struct stat status {};
    return ::stat(name.constData(), &status) == 0 ? status.st_mode : 0;
}

// What is at the name before the run, made in the test's folder; the name is bytes, so that one
// that is not UTF-8 can be handed over as it is.
struct TargetCase {
    const char* name;
    // Creates the object in the folder and returns the full name to hand to the program. It runs
    // inside the test, when the scratch folder exists.
    std::function<QByteArray(const QDir& dir)> make;
    int exitCode;
    // Empty for a successful run, whose error output is empty and so has an empty first line.
    QString message;    // the first line on standard error; %1 is the name as the program reads it
    mode_t atName;      // type and mode at the name afterwards (not following a link)
    mode_t behindName;  // and of what the name leads to
    bool sheetBehind = false;  // what the name leads to is a new, readable sheet
    bool needsRoot = false;
};

class WorksheetTarget : public WorksheetCommand, public testing::WithParamInterface<TargetCase> {};

// encodeName gives the bytes the system uses for the name, as needed by the calls below that
// bypass Qt.
QByteArray Name(const QDir& dir, const char* name) {
    return QFile::encodeName(dir.filePath(QString::fromUtf8(name)));
}

// The known text lets a test tell the old file from a new sheet. The file is closed before its
// mode changes, so the text is already on disk.
QByteArray OldSheet(const QDir& dir, const char* name, mode_t mode) {
    const QByteArray path = Name(dir, name);
    QFile old(QFile::decodeName(path));
    EXPECT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("last year's sheet");
    old.close();
    // The mode is set afterwards because the one a file is created with depends on the umask,
    // while the tests compare it exactly.
    EXPECT_EQ(::chmod(path.constData(), mode), 0);
    return path;
}

QByteArray Device(const QDir& dir) {
    const QByteArray path = Name(dir, "null");
    EXPECT_EQ(::mknod(path.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    // mknod is subject to the umask: with 022, a mode of 0620 would become 0600. chmod sets the
    // bits exactly.
    EXPECT_EQ(::chmod(path.constData(), 0620), 0);
    return path;
}

// Nothing reads from this FIFO, so a program that opened it for writing in the usual way would
// block until the time limit of RunProgram.
QByteArray Fifo(const QDir& dir) {
    const QByteArray path = Name(dir, "pipe");
    EXPECT_EQ(::mkfifo(path.constData(), 0600), 0);
    EXPECT_EQ(::chmod(path.constData(), 0640), 0);
    return path;
}

QByteArray Socket(const QDir& dir) {
    const QByteArray path = Name(dir, "socket");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be shorter than the field, not equal to it. The address starts zeroed, so at
    // least one zero byte then remains behind the copied path and ends it.
    EXPECT_LT(path.size(), static_cast<qsizetype>(sizeof(address.sun_path)));
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding is what creates the socket's file in the folder.
    EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(socket);
    // Closing the descriptor does not remove the file, so the name still leads to a socket, now
    // with no one listening.
    EXPECT_EQ(::chmod(path.constData(), 0755), 0);
    return path;
}

// The directory carries the name of a sheet, so the refusal has to come from its type and not from
// its name.
QByteArray Folder(const QDir& dir) {
    EXPECT_TRUE(dir.mkdir(QStringLiteral("sheet.pdf")));
    const QByteArray path = Name(dir, "sheet.pdf");
    EXPECT_EQ(::chmod(path.constData(), 0750), 0);
    return path;
}

// The target is stored as given. A relative one such as "real.pdf" is looked up in the folder of
// the link, not in the working directory.
QByteArray LinkTo(const QDir& dir, const QByteArray& target) {
    const QByteArray path = Name(dir, "link.pdf");
    EXPECT_EQ(::symlink(target.constData(), path.constData()), 0);
    return path;
}

// Without a display, so that a window started by mistake could not pass for a refusal.
ProgramRun RunWithName(const QByteArray& name) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Every byte as an octal escape, which printf turns back into the byte.
    QString escaped;
    for (const char byte : name) {
        // The cast keeps bytes above 127 from turning negative where char is signed. Three octal
        // digits with leading zeros cover every byte: "a" is 97 and becomes \0141, the byte 0xff
        // becomes \0377.
        escaped +=
            QStringLiteral("\\0%1").arg(uint{static_cast<unsigned char>(byte)}, 3, 8, QChar(u'0'));
    }
    // A QString cannot carry bytes that are not valid text, so the shell receives plain ASCII and
    // rebuilds the name with printf. The quotes around the substitution keep spaces in the name.
    // The shell drops line breaks at the end of a substitution, so names for this function must
    // not end in one.
    return RunProgram(
        {QStringLiteral("-c"),
         QStringLiteral("exec \"$0\" --worksheet \"$(printf '%b' \"$1\")\" --count 1"),
         QStringLiteral(QUORVANE_PROGRAM), escaped},
        environment, QString(), QStringLiteral("/bin/sh"));
}

// The name is refused and left alone, or written as it stands; afterwards its type and mode are
// what they were, and nothing else in the folder changed.
TEST_P(WorksheetTarget, IsReplacedOnlyWhenARegularFileTheUserMayWrite) {
    const TargetCase& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "only root can make a device file";
    }
    const QDir dir(QFileInfo(sheet).absolutePath());
    // The object is made before the folder is listed, so that it counts as present before the run.
    const QByteArray name = c.make(dir);
    const QStringList before = files.files();
    // TargetMode follows links, so a regular file behind a link counts, while a missing target
    // gives 0 and does not.
    const bool regularBehind = S_ISREG(TargetMode(name));
    // Other types are not read, as opening the FIFO here would block the test itself.
    const QByteArray bytesBefore = regularBehind ? Contents(QFile::decodeName(name)) : QByteArray();
    const ProgramRun run = RunWithName(name);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err.split(u'\n').first(), c.message.arg(QFile::decodeName(name)));
    // Type and mode are compared in one value. A sheet that was 0600 must still be 0600 after it
    // was rewritten, and a link must still be a link and not have become a file.
    EXPECT_EQ(LinkMode(name), c.atName);
    EXPECT_EQ(TargetMode(name), c.behindName);
    if (c.sheetBehind) {
        EXPECT_TRUE(IsReadablePdf(QFile::decodeName(name)));
    } else if (regularBehind) {
        // A refused regular file keeps its old bytes. For the other types the checks of type and
        // mode have to do.
        EXPECT_EQ(Contents(QFile::decodeName(name)), bytesBefore);
    }
    // Neither a temporary file nor a vanished name is accepted, whether the run succeeded or not.
    EXPECT_EQ(files.files(), before);
    // One case leads to the system's own null device, which a run as root would be able to replace
    // or change.
    EXPECT_EQ(LinkMode("/dev/null"), S_IFCHR | 0666);
}

// The %1 stays in the text until the test fills in the name, which is not known before the scratch
// folder exists.
const QString kNotWritten = QStringLiteral("quorvane: Cannot write \"%1\": ");

// The two modes of a row differ when the name is a link. LinkToARegularFile keeps the link at
// S_IFLNK | 0777, and the file behind it keeps 0640 but holds the new sheet. LinkToNothing has 0
// behind it, as no file may be created through the link. NameNotUtf8 exits with 2, since the
// argument itself is refused, and its two zeros say that nothing appears at the name.
INSTANTIATE_TEST_SUITE_P(
    Types, WorksheetTarget,
    testing::Values(
        TargetCase{"CharacterDevice", Device, 1,
                   kNotWritten + QStringLiteral("It is a character device, not a regular file"),
                   S_IFCHR | 0620, S_IFCHR | 0620, false, true},
        TargetCase{"Fifo", Fifo, 1,
                   kNotWritten + QStringLiteral("It is a FIFO, not a regular file"), S_IFIFO | 0640,
                   S_IFIFO | 0640},
        TargetCase{"Socket", Socket, 1,
                   kNotWritten + QStringLiteral("It is a socket, not a regular file"),
                   S_IFSOCK | 0755, S_IFSOCK | 0755},
        TargetCase{"Directory", Folder, 1,
                   kNotWritten + QStringLiteral("It is a directory, not a regular file"),
                   S_IFDIR | 0750, S_IFDIR | 0750},
        TargetCase{"LinkToTheSystemsNullDevice",
                   [](const QDir& dir) { return LinkTo(dir, "/dev/null"); }, 1,
                   kNotWritten + QStringLiteral("It is a character device, not a regular file"),
                   S_IFLNK | 0777, S_IFCHR | 0666},
        TargetCase{"LinkToARegularFile",
                   [](const QDir& dir) {
                       // The file has a mode of its own, 0640, so a replacement created with
                       // default permissions would be noticed.
                       OldSheet(dir, "real.pdf", 0640);
                       return LinkTo(dir, "real.pdf");
                   },
                   0, QString(), S_IFLNK | 0777, S_IFREG | 0640, true},
        TargetCase{"LinkToNothing", [](const QDir& dir) { return LinkTo(dir, "gone.pdf"); }, 1,
                   kNotWritten + QStringLiteral("It is a symbolic link to no file"), S_IFLNK | 0777,
                   0},
        TargetCase{"ReadOnlyFile", [](const QDir& dir) { return OldSheet(dir, "sheet.pdf", 0444); },
                   1, kNotWritten + QStringLiteral("Permission denied"), S_IFREG | 0444,
                   S_IFREG | 0444},
        TargetCase{"PrivateFile", [](const QDir& dir) { return OldSheet(dir, "sheet.pdf", 0600); },
                   0, QString(), S_IFREG | 0600, S_IFREG | 0600, true},
        TargetCase{"NameNotUtf8",
                   [](const QDir& dir) { return Name(dir, "") + "\xff\xfe-bad.pdf"; }, 2,
                   QStringLiteral("quorvane: The argument \"%1\" is not valid in the system's "
                                  "encoding; a file would get another name."),
                   0, 0}),
    test_support::RowName());

// The sheet of one exercise, with and without its key, on a file system whose free space is swept
// from none to a little more than the sheet needs: at every step the run writes a whole sheet or
// exits 1 with the system's reason, and the sheet that was there stays byte for byte.
struct SweptSheet {
    const char* name;
    // Added to the fixed count and seed for both the reference sheet and the sheets of the sweep,
    // so that their text can be compared.
    QStringList options;
};

class WorksheetOnAFullDisk : public WorksheetCommand,
                             public testing::WithParamInterface<SweptSheet> {};

TEST_P(WorksheetOnAFullDisk, WritesAWholeSheetOrLeavesTheOldOne) {
    SmallFileSystem disk(1024 * 1024);
    if (!disk.unavailable().isEmpty()) {
        GTEST_SKIP() << disk.unavailable().toStdString();
    }
    const QStringList options = QStringList{QStringLiteral("--count"), QStringLiteral("1"),
                                            QStringLiteral("--seed"), QStringLiteral("1")} +
                                GetParam().options;
    // The first sheet goes to the ordinary scratch folder. It gives the size that limits the sweep
    // and the text that a successful run has to match.
    ASSERT_EQ(RunProgram(QStringList{QStringLiteral("--worksheet"), sheet} + options).exitCode, 0);
    const qint64 size = QFileInfo(sheet).size();
    const QString target = disk.path(QStringLiteral("sheet.pdf"));
    // The sheet already on the small disk has another count and seed, so its bytes differ from the
    // new one and an unwanted replacement cannot go unnoticed.
    ASSERT_EQ(RunProgram({QStringLiteral("--worksheet"), target, QStringLiteral("--count"),
                          QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("2")})
                  .exitCode,
              0);
    const QByteArray old = Contents(target);
    int written = 0;
    int refused = 0;
    // The free space grows in steps of 4096 bytes, with up to 8192 beyond the sheet's size. For a
    // sheet of 10000 bytes the limit is 18192, and the steps are 0, 4096, 8192, 12288 and 16384.
    for (qint64 free = 0; free <= size + 8192; free += 4096) {
        SCOPED_TRACE(free);
        // The amount is set anew before each run, and the test stops if that fails, as the outcome
        // of the step would then mean nothing.
        ASSERT_TRUE(disk.leaveFree(free));
        const ProgramRun run =
            RunProgram(QStringList{QStringLiteral("--worksheet"), target} + options);
        if (run.exitCode == 0) {
            ++written;
            EXPECT_EQ(run.out, QStringLiteral("1\n"));
            EXPECT_TRUE(IsReadablePdf(target));
            EXPECT_EQ(PdfPages(target), PdfPages(sheet));
            // The first success ends the sweep, because the target now holds the new sheet and can
            // no longer be compared with the old bytes.
            break;
        }
        ++refused;
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(
            run.err,
            QStringLiteral("quorvane: Cannot write \"%1\": No space left on device\n").arg(target));
        // The old sheet must survive every refused step, not just the first, since the next step
        // starts from it.
        EXPECT_EQ(Contents(target), old);
        // A partly written file left behind would show here, and it would also take up space in
        // the following steps.
        EXPECT_EQ(disk.files(), QStringList{QStringLiteral("sheet.pdf")});
    }
    // The count is 0 if the sweep reached its limit without a success, and cannot exceed 1 because
    // of the break.
    EXPECT_EQ(written, 1) << "a sheet of " << size << " bytes was never written";
    // The division rounds down, which makes this a lower bound: 10000 bytes require at least 2
    // refusals, while 0, 4096 and 8192 free bytes are all too few. A success with less space than
    // the sheet needs would lower the number.
    EXPECT_GE(refused, static_cast<int>(size / 4096)) << "every step below its size fails";
}

// The second row adds the key and the worked solutions, so the sweep also runs with a sheet that
// has more to write.
INSTANTIATE_TEST_SUITE_P(Sheets, WorksheetOnAFullDisk,
                         testing::Values(SweptSheet{"Sheet", {}},
                                         SweptSheet{"SheetWithKey",
                                                    {QStringLiteral("--key"),
                                                     QStringLiteral("--solutions")}}),
                         test_support::RowName());

}  // namespace
