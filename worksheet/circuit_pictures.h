#pragma once
// The circuits' pictures as a worksheet prints them: the files the main window shows, as the
// circuits' definitions name them, read once per sheet, and where the main window puts the
// material's label over each.

#include <QImage>
#include <QPointF>
#include <QString>
#include <array>

#include "circuits/circuit_problem.h"

namespace quorvane {

class CircuitPictures {
  public:
    // Reads each circuit's picture (d1.jpg to d4.jpg) once from the folder (empty: the working
    // directory); throws FileOpenError naming the first file that cannot be read.
    explicit CircuitPictures(const QString& folder = QString());

    // Circuit 1..5; circuit 5 is drawn as circuit 3.
    const QImage& Of(int circuit) const;

    // The top left corner of the material's label, in the picture's own pixels.
    QPointF DiodeLabelPlace(int circuit) const;
    // The label's font size in the picture's pixels.
    static constexpr double kDiodeLabelPixels = 25;

  private:
    std::array<QImage, circuits::kCircuitCount> pictures_;
};

}  // namespace quorvane
