#include "worksheet/worksheet_file.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "worksheet/circuit_pictures.h"

namespace quorvane {

namespace {

void SetUpWriter(QPdfWriter& writer, const circuits::Worksheet& sheet) {
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Quorvane"));
    writer.setTitle(QStringLiteral("Electronics: Simple diode circuits. Worksheet, seed ") +
                    QString::fromStdString(circuits::SeedText(sheet.settings.seed)));
}

}  // namespace

FileContents WorksheetPdf(const circuits::Worksheet& sheet, const CircuitPictures& pictures,
                          const WorksheetProgress& progress) {
    return [&sheet, &pictures, progress](QIODevice& device) -> FileWrite {
        QPdfWriter writer(&device);
        SetUpWriter(writer, sheet);
        switch (WorksheetPainter(writer, sheet, pictures).paint(progress)) {
            case WorksheetPainter::Result::Painted:
                return {FileWrite::Outcome::Written, {}, {}};
            case WorksheetPainter::Result::Stopped:
                return {FileWrite::Outcome::Cancelled, {}, {}};
            case WorksheetPainter::Result::Failed:
                break;
        }
        return {FileWrite::Outcome::Failed, QStringLiteral("The sheet could not be drawn"), {}};
    };
}

WorksheetWrite WriteWorksheetPdf(const circuits::Worksheet& sheet, const CircuitPictures& pictures,
                                 const QString& fileName, const WorksheetProgress& progress) {
    return WriteFile(fileName, WorksheetPdf(sheet, pictures, progress));
}

}  // namespace quorvane
