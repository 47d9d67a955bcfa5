#include "help/help_file.h"

#include <QFile>

#include "shell/error_report.h"

namespace quorvane {

QStringList ReadHelpLines(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileOpenError(fileName);
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw FileOpenError(fileName);
    }
    QString text = QString::fromUtf8(bytes);
    if (text.isEmpty()) {
        return {};
    }
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
    }
    return lines;
}

}  // namespace quorvane
