#include "compare/chart_picture.h"

#include <QChartView>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

bool IsSvgName(const QString& fileName) {
    return QFileInfo(fileName).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
}

// The scene of the view, drawn as vector graphics.
bool WriteSvg(QChartView* view, QSaveFile& file) {
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(view->size());
    generator.setViewBox(QRect(QPoint(0, 0), view->size()));
    generator.setTitle(QStringLiteral("Compare models"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        return false;
    }
    view->scene()->render(&painter, QRectF(QPointF(0, 0), view->size()), view->sceneRect());
    return painter.end();
}

bool WritePng(QChartView* view, QSaveFile& file) {
    return view->grab().toImage().save(&file, "PNG");
}

}  // namespace

QString WriteChartPicture(QChartView* view, const QString& fileName) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    const bool written = IsSvgName(fileName) ? WriteSvg(view, file) : WritePng(view, file);
    if (!written || file.error() != QFileDevice::NoError) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("The picture could not be encoded");
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}
