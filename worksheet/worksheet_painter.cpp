#include "worksheet/worksheet_painter.h"

#include <QPdfWriter>

#include "shell/utf8.h"
#include "worksheet/circuit_pictures.h"

namespace quorvane {

namespace {

using circuits::WorksheetExercise;
using circuits::WorksheetLine;

// Sizes in points (the writer works at 72 dots per inch).
constexpr double kPictureScale = 0.5;  // points per pixel of a circuit picture
constexpr double kHeaderHeight = 46;
constexpr double kExerciseGap = 22;
constexpr double kHeadingHeight = 20;
constexpr double kGivenLineHeight = 15;
constexpr double kAskedLineHeight = 22;
constexpr double kKeyLineHeight = 14;
constexpr double kTextColumn = 250;      // left edge of the values beside the picture
constexpr double kAnswerLineFrom = 160;  // from the text column: where the answer is written
constexpr double kAnswerLineTo = 250;

QFont SheetFont(double points, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    // Without ligatures, so that a reader copying the text, or pdftotext, gets "fi" and not "ﬁ".
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QString ValueLine(const WorksheetLine& line) {
    return FromUtf8(line.caption) + QStringLiteral(" = ") + FromUtf8(line.value) + u' ' +
           FromUtf8(line.unit);
}

QString ExerciseHeading(const WorksheetExercise& exercise) {
    return QStringLiteral("Exercise %1: ").arg(exercise.number) + FromUtf8(exercise.title);
}

}  // namespace

int WorksheetSteps(const circuits::Worksheet& sheet) {
    const int count = static_cast<int>(sheet.exercises.size());
    return sheet.settings.HasKey() ? 2 * count : count;
}

WorksheetPainter::WorksheetPainter(QPdfWriter& writer, const circuits::Worksheet& sheet,
                                   const CircuitPictures& pictures)
    : writer_(writer), sheet_(sheet), pictures_(pictures) {}

WorksheetPainter::Result WorksheetPainter::paint(const WorksheetProgress& progress) {
    if (!painter_.begin(&writer_)) {
        return Result::Failed;
    }
    page_ = QRectF(QPointF(0, 0), writer_.pageLayout().paintRect(QPageLayout::Point).size());
    const int total = WorksheetSteps(sheet_);
    int done = 0;
    const auto step = [&] { return !progress || progress(++done, total); };

    beginPage();
    bool going = paintEach(&WorksheetPainter::paintExercise, step);
    if (going && sheet_.settings.HasKey()) {
        writer_.newPage();
        beginPage();
        paintKeyHeading();
        going = paintEach(&WorksheetPainter::paintKeyEntry, step);
    }
    if (!going) {
        painter_.end();
        return Result::Stopped;
    }
    return painter_.end() ? Result::Painted : Result::Failed;
}

bool WorksheetPainter::paintEach(PaintExercise paintOne, const std::function<bool()>& step) {
    for (const WorksheetExercise& exercise : sheet_.exercises) {
        (this->*paintOne)(exercise);
        if (!step()) {
            return false;
        }
    }
    return true;
}

void WorksheetPainter::beginPage() {
    ++pageNumber_;
    y_ = 0;
    paintHeader();
}

void WorksheetPainter::ensureRoom(double height) {
    if (y_ + height > page_.bottom() && y_ > kHeaderHeight) {
        writer_.newPage();
        beginPage();
    }
}

void WorksheetPainter::paintHeader() {
    const QFont title = SheetFont(11, true);
    const QFont small = SheetFont(9);
    painter_.setFont(title);
    painter_.drawText(QRectF(0, 0, page_.width(), 16), Qt::AlignLeft | Qt::AlignTop,
                      QStringLiteral("Electronics: Simple diode circuits."));
    painter_.setFont(small);
    painter_.drawText(QRectF(0, 0, page_.width(), 16), Qt::AlignRight | Qt::AlignTop,
                      QStringLiteral("Page %1").arg(pageNumber_));
    painter_.drawText(QRectF(0, 17, page_.width(), 14), Qt::AlignLeft | Qt::AlignTop,
                      FromUtf8(circuits::SettingsSummary(sheet_.settings)));
    painter_.setPen(QPen(Qt::black, 0.5));
    painter_.drawLine(QPointF(0, 34), QPointF(page_.width(), 34));
    y_ = kHeaderHeight;
}

double WorksheetPainter::exerciseHeight(const WorksheetExercise& exercise) const {
    const double picture = pictures_.of(exercise.circuit).height() * kPictureScale;
    const double values = 2 * kGivenLineHeight +
                          static_cast<double>(exercise.given.size()) * kGivenLineHeight +
                          static_cast<double>(exercise.asked.size()) * kAskedLineHeight;
    return kHeadingHeight + std::max(picture, values) + kExerciseGap;
}

void WorksheetPainter::paintExercise(const WorksheetExercise& exercise) {
    ensureRoom(exerciseHeight(exercise));
    const double top = y_;
    paintLine(ExerciseHeading(exercise), SheetFont(11, true), 0, kHeadingHeight);
    paintPicture(exercise, QPointF(0, y_));

    const QFont bold = SheetFont(10, true);
    const QFont plain = SheetFont(10);
    paintLine(QStringLiteral("Given"), bold, kTextColumn, kGivenLineHeight);
    for (const WorksheetLine& line : exercise.given) {
        paintLine(ValueLine(line), plain, kTextColumn, kGivenLineHeight);
    }
    paintLine(QStringLiteral("Find"), bold, kTextColumn, kGivenLineHeight);
    painter_.setPen(QPen(Qt::black, 0.5));
    for (const WorksheetLine& line : exercise.asked) {
        const double baseline = y_ + 13;
        painter_.drawLine(QPointF(kTextColumn + kAnswerLineFrom, baseline),
                          QPointF(kTextColumn + kAnswerLineTo, baseline));
        painter_.setFont(plain);
        painter_.drawText(QRectF(kTextColumn + kAnswerLineTo + 4, y_, 40, kAskedLineHeight),
                          Qt::AlignLeft | Qt::AlignTop, FromUtf8(line.unit));
        paintLine(FromUtf8(line.caption) + QStringLiteral(" ="), plain, kTextColumn,
                  kAskedLineHeight);
    }
    y_ = top + exerciseHeight(exercise);
}

void WorksheetPainter::paintPicture(const WorksheetExercise& exercise, QPointF topLeft) {
    const QImage& picture = pictures_.of(exercise.circuit);
    painter_.drawImage(QRectF(topLeft, QSizeF(picture.size()) * kPictureScale), picture);
    if (exercise.diode.empty()) {
        return;
    }
    QFont label = SheetFont(1);
    label.setPointSizeF(CircuitPictures::kDiodeLabelPixels * kPictureScale);
    painter_.setFont(label);
    const QPointF place =
        topLeft + CircuitPictures::diodeLabelPlace(exercise.circuit) * kPictureScale;
    painter_.drawText(QRectF(place, QSizeF(40, 20)), Qt::AlignLeft | Qt::AlignTop,
                      FromUtf8(exercise.diode));
}

void WorksheetPainter::paintKeyHeading() {
    paintLine(QStringLiteral("Answer key"), SheetFont(14, true), 0, 26);
}

void WorksheetPainter::paintKeyEntry(const WorksheetExercise& exercise) {
    ensureRoom(kHeadingHeight + static_cast<double>(exercise.asked.size()) * kKeyLineHeight);
    paintLine(ExerciseHeading(exercise), SheetFont(10, true), 0, kHeadingHeight - 4);
    for (const WorksheetLine& line : exercise.asked) {
        paintLine(ValueLine(line), SheetFont(10), 12, kKeyLineHeight);
    }
    if (!exercise.solution.empty()) {
        y_ += 4;
        // The heading is not left alone at the foot of a page.
        ensureRoom(3 * kKeyLineHeight);
        paintLine(QStringLiteral("Worked solution"), SheetFont(9, false, true), 12, kKeyLineHeight);
        for (const std::string& text : exercise.solution) {
            paintWrappedLine(FromUtf8(text));
        }
    }
    y_ += 10;
}

void WorksheetPainter::paintWrappedLine(const QString& text) {
    const QFont font = SheetFont(9);
    painter_.setFont(font);
    const QRectF room(12, 0, page_.width() - 12, page_.height());
    const QRectF needed = painter_.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, text);
    ensureRoom(needed.height());
    painter_.setFont(font);
    painter_.drawText(QRectF(12, y_, room.width(), needed.height()),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    y_ += needed.height() + 1;
}

void WorksheetPainter::paintLine(const QString& text, const QFont& font, double left,
                                 double height) {
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(QRectF(left, y_, page_.width() - left, height), Qt::AlignLeft | Qt::AlignTop,
                      text);
    y_ += height;
}

}  // namespace quorvane
