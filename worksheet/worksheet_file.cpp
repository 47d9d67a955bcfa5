#include "worksheet/worksheet_file.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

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

WorksheetWrite WriteWorksheetPdf(const circuits::Worksheet& sheet, const CircuitPictures& pictures,
                                 const QString& fileName, const WorksheetProgress& progress) {
    using Outcome = WorksheetWrite::Outcome;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return {Outcome::Failed, file.errorString()};
    }
    WorksheetPainter::Result painted = WorksheetPainter::Result::Failed;
    {
        QPdfWriter writer(&file);
        SetUpWriter(writer, sheet);
        painted = WorksheetPainter(writer, sheet, pictures).paint(progress);
    }
    if (painted != WorksheetPainter::Result::Painted) {
        file.cancelWriting();
        if (painted == WorksheetPainter::Result::Stopped) {
            return {Outcome::Cancelled, {}};
        }
        return {Outcome::Failed, file.errorString()};
    }
    if (!file.commit()) {
        return {Outcome::Failed, file.errorString()};
    }
    return {Outcome::Written, {}};
}

}  // namespace quorvane
