/*
 * Lays out worksheet pages and answer keys on a PDF writer, moving a cursor, y_, down the page as
 * it paints. Begin() comes first and End() last; between them come PaintSheet() for each sheet
 * and, for a key, BeginKey() followed by PaintKey() for each sheet's answers. Blocks that should
 * stay together ask ensureRoom() for their height first, which may start a page, paint its header
 * and put the cursor back below it. After each exercise the step function says whether to go on,
 * and a false answer is passed back to the caller at once.
 */
#include "worksheet/worksheet_painter.h"

#include <QPdfWriter>
#include <algorithm>

#include "shell/utf8.h"
#include "worksheet/circuit_pictures.h"

namespace quorvane {

namespace {

using circuits::WorksheetExercise;
using circuits::WorksheetLine;
using circuits::WorksheetStudent;

// Sizes in points (the writer works at 72 dots per inch).
constexpr double kPictureScale = 0.5;  // points per pixel of a circuit picture
// Both header heights leave 12 points below the header's rule, which paintHeader() draws at 34, or
// at 50 when there is a name: 46 - 34 and 62 - 50. Move the rule and these together.
constexpr double kHeaderHeight = 46;
constexpr double kStudentHeaderHeight = 62;  // with the student's name on a line of its own
constexpr double kExerciseGap = 22;
constexpr double kHeadingHeight = 20;
constexpr double kGivenLineHeight = 15;
constexpr double kAskedLineHeight = 22;
constexpr double kKeyLineHeight = 14;
constexpr double kNameLineHeight = 30;
constexpr double kBoxPadding = 6;
constexpr double kTextColumn = 250;      // left edge of the values beside the picture
constexpr double kAnswerLineFrom = 160;  // from the text column: where the answer is written
// Measured from the page's left edge, the answer line runs from 250 + 160 = 410 to 250 + 250 =
// 500, and the unit follows 4 points later.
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

// The number is filled in before the title is appended, so a "%1" inside a title is left as it is.
QString ExerciseHeading(const WorksheetExercise& exercise) {
    return QStringLiteral("Exercise %1: ").arg(exercise.number) + FromUtf8(exercise.title);
}

QString StudentHeading(const WorksheetStudent& student) {
    return FromUtf8(student.name) + QStringLiteral(", variant %1").arg(student.variant);
}

}  // namespace

// One step is one exercise in one pass. 25 sheets of 4 exercises make 100 steps, and 200 with a
// key, a table or both, since the table takes steps only when there is no key. This must agree
// with the calls of the step function, or the progress would end short of the total or run past
// it.
int WorksheetSteps(const circuits::WorksheetSettings& settings, bool withTable) {
    const int perPass = settings.SheetCount() * settings.count;
    return settings.HasKey() || withTable ? 2 * perPass : perPass;
}

WorksheetPainter::WorksheetPainter(QPdfWriter& writer, const circuits::WorksheetSettings& settings,
                                   const CircuitPictures& pictures)
    : writer_(writer), settings_(settings), pictures_(pictures) {}

bool WorksheetPainter::Begin() {
    if (!painter_.begin(&writer_)) {
        return false;
    }
    // The painter's origin is the corner inside the margins, so the page starts at (0, 0) and only
    // the size of the printable area is taken.
    page_ = QRectF(QPointF(0, 0), writer_.pageLayout().paintRect(QPageLayout::Point).size());
    return true;
}

bool WorksheetPainter::End() {
    return painter_.end();
}

bool WorksheetPainter::PaintSheet(const WorksheetStudent* student,
                                  const std::vector<WorksheetExercise>& exercises,
                                  const std::function<bool()>& step) {
    // Set before the page is started, because the header reads it, as do the headers of later
    // pages of this sheet. Null means a sheet without a student and gives the lower header.
    student_ = student;
    newSheetPage(true);
    paintNameLine();
    paintInstructions();
    for (const WorksheetExercise& exercise : exercises) {
        paintExercise(exercise);
        if (!step()) {
            return false;
        }
    }
    return true;
}

void WorksheetPainter::BeginKey() {
    // The key's pages belong to no single student, so their header has no name; PaintKey() prints
    // the names as headings instead.
    student_ = nullptr;
    // A single sheet and its key are one handout, numbered through; a class's key is one of its
    // own.
    newSheetPage(!settings_.students.empty());
    paintLine(QStringLiteral("Answer key"), SheetFont(14, true), 0, 26);
}

bool WorksheetPainter::PaintKey(const WorksheetStudent* student,
                                const std::vector<WorksheetExercise>& exercises,
                                const std::function<bool()>& step) {
    if (student != nullptr) {
        // The student's heading is not left alone at the foot of a page.
        ensureRoom(kHeadingHeight + 2 * kHeadingHeight + 4 * kKeyLineHeight);
        // The 116 points just asked for hold the 26 that this heading takes and the 90 that
        // paintKeyEntry() wants for a first exercise with five answers (20 + 5 * 14).
        y_ += 4;
        paintLine(StudentHeading(*student), SheetFont(12, true), 0, kHeadingHeight + 2);
    }
    for (const WorksheetExercise& exercise : exercises) {
        paintKeyEntry(exercise);
        if (!step()) {
            return false;
        }
    }
    return true;
}

void WorksheetPainter::newSheetPage(bool restartNumbering) {
    // Beginning to paint has opened the first page already; a new page here would leave a blank
    // one in front.
    if (anyPage_) {
        writer_.newPage();
    }
    anyPage_ = true;
    if (restartNumbering) {
        // beginPage() adds one before the header is painted, so the numbering restarts at 1.
        pageNumber_ = 0;
    }
    beginPage();
}

void WorksheetPainter::beginPage() {
    ++pageNumber_;
    paintHeader();
}

// Starts a new page if the block would pass the bottom edge: on A4, about 757 points high, a block
// of 80 at y_ = 700 moves on. A block higher than a page is painted from the top of one, as the
// second condition keeps a page with nothing below its header from being left empty. A break
// changes y_, the font and the pen, so callers must read or set these afterwards.
void WorksheetPainter::ensureRoom(double height) {
    if (y_ + height > page_.bottom() && y_ > contentTop_) {
        writer_.newPage();
        beginPage();
    }
}

void WorksheetPainter::paintHeader() {
    const QFont title = SheetFont(11, true);
    const QFont small = SheetFont(9);
    painter_.setPen(Qt::black);
    painter_.setFont(title);
    painter_.drawText(QRectF(0, 0, page_.width(), 16), Qt::AlignLeft | Qt::AlignTop,
                      QStringLiteral("Electronics: Simple diode circuits."));
    painter_.setFont(small);
    painter_.drawText(QRectF(0, 0, page_.width(), 16), Qt::AlignRight | Qt::AlignTop,
                      QStringLiteral("Page %1").arg(pageNumber_));
    painter_.drawText(QRectF(0, 17, page_.width(), 14), Qt::AlignLeft | Qt::AlignTop,
                      FromUtf8(circuits::SettingsSummary(settings_, student_)));
    double rule = 34;
    // ensureRoom() compares the cursor with this to tell whether the page has content yet, so it
    // has to follow the header actually painted.
    contentTop_ = kHeaderHeight;
    if (student_ != nullptr) {
        painter_.setFont(SheetFont(11, true));
        painter_.drawText(QRectF(0, 32, page_.width(), 16), Qt::AlignLeft | Qt::AlignTop,
                          FromUtf8(student_->name));
        rule = 50;
        contentTop_ = kStudentHeaderHeight;
    }
    painter_.setPen(QPen(Qt::black, 0.5));
    painter_.drawLine(QPointF(0, rule), QPointF(page_.width(), rule));
    painter_.setPen(Qt::black);
    y_ = contentTop_;
}

// "Name ______  Class ______  Date ______", the three blanks sharing the width.
void WorksheetPainter::paintNameLine() {
    const QFont font = SheetFont(10, true);
    painter_.setFont(font);
    const QFontMetricsF metrics(font);
    const double width = page_.width() / 3;
    const double baseline = y_ + 14;
    int column = 0;
    for (const QString& caption :
         {QStringLiteral("Name:"), QStringLiteral("Class:"), QStringLiteral("Date:")}) {
        const double left = column * width;
        painter_.setPen(Qt::black);
        painter_.drawText(QPointF(left, baseline), caption);
        painter_.setPen(QPen(Qt::black, 0.5));
        // Each blank stops 12 points before the next column. On A4 a column is about 170 points
        // wide, so the first line ends near 158.
        painter_.drawLine(QPointF(left + metrics.horizontalAdvance(caption) + 4, baseline + 2),
                          QPointF(left + width - 12, baseline + 2));
        ++column;
    }
    painter_.setPen(Qt::black);
    y_ += kNameLineHeight;
}

void WorksheetPainter::paintInstructions() {
    const QFont heading = SheetFont(10, true);
    const QFont plain = SheetFont(9);
    const double inner = page_.width() - 2 * kBoxPadding;
    std::vector<std::pair<QString, double>> lines;
    // The frame is drawn before the text, so its height is added up first: 27 points for the
    // padding and the heading, then each text's wrapped height plus 2. Two texts of 11 and 22
    // points give 27 + 13 + 24 = 64.
    double height = kBoxPadding + kGivenLineHeight + kBoxPadding;
    painter_.setFont(plain);
    for (const std::string& text : circuits::WorksheetInstructions(settings_)) {
        const QString line = FromUtf8(text);
        // Measured with the same font, width and wrapping as the drawing below, so that the lines
        // break at the same places and the text fits the frame.
        const double needed = painter_
                                  .boundingRect(QRectF(0, 0, inner, page_.height()),
                                                Qt::AlignLeft | Qt::TextWordWrap, line)
                                  .height();
        lines.emplace_back(line, needed);
        height += needed + 2;
    }
    const double top = y_;
    painter_.setPen(QPen(Qt::black, 0.5));
    painter_.drawRect(QRectF(0, top, page_.width(), height));
    y_ += kBoxPadding;
    paintLine(QStringLiteral("Instructions"), heading, kBoxPadding, kGivenLineHeight);
    painter_.setFont(plain);
    for (const auto& [line, needed] : lines) {
        painter_.drawText(QRectF(kBoxPadding, y_, inner, needed),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line);
        y_ += needed + 2;
    }
    // Counted from the frame's top, as the text ends one padding above its lower edge.
    y_ = top + height + kExerciseGap;
}

double WorksheetPainter::exerciseHeight(const WorksheetExercise& exercise) const {
    const double picture = pictures_.Of(exercise.circuit).height() * kPictureScale;
    // The two extra lines are the "Given" and "Find" headings. With 3 given and 2 asked values
    // this is 30 + 45 + 44 = 119 points; beside a picture 300 pixels high, which takes 150, the
    // exercise needs 20 + 150 + 22 = 192. These terms must match what paintExercise() paints.
    const double values = 2 * kGivenLineHeight +
                          static_cast<double>(exercise.given.size()) * kGivenLineHeight +
                          static_cast<double>(exercise.asked.size()) * kAskedLineHeight;
    const double natural = kHeadingHeight + std::max(picture, values) + kExerciseGap;
    // Room for working: two exercises share a page below the largest header.
    return settings_.workingSpace ? std::max(natural, (page_.height() - kStudentHeaderHeight) / 2)
                                  : natural;
}

void WorksheetPainter::paintExercise(const WorksheetExercise& exercise) {
    ensureRoom(exerciseHeight(exercise));
    // Read only after room has been made, since a page break moves the cursor.
    const double top = y_;
    paintLine(ExerciseHeading(exercise), SheetFont(11, true), 0, kHeadingHeight);
    // The picture does not move the cursor, so the values start level with its top edge.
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
        // Painted last because it moves the cursor on; the answer line and the unit above are
        // placed from the same y_.
        paintLine(FromUtf8(line.caption) + QStringLiteral(" ="), plain, kTextColumn,
                  kAskedLineHeight);
    }
    // The text may end above the foot of the picture, so the cursor is set from the full height,
    // which includes the gap and any working space.
    y_ = top + exerciseHeight(exercise);
}

void WorksheetPainter::paintPicture(const WorksheetExercise& exercise, QPointF topLeft) {
    const QImage& picture = pictures_.Of(exercise.circuit);
    painter_.drawImage(QRectF(topLeft, QSizeF(picture.size()) * kPictureScale), picture);
    if (exercise.diode.empty()) {
        return;
    }
    QFont label = SheetFont(1);
    label.setPointSizeF(CircuitPictures::kDiodeLabelPixels * kPictureScale);
    painter_.setFont(label);
    // The label's place is in pixels of the picture and shrinks with it: a place at (120, 40) lies
    // 60 points right of and 20 below the picture's corner. The font size is scaled in the same
    // way.
    const QPointF place = topLeft + pictures_.DiodeLabelPlace(exercise.circuit) * kPictureScale;
    painter_.drawText(QRectF(place, QSizeF(40, 20)), Qt::AlignLeft | Qt::AlignTop,
                      FromUtf8(exercise.diode));
}

void WorksheetPainter::paintKeyEntry(const WorksheetExercise& exercise) {
    // Keeps the heading and its answers on one page: three answers ask for 20 + 3 * 14 = 62
    // points. The worked solution is left out, so a long one can run on to further pages.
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
        const QFont font = SheetFont(9);
        for (const std::string& text : exercise.solution) {
            paintWrappedLine(FromUtf8(text), font, 12);
        }
    }
    y_ += 10;
}

void WorksheetPainter::paintWrappedLine(const QString& text, const QFont& font, double left) {
    painter_.setFont(font);
    // Only the height of the measured text is used, so this room can start at the top of the page
    // wherever the cursor is.
    const QRectF room(left, 0, page_.width() - left, page_.height());
    const QRectF needed = painter_.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, text);
    ensureRoom(needed.height());
    // Set again because a page break in ensureRoom() leaves the header's font behind.
    painter_.setFont(font);
    painter_.drawText(QRectF(left, y_, room.width(), needed.height()),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    y_ += needed.height() + 1;
}

// Moves the cursor by the height given, whatever the text itself needs, and does not look for a
// page break: room must have been made before the call.
void WorksheetPainter::paintLine(const QString& text, const QFont& font, double left,
                                 double height) {
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(QRectF(left, y_, page_.width() - left, height), Qt::AlignLeft | Qt::AlignTop,
                      text);
    y_ += height;
}

}  // namespace quorvane
