#include "compare/marker_labels.h"

#include <QAbstractSeries>
#include <QBrush>
#include <QChart>
#include <QFont>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <array>

namespace {

constexpr qreal kGap = 10;  // between a point and its label, and between two labels
// A label this close to its point needs no line back to it.
constexpr qreal kNearEnough = 18;

// A marked point drawn at its largest covers this much around its centre.
constexpr qreal kPointRadius = 9;

// Beside the point: right above, right below, left above, left below.
std::array<QRectF, 4> Places(QPointF anchor, QSizeF size) {
    const qreal right = anchor.x() + kGap;
    const qreal left = anchor.x() - kGap - size.width();
    const qreal above = anchor.y() - size.height() - kGap / 2;
    const qreal below = anchor.y() + kGap / 2;
    return {QRectF(QPointF(right, above), size), QRectF(QPointF(right, below), size),
            QRectF(QPointF(left, above), size), QRectF(QPointF(left, below), size)};
}

QRectF ClampedInto(QRectF rect, const QRectF& plot) {
    rect.moveLeft(
        std::clamp(rect.left(), plot.left(), std::max(plot.left(), plot.right() - rect.width())));
    rect.moveTop(
        std::clamp(rect.top(), plot.top(), std::max(plot.top(), plot.bottom() - rect.height())));
    return rect;
}

bool CoversAny(const QRectF& rect, const std::vector<QRectF>& others) {
    return std::any_of(others.begin(), others.end(),
                       [&](const QRectF& other) { return rect.intersects(other); });
}

QPointF NearestPoint(const QRectF& rect, QPointF point) {
    return {std::clamp(point.x(), rect.left(), rect.right()),
            std::clamp(point.y(), rect.top(), rect.bottom())};
}

}  // namespace

MarkerLabels::MarkerLabels(QChart* chart) : QObject(chart), chart_(chart) {
    connect(chart_, &QChart::plotAreaChanged, this, &MarkerLabels::Place);
}

void MarkerLabels::Add(QAbstractSeries* series, QPointF at, const QString& text) {
    auto* line = new QGraphicsLineItem(chart_);
    line->setPen(QPen(QColor(96, 96, 96), 1));
    auto* label = new QGraphicsSimpleTextItem(text, chart_);
    QFont font = chart_->font();
    font.setBold(true);
    label->setFont(font);
    label->setBrush(QBrush(Qt::black));
    auto* background = new QGraphicsRectItem(chart_);
    background->setPen(Qt::NoPen);
    background->setBrush(QColor(255, 255, 255, 210));
    // Above the series and the legend's markers.
    line->setZValue(10);
    background->setZValue(11);
    label->setZValue(12);
    labels_.push_back({series, at, label, background, line});
    Place();
}

void MarkerLabels::Clear() {
    for (const Label& label : labels_) {
        delete label.text;
        delete label.background;
        delete label.line;
    }
    labels_.clear();
}

// Top to bottom by their points, each label takes the first place beside its point that stays
// in the plot area and covers no point and no label placed before; where there is none, it moves
// down past the labels that it would cover.
void MarkerLabels::Place() {
    const QRectF plot = chart_->plotArea();
    std::vector<QPointF> anchors;
    std::vector<QRectF> obstacles;
    for (const Label& label : labels_) {
        const QPointF anchor = chart_->mapToPosition(label.at, label.series);
        anchors.push_back(anchor);
        obstacles.emplace_back(anchor - QPointF(kPointRadius, kPointRadius),
                               QSizeF(2 * kPointRadius, 2 * kPointRadius));
    }
    std::vector<std::size_t> order(labels_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return anchors[a].y() < anchors[b].y(); });
    for (std::size_t i : order) {
        const Label& label = labels_[i];
        const auto places = Places(anchors[i], label.text->boundingRect().size());
        const auto free = std::find_if(places.begin(), places.end(), [&](const QRectF& place) {
            return plot.contains(place) && !CoversAny(place, obstacles);
        });
        QRectF rect = ClampedInto(free != places.end() ? *free : places.front(), plot);
        while (free == places.end() && CoversAny(rect.adjusted(0, 0, 0, kGap / 2), obstacles)) {
            const auto covered = std::find_if(
                obstacles.begin(), obstacles.end(),
                [&](const QRectF& o) { return rect.adjusted(0, 0, 0, kGap / 2).intersects(o); });
            rect.moveTop(covered->bottom() + kGap / 2);
        }
        obstacles.push_back(rect);
        label.text->setPos(rect.topLeft());
        label.background->setRect(rect.adjusted(-2, 0, 2, 0));
        const QPointF end = NearestPoint(rect, anchors[i]);
        label.line->setLine(QLineF(anchors[i], end));
        label.line->setVisible(QLineF(anchors[i], end).length() > kNearEnough);
    }
}
