#pragma once
// Failure messages of GUI tests show a QString as its text in quotes, not as bytes.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
