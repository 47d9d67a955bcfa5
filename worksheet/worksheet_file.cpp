/*
 * Turns worksheet settings, or a sheet drawn already, into the contents of PDF files and, on
 * request, a CSV table of the key. WriteGroup() builds one ClassWrite for all the files of a group
 * and hands WriteFiles() one function per file, each filling the device it is given. ClassWrite
 * asks its sheet source for one sheet at a time and passes the exercises to a WorksheetPainter or
 * to the CSV functions. A progress callback that returns false stops the file being written, and
 * the result is then Cancelled, not Failed.
 */
#include "worksheet/worksheet_file.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <memory>
#include <utility>
#include <vector>

#include "circuits/worksheet_csv.h"
#include "worksheet/circuit_pictures.h"

namespace quorvane {

namespace {

using Outcome = FileWrite::Outcome;

void SetUpWriter(QPdfWriter& writer, const circuits::WorksheetSettings& settings,
                 const QString& what) {
    // At 72 dots per inch one unit of the writer is one point, the unit of the painter's layout
    // constants. At another resolution the fonts, sized in points, would no longer fit the
    // distances between them.
    writer.setResolution(72);
    const QPageSize paper(settings.paper == circuits::PaperSize::Letter ? QPageSize::Letter
                                                                        : QPageSize::A4);
    // The painter lays out inside these margins: on A4 they leave 180 by 267 mm, about 510 by 757
    // points.
    writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Quorvane"));
    writer.setTitle(QStringLiteral("Electronics: Simple diode circuits. ") + what +
                    QStringLiteral(", seed ") +
                    QString::fromStdString(circuits::SeedText(settings.seed)));
}

// `going` is false only when the progress callback asked to stop, so a false value becomes
// Cancelled; real failures are returned separately.
FileWrite Done(bool going) {
    return {going ? Outcome::Written : Outcome::Cancelled, {}, {}};
}

FileWrite NotDrawn() {
    return {Outcome::Failed, QStringLiteral("The sheet could not be drawn"), {}};
}

// One write of a class's files: the sheets drawn again for each file, so that no more than one
// student's sheet is held at a time, and one count of steps through the group.
class ClassWrite {
  public:
    ClassWrite(const circuits::WorksheetSettings& settings, SheetSource source,
               const CircuitPictures& pictures, const WorksheetProgress& progress, bool withTable)
        : settings_(settings),
          source_(std::move(source)),
          pictures_(pictures),
          progress_(progress),
          total_(WorksheetSteps(settings, withTable)) {}
    // Its progress step holds `this`: a copy would count into the original.
    ClassWrite(const ClassWrite&) = delete;
    ClassWrite& operator=(const ClassWrite&) = delete;

    // The sheets, followed by the key unless it has a file of its own.
    FileWrite Sheets(QIODevice& device) {
        QPdfWriter writer(&device);
        SetUpWriter(writer, settings_, QStringLiteral("Worksheet"));
        WorksheetPainter painter(writer, settings_, pictures_);
        if (!painter.Begin()) {
            return NotDrawn();
        }
        bool going = true;
        for (int sheet = 0; going && sheet < settings_.SheetCount(); ++sheet) {
            // The sheets are asked for without worked solutions, since only the key prints them;
            // paintKey() asks for each sheet again with the solutions if the settings want them.
            going = painter.PaintSheet(circuits::SheetStudent(settings_, sheet),
                                       source_(sheet, false), step_);
        }
        if (going && settings_.HasKey() && !settings_.keySeparate) {
            going = paintKey(painter);
        }
        // End() comes first in the condition so that it runs after a cancelled write too. Its
        // failure counts only when nobody cancelled: a stopped write stays Cancelled even if End()
        // returns false.
        return painter.End() || !going ? Done(going) : NotDrawn();
    }

    FileWrite Key(QIODevice& device) {
        QPdfWriter writer(&device);
        SetUpWriter(writer, settings_, QStringLiteral("Answer key"));
        WorksheetPainter painter(writer, settings_, pictures_);
        if (!painter.Begin()) {
            return NotDrawn();
        }
        const bool going = paintKey(painter);
        return painter.End() || !going ? Done(going) : NotDrawn();
    }

    // The key's table; its rows take the steps when there is no key to take them.
    FileWrite Table(QIODevice& device) {
        if (device.write(QByteArray::fromStdString(circuits::KeyCsvHeader())) < 0) {
            return {Outcome::Failed, {}, {}};
        }
        for (int sheet = 0; sheet < settings_.SheetCount(); ++sheet) {
            const std::vector<circuits::WorksheetExercise> exercises = source_(sheet, false);
            const std::string rows =
                circuits::KeyCsvRows(circuits::SheetStudent(settings_, sheet), exercises);
            if (device.write(QByteArray::fromStdString(rows)) < 0) {
                return {Outcome::Failed, {}, {}};
            }
            // WorksheetSteps() counts a second pass when there is a key or a table. For 3 sheets
            // of 10 exercises without a key, the sheets take steps 1 to 30 and these rows 31 to
            // 60; with a key, the key has taken the second 30 and this loop does nothing.
            for (std::size_t i = 0; !settings_.HasKey() && i < exercises.size(); ++i) {
                if (!step_()) {
                    return Done(false);
                }
            }
        }
        return Done(true);
    }

  private:
    // Serves both the key at the end of the sheets and the key in its own file, so the steps taken
    // are the same either way.
    bool paintKey(WorksheetPainter& painter) {
        painter.BeginKey();
        for (int sheet = 0; sheet < settings_.SheetCount(); ++sheet) {
            if (!painter.PaintKey(circuits::SheetStudent(settings_, sheet),
                                  source_(sheet, settings_.solutions), step_)) {
                return false;
            }
        }
        return true;
    }

    // The settings and the pictures are held by reference and must outlive this object; the source
    // and the callback are its own.
    const circuits::WorksheetSettings& settings_;
    SheetSource source_;
    const CircuitPictures& pictures_;
    WorksheetProgress progress_;
    int total_;
    // Not reset between files, so that the count runs on through the group.
    int done_ = 0;
    // Without a callback the answer is to go on, and nothing is counted.
    std::function<bool()> step_ = [this] { return !progress_ || progress_(++done_, total_); };
};

WorksheetWrite WriteGroup(const circuits::WorksheetSettings& settings, SheetSource source,
                          const CircuitPictures& pictures, const WorksheetFiles& files,
                          const WorksheetProgress& progress) {
    // Shared, because the functions in the group are copied into the vector while ClassWrite
    // cannot be, and because they must all add to one count.
    auto write = std::make_shared<ClassWrite>(settings, std::move(source), pictures, progress,
                                              !files.table.isEmpty());
    std::vector<FileToWrite> group{
        {files.sheet, [write](QIODevice& device) { return write->Sheets(device); }}};
    if (settings.keySeparate) {
        group.push_back({files.key, [write](QIODevice& device) { return write->Key(device); }});
    }
    if (!files.table.isEmpty()) {
        group.push_back({files.table, [write](QIODevice& device) { return write->Table(device); }});
    }
    return WriteFiles(group);
}

// A sheet drawn already is its own source, without a student or a file for its key.
circuits::WorksheetSettings SingleSheet(const circuits::Worksheet& sheet) {
    // With keySeparate off, Sheets() puts any key behind the sheet, and with no students
    // BeginKey() numbers its pages on from the sheet's.
    circuits::WorksheetSettings settings = sheet.settings;
    settings.keySeparate = false;
    settings.students.clear();
    return settings;
}

}  // namespace

WorksheetWrite WriteWorksheetFiles(const circuits::WorksheetSettings& settings,
                                   const CircuitPictures& pictures, const WorksheetFiles& files,
                                   const circuits::SolutionWriter& writeSolution,
                                   const WorksheetProgress& progress) {
    return WriteGroup(
        settings,
        [&settings, &writeSolution](int sheet, bool withSolutions) {
            // Called anew for each file that needs the sheet, up to three times with a key and a
            // table. The same sheet number has to give the same exercises each time, or the key
            // would not fit the sheet.
            return circuits::DrawSheet(settings, sheet, writeSolution, withSolutions);
        },
        pictures, files, progress);
}

FileContents WorksheetPdf(const circuits::Worksheet& sheet, const CircuitPictures& pictures,
                          const WorksheetProgress& progress) {
    // The returned function refers to the sheet and the pictures, which must live until its last
    // call; the callback is copied. Each call makes a new ClassWrite, so its steps start from one
    // again.
    return [&sheet, &pictures, progress](QIODevice& device) {
        const circuits::WorksheetSettings settings = SingleSheet(sheet);
        return ClassWrite(
                   settings, [&sheet](int, bool) { return sheet.exercises; }, pictures, progress,
                   false)
            .Sheets(device);
    };
}

WorksheetWrite WriteWorksheetPdf(const circuits::Worksheet& sheet, const CircuitPictures& pictures,
                                 const QString& fileName, const WorksheetProgress& progress) {
    return WriteFile(fileName, WorksheetPdf(sheet, pictures, progress));
}

}  // namespace quorvane
