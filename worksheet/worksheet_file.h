#pragma once
// Writes a worksheet's files as a group: the sheets as a PDF file, the answer key in a PDF file of
// its own when the settings ask for one, and the key's table as a CSV file when a name is given.
// They appear complete together or not at all: each is written to a temporary beside its place,
// and only when all are painted, flushed and error-free are they put in place. A failed or
// cancelled write leaves no new file behind and existing files as they were.

#include <QString>

#include "circuits/worksheet.h"
#include "worksheet/worksheet_painter.h"

namespace quorvane {

class CircuitPictures;

struct WorksheetFiles {
    QString sheet;
    QString key;    // the key's own file; only with the settings' keySeparate
    QString table;  // the key as CSV, or empty for none
};

struct WorksheetWrite {
    enum class Outcome { Written, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    QString reason;    // why it failed, as the system says it
    QString fileName;  // the file it failed on
};

// The settings' seed must not be 0 (circuits::WithSeed). Solutions come from writeSolution.
WorksheetWrite WriteWorksheetFiles(const circuits::WorksheetSettings& settings,
                                   const CircuitPictures& pictures, const WorksheetFiles& files,
                                   const circuits::SolutionWriter& writeSolution,
                                   const WorksheetProgress& progress = {});

// A sheet drawn already, written to one file with its key when it has one.
WorksheetWrite WriteWorksheetPdf(const circuits::Worksheet& sheet, const CircuitPictures& pictures,
                                 const QString& fileName, const WorksheetProgress& progress = {});

}  // namespace quorvane
