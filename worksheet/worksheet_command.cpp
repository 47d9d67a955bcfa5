#include "worksheet/worksheet_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <array>
#include <cstdio>
#include <string_view>

#include "circuits/worksheet_arguments.h"
#include "shell/error_report.h"
#include "shell/program_version.h"
#include "shell/regional_settings.h"
#include "worksheet/circuit_pictures.h"
#include "worksheet/worked_solutions.h"
#include "worksheet/worksheet_file.h"

namespace quorvane {

namespace {

constexpr int kWritten = 0;
constexpr int kNotWritten = 1;
constexpr int kBadArgument = 2;

// The long names of the options that make a command-line run.
constexpr std::array<std::string_view, 11> kCommandOptions = {
    "--worksheet", "--count", "--circuits", "--model",   "--seed", "--key",
    "--solutions", "--help",  "--help-all", "--version", "-h"};

bool IsCommandOption(std::string_view argument) {
    if (argument == "-v" || argument == "-?") {
        return true;
    }
    for (std::string_view option : kCommandOptions) {
        if (argument == option ||
            (argument.size() > option.size() && argument.substr(0, option.size()) == option &&
             argument[option.size()] == '=')) {
            return true;
        }
    }
    return false;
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
    QCommandLineOption key{QStringLiteral("key"), QStringLiteral("Add the answer key.")};
    QCommandLineOption solutions{QStringLiteral("solutions"),
                                 QStringLiteral("Add the worked solutions to the answer key.")};
};

void SetUpParser(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(
        QStringLiteral("Electronics: Simple diode circuits.\n"
                       "Without options the program opens its window; with --worksheet it writes "
                       "a worksheet as a PDF file and prints the seed it used."));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QCommandLineOption* option :
         {&options.worksheet, &options.count, &options.circuits, &options.model, &options.seed,
          &options.key, &options.solutions}) {
        parser.addOption(*option);
    }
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
    return {};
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

int WriteSheet(const circuits::WorksheetSettings& settings, const QString& fileName) {
    ApplyRegionalSeparators();
    try {
        const CircuitPictures pictures(PictureFolder());
        const circuits::Worksheet sheet = circuits::DrawWorksheet(settings, WorkedSolutions());
        const WorksheetWrite written = WriteWorksheetPdf(sheet, pictures, fileName);
        if (written.outcome != WorksheetWrite::Outcome::Written) {
            return RefuseToWrite(
                QStringLiteral("Cannot write \"%1\": %2").arg(fileName, written.reason));
        }
        QTextStream(stdout) << QString::fromStdString(circuits::SeedText(sheet.settings.seed))
                            << '\n';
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
        if (IsCommandOption(argv[i])) {
            return true;
        }
    }
    return false;
}

int RunWorksheetCommand(int argc, char** argv) {
    // Fonts and pictures need a GUI application, but no screen: no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error is for the program's own reasons; Qt's remarks about the environment (no
    // runtime folder on a server) would only bury them in a teacher's script log.
    qInstallMessageHandler(KeepOnlySevereMessages);
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
    QCoreApplication::setApplicationVersion(ProgramVersion());

    Options options;
    QCommandLineParser parser;
    SetUpParser(parser, options);
    if (!parser.parse(QCoreApplication::arguments())) {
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
    const QString fileName = parser.value(options.worksheet);
    if (fileName.isEmpty()) {
        return RefuseArguments(parser, QStringLiteral("The file name is empty."));
    }
    circuits::WorksheetSettings settings;
    if (const QString reason = ReadSettings(parser, options, settings); !reason.isEmpty()) {
        return RefuseArguments(parser, reason);
    }
    return WriteSheet(settings, fileName);
}

}  // namespace quorvane
