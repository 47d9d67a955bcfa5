#include "shell/pictures.h"

#include <QLabel>
#include <QPixmap>

#include "shell/error_report.h"

namespace quorvane {

void LoadPicture(QLabel* box, const QString& fileName, const QString& description) {
    QPixmap picture;
    if (!picture.load(fileName)) {
        // An empty box rather than the picture of another circuit or of an earlier answer.
        ClearPicture(box);
        throw FileOpenError(fileName);
    }
    box->setPixmap(picture);
    box->setAccessibleDescription(description);
}

void ClearPicture(QLabel* box) {
    box->clear();
    box->setAccessibleDescription(QString());
}

}  // namespace quorvane
