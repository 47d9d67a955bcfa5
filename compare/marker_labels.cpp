#include "marker_labels.h"

#include <QAbstractSeries>
#include <QBrush>
#include <QChart>
#include <QFont>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <QRectF>
#include <algorithm>

namespace {

constexpr qreal kGap = 8;  // between a point and its label, and between two labels
// A label this close to its point needs no line back to it.
constexpr qreal kNearEnough = 18;

// Beside the point and a little above it, on the right unless the plot area ends there.
QRectF PreferredPlace(QPointF anchor, QSizeF size, const QRectF& plot) {
    qreal left = anchor.x() + kGap;
    if (left + size.width() > plot.right()) {
        left = anchor.x() - kGap - size.width();
    }
    left = std::clamp(left, plot.left(), std::max(plot.left(), plot.right() - size.width()));
    const qreal top = std::clamp(anchor.y() - size.height() - kGap / 2, plot.top(),
                                 std::max(plot.top(), plot.bottom() - size.height()));
    return {QPointF(left, top), size};
}

QPointF NearestPoint(const QRectF& rect, QPointF point) {
    return {std::clamp(point.x(), rect.left(), rect.right()),
            std::clamp(point.y(), rect.top(), rect.bottom())};
}

}  // namespace

MarkerLabels::MarkerLabels(QChart* chart) : QObject(chart), chart_(chart) {
    connect(chart_, &QChart::plotAreaChanged, this, &MarkerLabels::place);
}

void MarkerLabels::add(QAbstractSeries* series, QPointF at, const QString& text) {
    auto* line = new QGraphicsLineItem(chart_);
    line->setPen(QPen(QColor(96, 96, 96), 1));
    auto* label = new QGraphicsSimpleTextItem(text, chart_);
    QFont font = chart_->font();
    font.setBold(true);
    label->setFont(font);
    label->setBrush(QBrush(Qt::black));
    // Above the series and the legend's markers.
    line->setZValue(10);
    label->setZValue(11);
    labels_.push_back({series, at, label, line});
    place();
}

void MarkerLabels::clear() {
    for (const Label& label : labels_) {
        delete label.text;
        delete label.line;
    }
    labels_.clear();
}

// Top to bottom by their points, each label moves down past every label already placed that it
// would cover.
void MarkerLabels::place() {
    const QRectF plot = chart_->plotArea();
    std::vector<std::size_t> order(labels_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::vector<QPointF> anchors;
    for (const Label& label : labels_) {
        anchors.push_back(chart_->mapToPosition(label.at, label.series));
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return anchors[a].y() < anchors[b].y(); });
    std::vector<QRectF> placed;
    for (std::size_t i : order) {
        const Label& label = labels_[i];
        QRectF rect = PreferredPlace(anchors[i], label.text->boundingRect().size(), plot);
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRectF& other : placed) {
                if (rect.adjusted(0, 0, 0, kGap / 2).intersects(other)) {
                    rect.moveTop(other.bottom() + kGap / 2);
                    moved = true;
                }
            }
        }
        placed.push_back(rect);
        label.text->setPos(rect.topLeft());
        const QPointF end = NearestPoint(rect, anchors[i]);
        label.line->setLine(QLineF(anchors[i], end));
        label.line->setVisible(QLineF(anchors[i], end).length() > kNearEnough);
    }
}

QStringList MarkerLabels::texts() const {
    QStringList texts;
    for (const Label& label : labels_) {
        texts << label.text->text();
    }
    return texts;
}
