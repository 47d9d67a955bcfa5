#include "worksheet/circuit_pictures.h"

#include <QDir>

#include "shell/error_report.h"

namespace quorvane {

namespace {

int PictureNumber(int circuit) {
    return circuit == 5 ? 3 : circuit;
}

// The main window's picture box is 450 x 300 at 8, 56 and centres the picture; laDiode stands at
// 305, 264 in circuits 1, 3 and 5 (pictures 350 wide) and at 350, 257 in circuit 2 (450 wide).
// These are those places in the picture's own pixels.
constexpr QPointF kLabelNarrowPicture(305 - (8 + 50), 264 - 56);
constexpr QPointF kLabelCircuit2(350 - 8, 257 - 56);

}  // namespace

CircuitPictures::CircuitPictures(const QString& folder) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    for (int number = 1; number <= 4; ++number) {
        const QString name = QStringLiteral("d%1.jpg").arg(number);
        QImage& picture = pictures_[static_cast<std::size_t>(number - 1)];
        if (!picture.load(dir.filePath(name))) {
            throw FileOpenError(folder.isEmpty() ? name : dir.filePath(name));
        }
    }
}

const QImage& CircuitPictures::of(int circuit) const {
    return pictures_[static_cast<std::size_t>(PictureNumber(circuit) - 1)];
}

QPointF CircuitPictures::diodeLabelPlace(int circuit) {
    return circuit == 2 ? kLabelCircuit2 : kLabelNarrowPicture;
}

}  // namespace quorvane
