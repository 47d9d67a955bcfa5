/*
 * Saves the chart view as a picture: the file name picks the SVG or the PNG writer, and
 * quorvane::WriteFile supplies the device it writes to. Both writers report through FileWrite,
 * whose reason becomes the caller's text.
 */
#include "compare/chart_picture.h"

#include <QChartView>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

#include "shell/whole_files.h"

namespace {

bool IsSvgName(const QString& fileName) {
    // Only the part after the last dot counts: "chart.SVG" is SVG, "chart.svg.png" is not.
    return QFileInfo(fileName).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
}

using quorvane::FileWrite;

// The scene of the view, drawn as vector graphics.
FileWrite WriteSvg(QChartView* view, QIODevice& file) {
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(view->size());
    // With the view box equal to the size, one drawing unit is one unit of the picture.
    generator.setViewBox(QRect(QPoint(0, 0), view->size()));
    generator.setTitle(QStringLiteral("Compare models"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        return {FileWrite::Outcome::Failed, QStringLiteral("The SVG writer could not start"), {}};
    }
    view->scene()->render(&painter, QRectF(QPointF(0, 0), view->size()), view->sceneRect());
    // Ending the painter makes the generator write out the document, so it happens here, before
    // success is reported, and not in the destructor.
    if (!painter.end()) {
        return {FileWrite::Outcome::Failed, QStringLiteral("The SVG writer could not finish"), {}};
    }
    return {FileWrite::Outcome::Written, {}, {}};
}

// The image writer's own reason when it fails ("Unsupported image format", ...).
FileWrite WritePng(QChartView* view, QIODevice& file) {
    // The format is named because a bare device has no file name to take it from.
    QImageWriter writer(&file, "png");
    // The grab renders the widget at its current size, so the window's size sets the picture's.
    if (!writer.write(view->grab().toImage())) {
        return {FileWrite::Outcome::Failed, writer.errorString(), {}};
    }
    return {FileWrite::Outcome::Written, {}, {}};
}

}  // namespace

QString WriteChartPicture(QChartView* view, const QString& fileName) {
    const FileWrite written = quorvane::WriteFile(fileName, [&](QIODevice& file) {
        return IsSvgName(fileName) ? WriteSvg(view, file) : WritePng(view, file);
    });
    return written.outcome == FileWrite::Outcome::Written ? QString() : written.reason;
}
