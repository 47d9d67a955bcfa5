#include "shell/error_report.h"

#include <cstdlib>
#include <exception>

#include "circuits/number_text.h"
#include "shell/message_box.h"

namespace quorvane {

FileOpenError::FileOpenError(const QString& fileName)
    : std::runtime_error(QStringLiteral("Unable to open file \"%1\"").arg(fileName).toStdString()) {
}

QString ErrorReportText(const QString& message) {
    QString text = message;
    if (!text.endsWith(u'.')) {
        text += u'.';
    }
    return text + QStringLiteral(
                      "\n\nPress OK to ignore and risk data corruption.\n"
                      "Press Abort to kill the program.");
}

void ShowErrorReport(QWidget* parent, const QString& message) {
    const QMessageBox::StandardButton chosen =
        ShowMessageBox(parent, {.title = QStringLiteral("Error"),
                                .text = ErrorReportText(message),
                                .icon = QMessageBox::Critical,
                                .buttons = QMessageBox::Ok | QMessageBox::Abort,
                                .defaultButton = QMessageBox::Ok,
                                // Escape or the window's close box must not end the program and
                                // lose what the user typed: only a deliberate Abort does.
                                .escapeButton = QMessageBox::Ok,
                                .objectName = QStringLiteral("msgErrorReport")});
    if (chosen == QMessageBox::Abort) {
        // "Kill the program": no cleanup that could itself fail on corrupted state.
        std::_Exit(EXIT_FAILURE);
    }
}

void RunGuarded(QWidget* parent, const std::function<void()>& body) {
    try {
        body();
    } catch (const circuits::ConversionError& failure) {
        // The text between the quotes as it was typed, also past a NUL character in it.
        ShowErrorReport(parent, QString::fromStdString(failure.message()));
    } catch (const std::exception& failure) {
        ShowErrorReport(parent, QString::fromUtf8(failure.what()));
    } catch (...) {
        ShowErrorReport(parent, QStringLiteral("Unknown error"));
    }
}

}  // namespace quorvane
