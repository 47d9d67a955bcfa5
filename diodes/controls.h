#pragma once
// Operations on single controls that the layout routines, the calculation and the window's box
// access share.

#include <QString>
#include <string_view>

class QLabel;

// The labels of a row of the value grid stand this much lower than the row's edit boxes.
inline constexpr int kLabelDrop = 4;

// The program's texts are UTF-8.
QString FromUtf8(std::string_view text);

// A label is always as large as its text: a new caption or font resizes it.
void SetCaption(QLabel* label, const QString& caption);
void SetBold(QLabel* label, bool bold);
