#include "diodes/answer_marks.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <set>
#include <string>

#include "circuits/marks.h"
#include "circuits/result_sheet.h"
#include "shell/designed_controls.h"
#include "shell/utf8.h"

namespace {

// The boxes any circuit compares, each once: the marks there are.
std::set<std::string> MarkNames() {
    std::set<std::string> names;
    for (int circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
        for (const circuits::SheetEntry& entry : circuits::ResultSheet(circuit)) {
            names.insert(circuits::MarkControlName(entry));
        }
    }
    return names;
}

// A tick in green, a tick in blue for a value that follows from the student's own earlier value,
// or a cross in red, drawn for the screen's density; a picture file would be one more thing that
// can be missing.
QPixmap MarkPicture(const circuits::ValueMark& mark) {
    constexpr qreal size = AnswerMarks::kMarkSize;
    const qreal ratio = qGuiApp->devicePixelRatio();
    QPixmap picture(QSize(AnswerMarks::kMarkSize, AnswerMarks::kMarkSize) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = !mark.right                ? QColor(210, 0, 0)
                          : mark.followsFrom.empty() ? QColor(0, 140, 0)
                                                     : QColor(0, 90, 200);
    painter.setPen(QPen(colour, size / 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (mark.right) {
        const QPointF tick[] = {
            {size * 0.15, size * 0.55}, {size * 0.4, size * 0.8}, {size * 0.85, size * 0.2}};
        painter.drawPolyline(tick, 3);
    } else {
        painter.drawLine(QPointF(size * 0.2, size * 0.2), QPointF(size * 0.8, size * 0.8));
        painter.drawLine(QPointF(size * 0.8, size * 0.2), QPointF(size * 0.2, size * 0.8));
    }
    return picture;
}

}  // namespace

AnswerMarks::AnswerMarks(QMainWindow* window) : QWidget(window), client_(window->centralWidget()) {
    setObjectName(QStringLiteral("pnMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    for (const std::string& name : MarkNames()) {
        auto* mark =
            quorvane::CreateControl<QLabel>(this, name.c_str(), QRect(0, 0, kMarkSize, kMarkSize));
        mark->hide();
        marks_.push_back(mark);
    }
    client_->installEventFilter(this);
    followClientArea();
    raise();
}

void AnswerMarks::followClientArea() {
    setGeometry(client_->geometry());
}

// The client area is kept from the start: while the main window is being destroyed, its events
// still come, and the window can no longer be asked for it.
bool AnswerMarks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        followClientArea();
    }
    return QWidget::eventFilter(watched, event);
}

QLabel* AnswerMarks::markFor(const circuits::SheetEntry& entry) const {
    return findChild<QLabel*>(quorvane::FromUtf8(circuits::MarkControlName(entry)));
}

// Just after the unit label's text, centred on the box's row. In the right column the client area
// ends a few pixels after "mA": there the mark stands right under the unit, in the space between
// two rows that no control takes.
QRect AnswerMarks::placeBeside(const circuits::SheetEntry& entry) const {
    const QWidget* client = client_;
    const auto* box = client->findChild<QLineEdit*>(quorvane::FromUtf8(entry.box));
    const auto* unit =
        client->findChild<QLabel*>(QStringLiteral("laU") + quorvane::FromUtf8(entry.box.substr(2)));
    if (box == nullptr || unit == nullptr) {
        return {};
    }
    const QRect beside(unit->geometry().right() + 1 + kGap,
                       box->y() + (box->height() - kMarkSize) / 2, kMarkSize, kMarkSize);
    if (client->rect().contains(beside)) {
        return beside;
    }
    return {unit->x(), unit->geometry().bottom() + 1, kMarkSize, kMarkSize};
}

void AnswerMarks::Show(std::span<const circuits::ValueMark> marks) {
    Clear();
    followClientArea();
    for (const circuits::ValueMark& mark : marks) {
        QLabel* label = markFor(mark.entry);
        const QRect place = placeBeside(mark.entry);
        if (label == nullptr || place.isNull()) {
            continue;
        }
        label->setGeometry(place);
        label->setPixmap(MarkPicture(mark));
        label->setAccessibleName(quorvane::FromUtf8(circuits::MarkAccessibleName(mark)));
        label->show();
    }
}

void AnswerMarks::Clear() {
    for (QLabel* mark : marks_) {
        mark->hide();
        mark->clear();
        mark->setAccessibleName(QString());
    }
}
