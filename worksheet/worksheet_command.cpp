#include "worksheet/worksheet_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <array>
#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>

#include "circuits/class_list.h"
#include "circuits/range_file.h"
#include "circuits/worksheet_arguments.h"
#include "shell/error_report.h"
#include "shell/program_version.h"
#include "shell/regional_settings.h"
#include "worksheet/circuit_pictures.h"
#include "worksheet/worked_solutions.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_paper.h"

namespace quorvane {

namespace {

constexpr int kWritten = 0;
constexpr int kNotWritten = 1;
constexpr int kBadArgument = 2;

// Qt's own options for the window, as QGuiApplication and QApplication take them (also with two
// dashes), and whether a value follows. Only these start the window; any other argument is for
// the command line, which writes the sheet or refuses.
struct WindowOption {
    std::string_view name;
    bool value;
};
constexpr std::array<WindowOption, 17> kWindowOptions = {{
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowicon", true},
    {"-qwindowtitle", true},
    {"-session", true},
    {"-style", true},
    {"-stylesheet", true},
    {"-display", true},
    {"-geometry", true},
    {"-reverse", false},
    {"-widgetcount", false},
    {"-style=", false},
    {"-stylesheet=", false},
    {"-qmljsdebugger=", false},
}};

// The option of the window an argument is, if any.
const WindowOption* FindWindowOption(std::string_view argument) {
    if (argument.starts_with("--")) {
        argument.remove_prefix(1);
    }
    for (const WindowOption& option : kWindowOptions) {
        if (option.name.ends_with('=') ? argument.starts_with(option.name)
                                       : argument == option.name) {
            return &option;
        }
    }
    return nullptr;
}

// The arguments as the command line reads them. An argument that is not text in the system's
// encoding (Latin-1 bytes on a UTF-8 system) would read as another name: it is refused instead.
QStringList ReadArguments(int argc, char** argv, QString& refused) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString argument = QString::fromLocal8Bit(bytes);
        if (i > 0 && refused.isEmpty() && argument.toLocal8Bit() != bytes) {
            refused = QStringLiteral(
                          "The argument \"%1\" is not valid in the system's encoding; a file "
                          "would get another name.")
                          .arg(argument);
        }
        arguments.append(argument);
    }
    return arguments;
}

struct Options {
    QCommandLineOption worksheet{QStringLiteral("worksheet"),
                                 QStringLiteral("Write a worksheet of exercises to <file> (PDF)."),
                                 QStringLiteral("file")};
    QCommandLineOption count{QStringLiteral("count"),
                             QStringLiteral("Number of exercises, 1 to 100 (default 10)."),
                             QStringLiteral("n"), QStringLiteral("10")};
    QCommandLineOption circuits{
        QStringLiteral("circuits"),
        QStringLiteral("Circuits to draw from, numbers 1 to 5 separated by commas (default all)."),
        QStringLiteral("list"), QStringLiteral("1,2,3,4,5")};
    QCommandLineOption model{
        QStringLiteral("model"),
        QStringLiteral("Diode model: ideal, practical or complete (default practical)."),
        QStringLiteral("model"), QStringLiteral("practical")};
    QCommandLineOption seed{
        QStringLiteral("seed"),
        QStringLiteral("Seed of the draw; the same seed gives the same sheet (default 0: a fresh "
                       "seed, which is printed)."),
        QStringLiteral("s"), QStringLiteral("0")};
    QCommandLineOption values{
        QStringLiteral("values"),
        QStringLiteral("Exercise values: designed, realistic or a range file (default designed)."),
        QStringLiteral("set"), QStringLiteral("designed")};
    QCommandLineOption key{QStringLiteral("key"), QStringLiteral("Add the answer key.")};
    QCommandLineOption solutions{QStringLiteral("solutions"),
                                 QStringLiteral("Add the worked solutions to the answer key.")};
    QCommandLineOption keyFile{
        QStringLiteral("key-file"),
        QStringLiteral("Write the answer key to <file> (PDF) instead of the worksheet's file."),
        QStringLiteral("file")};
    QCommandLineOption keyCsv{
        QStringLiteral("key-csv"),
        QStringLiteral("Write every student's results to <file> (CSV), one row per quantity."),
        QStringLiteral("file")};
    QCommandLineOption students{
        QStringLiteral("students"),
        QStringLiteral("One sheet for each of <n> students, 1 to 500, each its own variant."),
        QStringLiteral("n")};
    QCommandLineOption classList{
        QStringLiteral("class"),
        QStringLiteral("One sheet for each name of <file>, a UTF-8 text with one name a line."),
        QStringLiteral("file")};
    QCommandLineOption variant{
        QStringLiteral("variant"),
        QStringLiteral("Only the sheet of variant <k>, 1 to 500, of the seed given with --seed."),
        QStringLiteral("k")};
    QCommandLineOption workingSpace{QStringLiteral("working-space"),
                                    QStringLiteral("Give each exercise half a page of room.")};
    QCommandLineOption paper{
        QStringLiteral("paper"),
        QStringLiteral("Paper size: a4 or letter (default from the regional settings)."),
        QStringLiteral("size")};

    std::vector<const QCommandLineOption*> All() const {
        return {&worksheet, &count,     &circuits,  &model,   &seed,
                &values,    &key,       &solutions, &keyFile, &keyCsv,
                &students,  &classList, &variant,   &paper,   &workingSpace};
    }
};

void SetUpParser(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(
        QStringLiteral("Electronics: Simple diode circuits.\n"
                       "Without options the program opens its window; with --worksheet it writes "
                       "a worksheet as a PDF file and prints the seed it used."));
    // "-platform" is one unknown option, not the letters p, l, a, t, f, o, r and m.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QCommandLineOption* option : options.All()) {
        parser.addOption(*option);
    }
}

// The window's options, which have no use here, and a value that is another option
// ("--worksheet --key": a forgotten file name, not a file named "--key"); or an empty text.
QString RefuseMisplacedArguments(const QStringList& arguments, const Options& options) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (FindWindowOption(argument.toStdString()) != nullptr) {
            return QStringLiteral(
                       "The option \"%1\" is for the window, which --worksheet does "
                       "not open.")
                .arg(argument);
        }
        for (const QCommandLineOption* option : options.All()) {
            const QString name = QStringLiteral("--") + option->names().constFirst();
            const QString next = arguments.value(i + 1);
            if (!option->valueName().isEmpty() && argument == name && next.startsWith(u'-') &&
                next.size() > 1) {
                return QStringLiteral(
                           "The value of %1 is missing: \"%2\" looks like an option "
                           "(write %1=%2 if it is meant).")
                    .arg(name, next);
            }
        }
    }
    return {};
}

// A bad argument: the reason on one line, then the usage, all on standard error.
int RefuseArguments(const QCommandLineParser& parser, const QString& reason) {
    QTextStream err(stderr);
    err << QCoreApplication::applicationName() << ": " << reason << '\n' << parser.helpText();
    return kBadArgument;
}

int RefuseToWrite(const QString& reason) {
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << reason << '\n';
    return kNotWritten;
}

// Who gets a sheet: a number of students, the names of a class list, or one variant alone.
QString ReadStudents(const QCommandLineParser& parser, const Options& options,
                     circuits::WorksheetSettings& settings) {
    const bool numbered = parser.isSet(options.students);
    const bool named = parser.isSet(options.classList);
    const bool alone = parser.isSet(options.variant);
    if (int(numbered) + int(named) + int(alone) > 1) {
        return QStringLiteral("Only one of --students, --class and --variant can be given.");
    }
    if (numbered) {
        int count = 0;
        const std::string reason =
            circuits::ReadWorksheetStudents(parser.value(options.students).toStdString(), count);
        settings.students = circuits::NumberedStudents(count);
        return QString::fromStdString(reason);
    }
    if (alone) {
        int variant = 0;
        if (const std::string reason = circuits::ReadWorksheetVariant(
                parser.value(options.variant).toStdString(), variant);
            !reason.empty()) {
            return QString::fromStdString(reason);
        }
        // A variant of a fresh seed could never be written again.
        if (settings.seed == 0) {
            return QStringLiteral("The option --variant needs a seed other than 0 (--seed).");
        }
        settings.students = {circuits::NumberedStudents(variant).back()};
        return {};
    }
    if (named) {
        const QString fileName = parser.value(options.classList);
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            return QStringLiteral("Cannot read the class list \"%1\": %2.")
                .arg(fileName, file.errorString());
        }
        std::vector<std::string> names;
        if (const std::string reason = circuits::ReadClassList(file.readAll().toStdString(), names);
            !reason.empty()) {
            return QStringLiteral("The class list \"%1\" is refused: %2")
                .arg(fileName, QString::fromStdString(reason));
        }
        for (std::string& name : names) {
            settings.students.push_back(
                {std::move(name), static_cast<int>(settings.students.size()) + 1});
        }
    }
    return {};
}

// "designed", "realistic", or else the name of a range file, which is read now.
QString ReadValues(const QString& text, circuits::RangeSet& values) {
    if (text == QStringLiteral("designed")) {
        values = circuits::DesignedRanges();
    } else if (text == QStringLiteral("realistic")) {
        values = circuits::RealisticRanges();
    } else {
        const circuits::RangeFileReading read =
            circuits::LoadRangeFile(QFile::encodeName(text).toStdString());
        if (!read.set) {
            return QStringLiteral("The value ranges of \"%1\" cannot be used: %2.")
                .arg(text, QString::fromStdString(read.error));
        }
        values = *read.set;
    }
    return {};
}

// The settings from the parsed options, or the reason the first refused one gives.
QString ReadSettings(const QCommandLineParser& parser, const Options& options,
                     circuits::WorksheetSettings& settings) {
    const auto text = [&parser](const QCommandLineOption& option) {
        return parser.value(option).toStdString();
    };
    for (const std::string& reason :
         {circuits::ReadWorksheetCount(text(options.count), settings.count),
          circuits::ReadWorksheetCircuits(text(options.circuits), settings.circuits),
          circuits::ReadWorksheetModel(text(options.model), settings.model),
          circuits::ReadWorksheetSeed(text(options.seed), settings.seed)}) {
        if (!reason.empty()) {
            return QString::fromStdString(reason);
        }
    }
    settings.key = parser.isSet(options.key);
    settings.solutions = parser.isSet(options.solutions);
    settings.keySeparate = parser.isSet(options.keyFile);
    settings.workingSpace = parser.isSet(options.workingSpace);
    settings.paper = RegionalPaper();
    if (parser.isSet(options.paper)) {
        if (const std::string reason =
                circuits::ReadWorksheetPaper(text(options.paper), settings.paper);
            !reason.empty()) {
            return QString::fromStdString(reason);
        }
    }
    if (const QString refused = ReadValues(parser.value(options.values), settings.values);
        !refused.isEmpty()) {
        return refused;
    }
    return ReadStudents(parser, options, settings);
}

// The pictures of the working directory, as the window reads them; a script run elsewhere finds
// those the package installed beside the program (its data folder relative to bin/).
QString PictureFolder() {
    if (QFileInfo::exists(QStringLiteral("d1.jpg"))) {
        return {};
    }
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral(QUORVANE_DATA_DIR_FROM_PROGRAM));
    return QFileInfo::exists(QDir(installed).filePath(QStringLiteral("d1.jpg"))) ? installed
                                                                                 : QString();
}

// Whether two names lead to one file, also through a link.
bool SamePlace(const QString& one, const QString& other) {
    const QFileInfo a(one);
    const QFileInfo b(other);
    return a.absoluteFilePath() == b.absoluteFilePath() ||
           (a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath());
}

// The files to write, or the reason they cannot be: each must be a file of its own.
QString ReadFiles(const QCommandLineParser& parser, const Options& options, WorksheetFiles& files) {
    files.sheet = parser.value(options.worksheet);
    if (files.sheet.isEmpty()) {
        return QStringLiteral("The file name is empty.");
    }
    if (parser.isSet(options.keyFile)) {
        files.key = parser.value(options.keyFile);
        if (files.key.isEmpty()) {
            return QStringLiteral("The key file's name is empty.");
        }
        if (SamePlace(files.key, files.sheet)) {
            return QStringLiteral("The key file cannot be the worksheet's own file.");
        }
    }
    if (parser.isSet(options.keyCsv)) {
        files.table = parser.value(options.keyCsv);
        if (files.table.isEmpty()) {
            return QStringLiteral("The CSV file's name is empty.");
        }
        if (SamePlace(files.table, files.sheet) ||
            (!files.key.isEmpty() && SamePlace(files.table, files.key))) {
            return QStringLiteral("The CSV file cannot be the worksheet's or the key's file.");
        }
    }
    return {};
}

int WriteSheet(const circuits::WorksheetSettings& chosen, const WorksheetFiles& files) {
    ApplyRegionalSeparators();
    try {
        const CircuitPictures pictures(PictureFolder());
        const circuits::WorksheetSettings settings = circuits::WithSeed(chosen);
        const WorksheetWrite written =
            WriteWorksheetFiles(settings, pictures, files, WorkedSolutions());
        if (written.outcome != WorksheetWrite::Outcome::Written) {
            return RefuseToWrite(
                QStringLiteral("Cannot write \"%1\": %2").arg(written.fileName, written.reason));
        }
        // The seed of a fresh draw is known only from here: a script that cannot read it must not
        // take the run for a success.
        const std::string seed = circuits::SeedText(settings.seed) + '\n';
        if (std::fwrite(seed.data(), 1, seed.size(), stdout) != seed.size() ||
            std::fflush(stdout) != 0) {
            return RefuseToWrite(
                QStringLiteral(
                    "The sheet \"%1\" was written, but its seed could not be printed: %2")
                    .arg(files.sheet, qt_error_string(errno)));
        }
        return kWritten;
    } catch (const std::exception& failure) {
        return RefuseToWrite(QString::fromStdString(failure.what()));
    }
}

void KeepOnlySevereMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        QTextStream(stderr) << message << '\n';
    }
}

}  // namespace

bool IsWorksheetCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const WindowOption* option = FindWindowOption(argv[i]);
        if (option == nullptr) {
            return true;
        }
        if (option->value && ++i == argc) {
            return true;
        }
    }
    return false;
}

int RunWorksheetCommand(int argc, char** argv) {
    // Fonts and pictures need a GUI application, but no screen: no window is ever shown. Qt sees
    // none of the arguments, so neither they (-platform xcb) nor the environment can make it
    // look for a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error is for the program's own reasons; Qt's remarks about the environment (no
    // runtime folder on a server) would only bury them in a teacher's script log.
    qInstallMessageHandler(KeepOnlySevereMessages);
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
    QCoreApplication::setApplicationVersion(ProgramVersion());

    Options options;
    QCommandLineParser parser;
    SetUpParser(parser, options);
    QString refused;
    const QStringList arguments = ReadArguments(argc, argv, refused);
    if (refused.isEmpty()) {
        refused = RefuseMisplacedArguments(arguments, options);
    }
    if (!refused.isEmpty()) {
        return RefuseArguments(parser, refused);
    }
    if (!parser.parse(arguments)) {
        return RefuseArguments(parser, parser.errorText());
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        parser.showHelp(0);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        parser.showVersion();
    }
    if (!parser.positionalArguments().isEmpty()) {
        return RefuseArguments(parser, QStringLiteral("Unexpected argument \"%1\".")
                                           .arg(parser.positionalArguments().first()));
    }
    if (!parser.isSet(options.worksheet)) {
        return RefuseArguments(parser, QStringLiteral("The option --worksheet is missing."));
    }
    WorksheetFiles files;
    if (const QString reason = ReadFiles(parser, options, files); !reason.isEmpty()) {
        return RefuseArguments(parser, reason);
    }
    circuits::WorksheetSettings settings;
    if (const QString reason = ReadSettings(parser, options, settings); !reason.isEmpty()) {
        return RefuseArguments(parser, reason);
    }
    return WriteSheet(settings, files);
}

int RefuseWindowArguments(const QStringList& arguments) {
    QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
    Options options;
    QCommandLineParser parser;
    SetUpParser(parser, options);
    return RefuseArguments(parser,
                           QStringLiteral("Unexpected argument \"%1\".").arg(arguments.value(1)));
}

}  // namespace quorvane
