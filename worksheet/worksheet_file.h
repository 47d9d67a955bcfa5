#pragma once
// Writes a worksheet as a PDF file in one step: the file appears complete or not at all. A failed
// or cancelled write leaves no partial file behind and an existing file as it was.

#include <QString>

#include "circuits/worksheet.h"
#include "shell/whole_files.h"
#include "worksheet/worksheet_painter.h"

namespace quorvane {

class CircuitPictures;

using WorksheetWrite = FileWrite;

// The sheet as the contents of a PDF file, for one file or a group of files written together.
FileContents WorksheetPdf(const circuits::Worksheet& sheet, const CircuitPictures& pictures,
                          const WorksheetProgress& progress = {});

WorksheetWrite WriteWorksheetPdf(const circuits::Worksheet& sheet, const CircuitPictures& pictures,
                                 const QString& fileName, const WorksheetProgress& progress = {});

}  // namespace quorvane
