#pragma once
// Writes a worksheet as a PDF file in one step: the file appears complete or not at all. A failed
// or cancelled write leaves no partial file behind and an existing file as it was.

#include <QString>

#include "circuits/worksheet.h"
#include "worksheet/worksheet_painter.h"

namespace quorvane {

class CircuitPictures;

struct WorksheetWrite {
    enum class Outcome { Written, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    QString reason;  // why it failed, as the system says it
};

WorksheetWrite WriteWorksheetPdf(const circuits::Worksheet& sheet, const CircuitPictures& pictures,
                                 const QString& fileName, const WorksheetProgress& progress = {});

}  // namespace quorvane
