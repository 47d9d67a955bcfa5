#pragma once
// The marks of an answer: after "Answer", a small tick or cross beside the unit of each box the
// check compared, named after the box ("imMarkVD") and spoken as "VD right", "ID wrong" or, for a
// value right because it follows from the student's own earlier value, "IT1 follows from your R".
//
// The marks stand on a layer of their own over the client area, not among the designed controls:
// they move none of them, cover none, and take no click or focus. The layer follows the client
// area when the menu bar changes its height.

#include <QWidget>
#include <span>
#include <vector>

#include "circuits/marks.h"

class QLabel;
class QMainWindow;

class AnswerMarks : public QWidget {
  public:
    explicit AnswerMarks(QMainWindow* window);

    // Shows one mark per answer beside the unit of its box, as the box stands now; hides the rest.
    void Show(std::span<const circuits::ValueMark> marks);
    void Clear();

    // Size of a mark and its distance from the end of its unit label.
    static constexpr int kMarkSize = 12;
    static constexpr int kGap = 2;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void followClientArea();
    QLabel* markFor(const circuits::SheetEntry& entry) const;
    QRect placeBeside(const circuits::SheetEntry& entry) const;

    // The main window's client area, over which the layer lies.
    QWidget* client_;
    std::vector<QLabel*> marks_;
};
