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
    // Every line end, LF, CR LF or a bare CR, becomes one LF before the text is split.
    QString text = QString::fromUtf8(bytes)
                       .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                       .replace(u'\r', u'\n');
    if (text.isEmpty()) {
        return {};
    }
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    return text.split(u'\n');
}

}  // namespace quorvane
