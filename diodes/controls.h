#pragma once
// Operations on single controls that the layout routines, the calculation and the window's box
// access share.

#include <QString>
#include <string_view>

class QLabel;
class QWidget;

// The labels of a row of the value grid stand this much lower than the row's edit boxes.
inline constexpr int kLabelDrop = 4;

// The program's texts are UTF-8.
QString FromUtf8(std::string_view text);

// A label is always as large as its text: a new caption or font resizes it. The caption of a
// box's label or unit label also tells a screen reader what the box is (LabelBox).
void SetCaption(QLabel* label, const QString& caption);
void SetBold(QLabel* label, bool bold);

// A screen reader names the box after its label, its buddy, ("Source voltage VS") and describes
// it by the unit beside it, in words ("volts"); every later caption of either label is followed.
void LabelBox(QLabel* label, QWidget* box, QLabel* unit);
