#pragma once
// Texts a student may type or paste into a box: numbers written with the regional decimal
// separator and with the other one, blanks, letters, exponents beyond the range, 300-character
// texts, other scripts and control characters.

#include <QString>
#include <random>

namespace diodes_test {

QString RandomBoxText(std::mt19937& random, const QString& decimalSeparator);

// Whether every character of the text can be typed on a keyboard; others (control characters,
// invisible format characters) only get into a box through the clipboard.
bool Typable(const QString& text);

}  // namespace diodes_test
