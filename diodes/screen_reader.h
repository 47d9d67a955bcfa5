#pragma once
// What a screen reader says about the boxes of the value grid: it names a box after its label,
// the label's buddy ("Source voltage VS"), and describes it by the unit beside it, in words
// ("volts").

class QLabel;
class QWidget;

// Joins a box to its label and unit label, and tells the screen reader their captions.
void LabelBox(QLabel* label, QWidget* box, QLabel* unit);

// Passes a label's new caption on to the box it names or describes; SetCaption calls it, so
// every later caption of either label is followed.
void AnnounceCaption(const QLabel* label);
