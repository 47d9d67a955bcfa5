#include "worksheet/circuit_pictures.h"

#include <QDir>
#include <QHash>

#include "circuits/circuit_definition.h"
#include "shell/error_report.h"
#include "shell/utf8.h"

namespace quorvane {

namespace {

// The main window's picture box is 450 x 300 at 8, 56 and centres the picture; laDiode stands at
// 305, 264 in circuits 1, 3 and 5 (pictures 350 wide) and at 350, 257 in circuit 2 (450 wide).
// These are those places in the picture's own pixels.
constexpr QPointF kLabelNarrowPicture(305 - (8 + 50), 264 - 56);
constexpr QPointF kLabelCircuit2(350 - 8, 257 - 56);

}  // namespace

CircuitPictures::CircuitPictures(const QString& folder) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    // A picture that two circuits share is read once.
    QHash<QString, QImage> read;
    for (int circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
        const QString name = FromUtf8(circuits::FindCircuit(circuit)->picture);
        if (!read.contains(name)) {
            QImage picture;
            if (!picture.load(dir.filePath(name))) {
                throw FileOpenError(folder.isEmpty() ? name : dir.filePath(name));
            }
            read.insert(name, picture);
        }
        pictures_[static_cast<std::size_t>(circuit - 1)] = read.value(name);
    }
}

const QImage& CircuitPictures::Of(int circuit) const {
    return pictures_.at(static_cast<std::size_t>(circuit - 1));
}

QPointF CircuitPictures::DiodeLabelPlace(int circuit) {
    return circuit == 2 ? kLabelCircuit2 : kLabelNarrowPicture;
}

}  // namespace quorvane
