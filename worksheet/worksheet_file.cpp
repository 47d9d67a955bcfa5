#include "worksheet/worksheet_file.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <memory>
#include <optional>
#include <vector>

#include "worksheet/circuit_pictures.h"

namespace quorvane {

namespace {

using Outcome = WorksheetWrite::Outcome;

void SetUpWriter(QPdfWriter& writer, const circuits::WorksheetSettings& settings,
                 const QString& what) {
    writer.setResolution(72);
    const QPageSize paper(settings.paper == circuits::PaperSize::Letter ? QPageSize::Letter
                                                                        : QPageSize::A4);
    writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Quorvane"));
    writer.setTitle(QStringLiteral("Electronics: Simple diode circuits. ") + what +
                    QStringLiteral(", seed ") +
                    QString::fromStdString(circuits::SeedText(settings.seed)));
}

// The files of one write, each to a temporary until all are committed.
class FileGroup {
  public:
    // Opens a file of the group; null when it could not be, with the reason kept.
    QSaveFile* open(const QString& fileName) {
        auto file = std::make_unique<QSaveFile>(fileName);
        if (!file->open(QIODevice::WriteOnly)) {
            failure_ = {Outcome::Failed, file->errorString(), fileName};
            return nullptr;
        }
        files_.push_back(std::move(file));
        return files_.back().get();
    }
    WorksheetWrite failure() const { return failure_; }

    void cancel() {
        for (const auto& file : files_) {
            file->cancelWriting();
        }
    }

    // Every file flushed and checked before the first is put in place.
    WorksheetWrite commit() {
        for (const auto& file : files_) {
            if (!file->flush() || file->error() != QFileDevice::NoError) {
                const WorksheetWrite failed{Outcome::Failed, file->errorString(), file->fileName()};
                cancel();
                return failed;
            }
        }
        for (const auto& file : files_) {
            if (!file->commit()) {
                const WorksheetWrite failed{Outcome::Failed, file->errorString(), file->fileName()};
                cancel();
                return failed;
            }
        }
        return {Outcome::Written, {}, {}};
    }

  private:
    std::vector<std::unique_ptr<QSaveFile>> files_;
    WorksheetWrite failure_;
};

WorksheetWrite WriteFiles(const circuits::WorksheetSettings& settings, const SheetSource& source,
                          const CircuitPictures& pictures, const WorksheetFiles& files,
                          const WorksheetProgress& progress) {
    FileGroup group;
    QSaveFile* sheetFile = group.open(files.sheet);
    QSaveFile* keyFile = nullptr;
    QSaveFile* tableFile = nullptr;
    if (sheetFile == nullptr ||
        (settings.keySeparate && (keyFile = group.open(files.key)) == nullptr) ||
        (!files.table.isEmpty() && (tableFile = group.open(files.table)) == nullptr)) {
        group.cancel();
        return group.failure();
    }
    PaintResult painted = PaintResult::Failed;
    {
        QPdfWriter sheetWriter(sheetFile);
        SetUpWriter(sheetWriter, settings, QStringLiteral("Worksheet"));
        std::optional<QPdfWriter> keyWriter;
        if (keyFile != nullptr) {
            keyWriter.emplace(keyFile);
            SetUpWriter(*keyWriter, settings, QStringLiteral("Answer key"));
        }
        painted = PaintWorksheet(settings, source, pictures, sheetWriter,
                                 keyWriter ? &*keyWriter : nullptr, tableFile, progress);
    }
    if (painted == PaintResult::Painted) {
        return group.commit();
    }
    group.cancel();
    if (painted == PaintResult::Stopped) {
        return {Outcome::Cancelled, {}, {}};
    }
    for (QSaveFile* file : {keyFile, tableFile}) {
        if (file != nullptr && file->error() != QFileDevice::NoError) {
            return {Outcome::Failed, file->errorString(), file->fileName()};
        }
    }
    return {Outcome::Failed, sheetFile->errorString(), files.sheet};
}

}  // namespace

WorksheetWrite WriteWorksheetFiles(const circuits::WorksheetSettings& settings,
                                   const CircuitPictures& pictures, const WorksheetFiles& files,
                                   const circuits::SolutionWriter& writeSolution,
                                   const WorksheetProgress& progress) {
    return WriteFiles(
        settings,
        [&settings, &writeSolution](int sheet, bool withSolutions) {
            return circuits::DrawSheet(settings, sheet, writeSolution, withSolutions);
        },
        pictures, files, progress);
}

WorksheetWrite WriteWorksheetPdf(const circuits::Worksheet& sheet, const CircuitPictures& pictures,
                                 const QString& fileName, const WorksheetProgress& progress) {
    circuits::WorksheetSettings settings = sheet.settings;
    settings.keySeparate = false;
    settings.students.clear();
    return WriteFiles(
        settings, [&sheet](int, bool) { return sheet.exercises; }, pictures, {fileName, {}, {}},
        progress);
}

}  // namespace quorvane
