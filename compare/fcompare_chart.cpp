#include "compare/fcompare_chart.h"

#include <QChart>
#include <QColor>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <array>

#include "compare/marker_labels.h"
#include "shell/utf8.h"

namespace {

// One colour per model (index 1 to 3), the same for its line and its point.
constexpr std::array<QRgb, 4> kModelColours = {0x333333, 0x1f5fbf, 0x2a8a2a, 0xc0282d};
// Circuit 4's currents: total, zener, lamp.
constexpr std::array<QRgb, 3> kCurrentColours = {0x1f5fbf, 0xc0282d, 0x2a8a2a};

QColor ColourOf(const circuits::ChartSeries& series, std::size_t index) {
    switch (series.role) {
        case circuits::SeriesRole::Characteristic:
            return QColor(kModelColours[static_cast<std::size_t>(series.model)]);
        case circuits::SeriesRole::Current:
            return QColor(kCurrentColours[index % kCurrentColours.size()]);
        case circuits::SeriesRole::LampVoltage:
            return QColor(0x8a5a00);
        case circuits::SeriesRole::LoadLine:
        case circuits::SeriesRole::RegulationLost:
            break;
    }
    return QColor(kModelColours[0]);
}

// The practical model is dashed: where it lies on the ideal one (the reverse side) both show.
QPen PenOf(const circuits::ChartSeries& series, std::size_t index) {
    QPen pen(ColourOf(series, index), series.inForce ? 3.5 : 2);
    if (series.role == circuits::SeriesRole::Characteristic &&
        series.model == circuits::kModelPractical) {
        pen.setStyle(Qt::DashLine);
    }
    if (series.role == circuits::SeriesRole::LoadLine) {
        pen.setStyle(Qt::DashDotLine);
    }
    if (series.role == circuits::SeriesRole::RegulationLost) {
        pen.setStyle(Qt::DotLine);
    }
    return pen;
}

// Tick labels in the user's decimal separator and never with a thousands separator, as every
// number of the program.
QValueAxis* CreateAxis(const circuits::ChartAxis& axis) {
    auto* created = new QValueAxis;
    created->setTitleText(quorvane::FromUtf8(axis.title));
    created->setRange(axis.min, axis.max);
    // Ticks counted from 0 in whole steps, so that zero is labelled 0 and not -0.0 after
    // rounding.
    created->setTickType(QValueAxis::TicksDynamic);
    created->setTickAnchor(0);
    created->setTickInterval(axis.step);
    created->setLabelFormat(QStringLiteral("%.%1f").arg(axis.decimals));
    return created;
}

void ClearChart(QChart* chart, MarkerLabels& labels) {
    labels.Clear();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

void Attach(QChart* chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

}  // namespace

void DrawComparisonChart(QChart* chart, MarkerLabels& labels,
                         const circuits::ComparisonChart& comparison) {
    ClearChart(chart, labels);
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(locale);
    chart->setLocalizeNumbers(true);
    chart->setTitle(quorvane::FromUtf8(comparison.title));
    // Nothing to draw, not even axes.
    if (comparison.series.empty() && comparison.markers.empty()) {
        return;
    }

    QValueAxis* x = CreateAxis(comparison.x);
    QValueAxis* y = CreateAxis(comparison.y);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    QValueAxis* lamp = nullptr;
    if (comparison.hasLampAxis) {
        lamp = CreateAxis(comparison.lampAxis);
        chart->addAxis(lamp, Qt::AlignRight);
    }

    for (std::size_t i = 0; i < comparison.series.size(); ++i) {
        const circuits::ChartSeries& data = comparison.series[i];
        auto* line = new QLineSeries;
        line->setName(quorvane::FromUtf8(data.name));
        for (const circuits::ChartPoint& point : data.points) {
            line->append(point.x, point.y);
        }
        line->setPen(PenOf(data, i));
        const bool onLampAxis = data.role == circuits::SeriesRole::LampVoltage && lamp != nullptr;
        Attach(chart, line, x, onLampAxis ? lamp : y);
    }
    for (const circuits::ChartMarker& marker : comparison.markers) {
        auto* point = new QScatterSeries;
        point->setName(quorvane::FromUtf8(marker.name));
        point->append(marker.at.x, marker.at.y);
        // Circuit 4's one point is the zener diode's; a load line's ends are black.
        QColor colour(marker.model == 0 ? kCurrentColours[1]
                                        : kModelColours[static_cast<std::size_t>(marker.model)]);
        if (marker.kind == circuits::MarkerKind::Intercept) {
            colour = QColor(kModelColours[0]);
        }
        point->setBorderColor(
            marker.kind == circuits::MarkerKind::FormulaPoint ? colour : QColor(Qt::black));
        // A formula's point that is not physical is drawn hollow.
        point->setColor(marker.kind == circuits::MarkerKind::FormulaPoint ? QColor(Qt::white)
                                                                          : colour);
        point->setMarkerSize(marker.inForce                                   ? 15
                             : marker.kind == circuits::MarkerKind::Intercept ? 8
                                                                              : 11);
        point->setMarkerShape(marker.inForce ? QScatterSeries::MarkerShapeRectangle
                                             : QScatterSeries::MarkerShapeCircle);
        Attach(chart, point, x, y);
        // The label beside the point names it; the legend lists the lines.
        for (QLegendMarker* entry : chart->legend()->markers(point)) {
            entry->setVisible(false);
        }
        if (!marker.label.empty()) {
            labels.Add(point, QPointF(marker.at.x, marker.at.y), quorvane::FromUtf8(marker.label));
        }
    }
}
