/*
 * Changes a label's text or weight, then refits it; only a text change reaches AnnounceCaption.
 */
#include "diodes/captions.h"

#include <QLabel>

#include "diodes/screen_reader.h"

void SetCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->adjustSize();
    AnnounceCaption(label);
}

void SetBold(QLabel* label, bool bold) {
    // Edits a copy, so family and size stay.
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    label->adjustSize();
}
