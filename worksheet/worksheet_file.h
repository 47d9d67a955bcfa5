#pragma once
// Writes a worksheet's files as one group through the shared writer: the sheets as a PDF file, the
// answer key in a PDF file of its own when the settings ask for one, and the key's table as a CSV
// file when a name is given. They appear complete together or not at all: a failed or cancelled
// write leaves no new file behind and existing files as they were.

#include <QString>

#include "circuits/worksheet.h"
#include "shell/whole_files.h"
#include "worksheet/worksheet_painter.h"

namespace quorvane {

class CircuitPictures;

using WorksheetWrite = FileWrite;

struct WorksheetFiles {
    QString sheet;
    QString key;    // the key's own file; only with the settings' keySeparate
    QString table;  // the key as CSV, or empty for none
};

// The settings' seed must not be 0 (circuits::WithSeed). Solutions come from writeSolution.
WorksheetWrite WriteWorksheetFiles(const circuits::WorksheetSettings& settings,
                                   const CircuitPictures& pictures, const WorksheetFiles& files,
                                   const circuits::SolutionWriter& writeSolution,
                                   const WorksheetProgress& progress = {});

// A sheet drawn already, as the contents of a PDF file with its key when it has one, for one file
// or a group of files written together.
FileContents WorksheetPdf(const circuits::Worksheet& sheet, const CircuitPictures& pictures,
                          const WorksheetProgress& progress = {});

WorksheetWrite WriteWorksheetPdf(const circuits::Worksheet& sheet, const CircuitPictures& pictures,
                                 const QString& fileName, const WorksheetProgress& progress = {});

}  // namespace quorvane
