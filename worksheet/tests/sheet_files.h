#pragma once
// Worksheets written into a scratch folder for the tests, with the pictures of the working
// directory (the tests run in assets/).

#include <QString>
#include <QTemporaryDir>

#include "circuits/worksheet.h"
#include "shell/utf8.h"
#include "worksheet/worksheet_file.h"

circuits::WorksheetSettings SheetSettings(int count, int model, std::uint64_t seed, bool key);

class SheetFiles {
  public:
    // The path of a file of that name in the folder.
    QString path(const QString& name) const;
    // Draws the sheet and writes it; fails the test when it is not written.
    QString write(const circuits::WorksheetSettings& settings, const QString& name,
                  const circuits::SolutionWriter& writeSolution = {});
    // The names of the files in the folder.
    QStringList files() const;

  private:
    QTemporaryDir dir_;
};
