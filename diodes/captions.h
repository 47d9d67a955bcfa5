#pragma once
// A label of the main window is always as large as its text: a new caption or font resizes it.
// The caption of a box's label or unit label also tells a screen reader what the box is
// (screen_reader.h).

class QLabel;
class QString;

void SetCaption(QLabel* label, const QString& caption);
void SetBold(QLabel* label, bool bold);
