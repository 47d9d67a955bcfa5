#pragma once
// Lays worksheets out on pages of the chosen paper: every page begins with the header (the
// program's title, the sheet's settings, the page number and, on a student's sheet, the student's
// name); each sheet starts on a new page with the line for name, class and date and the
// instructions; the exercises follow with their pictures, given values and a line for each asked
// quantity; the answer key starts on a page of its own, or in a file of its own.
//
// A sheet is drawn when it is painted and dropped after it, so a class of 500 takes no more memory
// than one student: the exercises come from a SheetSource, asked again for the key.

#include <QPainter>
#include <QRectF>
#include <functional>
#include <vector>

#include "circuits/worksheet.h"

class QPdfWriter;

namespace quorvane {

class CircuitPictures;

// Called after each exercise and each entry of the key with the steps done and the steps in all;
// returning false stops the sheet.
using WorksheetProgress = std::function<bool(int done, int total)>;

// The exercises of sheet i (from 0) of the settings, with their worked solutions when asked.
using SheetSource =
    std::function<std::vector<circuits::WorksheetExercise>(int sheet, bool withSolutions)>;

// The number of steps that WorksheetProgress counts: each exercise of each sheet, and again for
// the key or the key's table.
int WorksheetSteps(const circuits::WorksheetSettings& settings, bool withTable);

class WorksheetPainter {
  public:
    WorksheetPainter(QPdfWriter& writer, const circuits::WorksheetSettings& settings,
                     const CircuitPictures& pictures);

    bool Begin();
    bool End();
    // One student's sheet (or the one sheet without a student), from a new page; false when the
    // step stopped it.
    bool PaintSheet(const circuits::WorksheetStudent* student,
                    const std::vector<circuits::WorksheetExercise>& exercises,
                    const std::function<bool()>& step);
    // The key's heading on a new page.
    void BeginKey();
    // The key's entries of one sheet, headed by the student's name and variant when there is one.
    bool PaintKey(const circuits::WorksheetStudent* student,
                  const std::vector<circuits::WorksheetExercise>& exercises,
                  const std::function<bool()>& step);

  private:
    void newSheetPage(bool restartNumbering);
    void beginPage();
    void ensureRoom(double height);
    void paintHeader();
    void paintNameLine();
    void paintInstructions();
    double exerciseHeight(const circuits::WorksheetExercise& exercise) const;
    void paintExercise(const circuits::WorksheetExercise& exercise);
    void paintPicture(const circuits::WorksheetExercise& exercise, QPointF topLeft);
    void paintKeyEntry(const circuits::WorksheetExercise& exercise);
    void paintWrappedLine(const QString& text, const QFont& font, double left);
    // Draws one line of text with its top at the cursor's height and moves the cursor down.
    void paintLine(const QString& text, const QFont& font, double left, double height);

    QPdfWriter& writer_;
    const circuits::WorksheetSettings& settings_;
    const CircuitPictures& pictures_;
    QPainter painter_;
    QRectF page_;  // the part of the page inside the margins, in points
    double y_ = 0;
    double contentTop_ = 0;  // below the header of the page
    int pageNumber_ = 0;
    bool anyPage_ = false;  // whether the writer's current page has been begun
    const circuits::WorksheetStudent* student_ = nullptr;  // of the pages being painted
};

}  // namespace quorvane
