// Draws the application icon in the hicolor theme's PNG sizes: a diode symbol, an amber triangle
// and a white cathode bar on a white wire, on a blue rounded square.
//
// Regenerate the PNGs from the repository's root:
//   tools/build.sh build/release && build/release/packaging/icons/draw_icon packaging/icons/hicolor
//
// hicolor/scalable/apps/org.quorvane.Quorvane.svg draws the same shapes in the same 256 × 256
// frame; a change to one belongs in the other.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTextStream>
#include <cmath>

namespace {

constexpr double kFrame = 256;
const QString kIconName = QStringLiteral("org.quorvane.Quorvane.png");

// The shapes stand on a grid of 16 frame units, which is one pixel of the smallest size, so their
// edges fall on pixel boundaries at every size. Only the wire, centred on the diode's axis, falls
// between pixels: its edges are rounded to whole pixels to keep it sharp at the small sizes.
void DrawIcon(QPainter& painter, double scale) {
    const auto pixels = [scale](QPointF frame) { return frame * scale; };
    const auto snapped = [scale](QPointF frame) {
        return QPointF(std::round(frame.x() * scale), std::round(frame.y() * scale));
    };

    QLinearGradient background(pixels({0, 16}), pixels({0, 240}));
    background.setColorAt(0, QColor(0x3a, 0x7b, 0xd5));
    background.setColorAt(1, QColor(0x1f, 0x4e, 0x8c));
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(pixels({16, 16}), pixels({240, 240})), 44 * scale, 44 * scale);

    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(snapped({48, 120}), snapped({208, 136})));
    painter.drawRect(QRectF(pixels({160, 64}), pixels({176, 192})));
    painter.setBrush(QColor(0xff, 0xc9, 0x3c));
    painter.drawPolygon(QPolygonF{pixels({80, 64}), pixels({80, 192}), pixels({160, 128})});
}

QImage IconOfSize(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawIcon(painter, pixels / kFrame);
    return image;
}

}  // namespace

// The icon has no text, so drawing it needs no font and hence neither a screen nor an
// application object.
int main(int argc, char** argv) {
    QTextStream errors(stderr);
    if (argc != 2) {
        errors << "usage: draw_icon <hicolor directory>\n";
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    for (const int pixels : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(pixels);
        const QString path = theme.filePath(folder + u'/' + kIconName);
        if (!theme.mkpath(folder) || !IconOfSize(pixels).save(path)) {
            errors << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
