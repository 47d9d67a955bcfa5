/*
 * Shows picture files in labels; a failed load throws before the box is touched, so its old
 * picture stays.
 */
#include "pictures.h"

#include <QLabel>
#include <QPixmap>

#include "error_report.h"

void LoadPicture(QLabel* box, const QString& fileName) {
    QPixmap picture;
    if (!picture.load(fileName)) {
        throw quorvane::FileOpenError(fileName);
    }
    box->setPixmap(picture);
}

void ClearPicture(QLabel* box) {
    box->clear();
}
