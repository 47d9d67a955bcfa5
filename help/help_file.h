#pragma once
// Reading a help text: a plain UTF-8 file of the working directory, taken line by line.

#include <QString>
#include <QStringList>

namespace quorvane {

// The lines of the file, without their line ends ("\n", "\r\n" or a bare "\r"); a final line end
// closes the last line rather than starting an empty one. The bytes are taken as UTF-8 as they are.
// Throws FileOpenError when the file is missing or cannot be opened or read.
QStringList ReadHelpLines(const QString& fileName);

}  // namespace quorvane
