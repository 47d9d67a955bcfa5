#include "worksheet/worksheet_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <array>
#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>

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
    QCommandLineOption key{QStringLiteral("key"), QStringLiteral("Add the answer key.")};
    QCommandLineOption solutions{QStringLiteral("solutions"),
                                 QStringLiteral("Add the worked solutions to the answer key.")};

    std::vector<const QCommandLineOption*> all() const {
        return {&worksheet, &count, &circuits, &model, &seed, &key, &solutions};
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
    for (const QCommandLineOption* option : options.all()) {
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
        for (const QCommandLineOption* option : options.all()) {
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
        // The seed of a fresh draw is known only from here: a script that cannot read it must not
        // take the run for a success.
        const std::string seed = circuits::SeedText(sheet.settings.seed) + '\n';
        if (std::fwrite(seed.data(), 1, seed.size(), stdout) != seed.size() ||
            std::fflush(stdout) != 0) {
            return RefuseToWrite(
                QStringLiteral(
                    "The sheet \"%1\" was written, but its seed could not be printed: %2")
                    .arg(fileName, qt_error_string(errno)));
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

int RefuseWindowArguments(const QStringList& arguments) {
    QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
    Options options;
    QCommandLineParser parser;
    SetUpParser(parser, options);
    return RefuseArguments(parser,
                           QStringLiteral("Unexpected argument \"%1\".").arg(arguments.value(1)));
}

}  // namespace quorvane
