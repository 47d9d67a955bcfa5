#include "worksheet/circuit_pictures.h"

#include <QDir>
#include <QHash>

#include "circuits/circuit_definition.h"
#include "shell/error_report.h"
#include "shell/utf8.h"

namespace quorvane {

namespace {

// The main window's picture box is 450 pixels wide at 8, 56 and centres the picture; each
// definition gives laDiode's place in the window.
constexpr QPointF kPictureBox(8, 56);
constexpr double kPictureBoxWidth = 450;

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

QPointF CircuitPictures::DiodeLabelPlace(int circuit) const {
    const circuits::CircuitDefinition::Place label = circuits::FindCircuit(circuit)->materialLabel;
    const double centring = (kPictureBoxWidth - Of(circuit).width()) / 2;
    return QPointF(label.x, label.y) - kPictureBox - QPointF(centring, 0);
}

}  // namespace quorvane
