#pragma once
// Picture boxes show a picture file of the working directory at its own size, centred in the box.

#include <QString>

class QLabel;

// Throws quorvane::FileOpenError when the file is missing or is not a picture Qt can decode.
void LoadPicture(QLabel* box, const QString& fileName);
void ClearPicture(QLabel* box);
