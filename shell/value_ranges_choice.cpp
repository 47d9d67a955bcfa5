/*
 * Captions the choices of exercise values, asks for a range file and loads it. Asking and reading
 * are separate steps, joined only by the file name.
 */
#include "shell/value_ranges_choice.h"

#include <QFileDialog>
#include <QFileInfo>

#include "circuits/range_file.h"
#include "shell/message_box.h"
#include "shell/utf8.h"

namespace quorvane {

QString ValuesChoiceCaption(ValuesChoice choice) {
    switch (choice) {
        case ValuesChoice::Designed:
            return QStringLiteral("As designed");
        case ValuesChoice::Realistic:
            return QStringLiteral("Realistic parts");
        case ValuesChoice::File:
            break;
    }
    // Stands after the switch so that a value outside the enumerators also returns a caption.
    return QStringLiteral("From a file…");
}

QString AskRangeFileName(QWidget* parent, const std::function<QString()>& ask) {
    // A non-empty ask replaces the file dialog altogether.
    if (ask) {
        return ask();
    }
    // Cancelling the dialog gives a null string.
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Exercise values"), QString(),
                                        QStringLiteral("Value ranges (*.toml);;All files (*)"));
}

std::optional<circuits::RangeSet> ReadChosenRangeFile(QWidget* parent, const QString& fileName,
                                                      const circuits::RangeSet& inForce) {
    const circuits::RangeFileReading read =
        circuits::LoadRangeFile(QFile::encodeName(fileName).toStdString());
    // On failure inForce only lends its name to the message, and nullopt tells the caller that no
    // new set was read. The three texts go into one arg call, so a "%2" inside a file name is not
    // taken for a placeholder.
    if (!read.set) {
        ShowMessageBox(
            parent,
            {.title = QStringLiteral("Invalid value ranges"),
             .text = QStringLiteral("\"%1\" cannot be used: %2.\nThe exercise values stay %3.")
                         .arg(QFileInfo(fileName).fileName(), FromUtf8(read.error),
                              FromUtf8(inForce.name)),
             .icon = QMessageBox::Critical,
             .objectName = QStringLiteral("msgValuesFile")});
        return std::nullopt;
    }
    return read.set;
}

}  // namespace quorvane
