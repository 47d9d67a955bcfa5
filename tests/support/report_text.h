#pragma once
// What the general error report says after its message, written out here as the user reads it,
// so that a test states the whole text it expects: `"\"abc\" is an invalid float." + kReportTail`.

#include <QString>

inline const QString kReportTail = QStringLiteral(
    "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");
