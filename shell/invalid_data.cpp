#include "shell/invalid_data.h"

#include <QMessageBox>

namespace quorvane {

void ShowInvalidData(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Invalid data"), message + u'!',
                    QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace quorvane
