#pragma once
// The labels of the chart's marked points. Qt's own point labels sit centred above each point and
// cover one another where two operating points lie close together; these stand beside their
// point, are pushed apart until none covers another or a marked point, and a label pushed away
// from its point keeps a thin line back to it. They are placed again whenever the plot area
// changes.

#include <QObject>
#include <QPointF>
#include <QString>
#include <vector>

class QAbstractSeries;
class QChart;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

class MarkerLabels : public QObject {
    Q_OBJECT

  public:
    explicit MarkerLabels(QChart* chart);

    // at: the point in the series' axis values.
    void Add(QAbstractSeries* series, QPointF at, const QString& text);
    void Clear();
    void Place();

  private:
    struct Label {
        QAbstractSeries* series;
        QPointF at;
        QGraphicsSimpleTextItem* text;
        QGraphicsRectItem* background;  // keeps the text readable where it crosses a line
        QGraphicsLineItem* line;
    };

    QChart* chart_;
    std::vector<Label> labels_;
};
