#pragma once
// Lays a worksheet out on A4 pages: every page begins with the header (the program's title, the
// sheet's settings and the page number); the exercises follow with their pictures, given values
// and a line for each asked quantity; the answer key starts on a page of its own.

#include <QPainter>
#include <QRectF>
#include <functional>

#include "circuits/worksheet.h"

class QPdfWriter;

namespace quorvane {

class CircuitPictures;

// Called after each exercise and each entry of the key with the steps done and the steps in all;
// returning false stops the sheet.
using WorksheetProgress = std::function<bool(int done, int total)>;

// The number of steps of a sheet that WorksheetProgress counts.
int WorksheetSteps(const circuits::Worksheet& sheet);

class WorksheetPainter {
  public:
    WorksheetPainter(QPdfWriter& writer, const circuits::Worksheet& sheet,
                     const CircuitPictures& pictures);

    enum class Result { Painted, Stopped, Failed };
    // Paints the whole sheet; Stopped when the progress stopped it, Failed when the writer could
    // not be painted on.
    Result paint(const WorksheetProgress& progress);

  private:
    using PaintExercise = void (WorksheetPainter::*)(const circuits::WorksheetExercise&);
    // Paints every exercise with one routine, one step each; false when the progress stopped it.
    bool paintEach(PaintExercise paintOne, const std::function<bool()>& step);
    void beginPage();
    void ensureRoom(double height);
    void paintHeader();
    double exerciseHeight(const circuits::WorksheetExercise& exercise) const;
    void paintExercise(const circuits::WorksheetExercise& exercise);
    void paintPicture(const circuits::WorksheetExercise& exercise, QPointF topLeft);
    void paintKeyHeading();
    void paintKeyEntry(const circuits::WorksheetExercise& exercise);
    void paintWrappedLine(const QString& text);
    // Draws one line of text with its top at the cursor's height and moves the cursor down.
    void paintLine(const QString& text, const QFont& font, double left, double height);

    QPdfWriter& writer_;
    const circuits::Worksheet& sheet_;
    const CircuitPictures& pictures_;
    QPainter painter_;
    QRectF page_;  // the part of the page inside the margins, in points
    double y_ = 0;
    int pageNumber_ = 0;
};

}  // namespace quorvane
