#pragma once
// Picture boxes show a picture file of the working directory at its own size, centred in the box.
// A screen reader cannot see the picture: the box's accessible description says what it shows,
// and changes with it (Qt reports the change to assistive technology).

#include <QString>

class QLabel;

namespace quorvane {

// Throws quorvane::FileOpenError when the file is missing, cannot be opened or is not a picture Qt
// can decode; the box is then empty, without a description. A picture that Qt decodes in part (a
// JPEG cut short) is shown as far as it goes.
void LoadPicture(QLabel* box, const QString& fileName, const QString& description);
void ClearPicture(QLabel* box);

}  // namespace quorvane
