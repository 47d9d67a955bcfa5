/*
 * Builds worksheet settings, draws sheets from them and writes these as PDFs into a temporary
 * folder that goes away with its SheetFiles.
 */
#include "worksheet/tests/sheet_files.h"

#include <gtest/gtest.h>

#include <QDir>

#include "worksheet/circuit_pictures.h"

circuits::WorksheetSettings SheetSettings(int count, int model, std::uint64_t seed, bool key) {
    circuits::WorksheetSettings settings;
    settings.count = count;
    settings.model = model;
    settings.seed = seed;
    settings.key = key;
    return settings;
}

QString SheetFiles::path(const QString& name) const {
    return dir_.filePath(name);
}

QString SheetFiles::write(const circuits::WorksheetSettings& settings, const QString& name,
                          const circuits::SolutionWriter& writeSolution) {
    const quorvane::CircuitPictures pictures;
    const circuits::Worksheet sheet = circuits::DrawWorksheet(settings, writeSolution);
    const quorvane::WorksheetWrite written =
        quorvane::WriteWorksheetPdf(sheet, pictures, path(name));
    // The check does not stop the test, so the path is returned even when nothing was written.
    EXPECT_EQ(written.outcome, quorvane::WorksheetWrite::Outcome::Written)
        << written.reason.toStdString();
    return path(name);
}

QStringList SheetFiles::files() const {
    // Hidden files are listed too, so a temporary file with a dotted name would show up.
    return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}
