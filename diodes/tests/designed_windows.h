#pragma once
// The modal windows the program is designed to show, and the check that a window that opened is
// one of them, in its designed form.

#include <QString>
#include <QStringList>

#include "diodes/tests/box_watch.h"

namespace diodes_test {

inline const QString kSelectionDialog = QStringLiteral("Diode circuit selection");
inline const QString kInvalidData = QStringLiteral("Invalid data");
inline const QString kInvalidSelection = QStringLiteral("Invalid selection");
inline const QString kErrorReport = QStringLiteral("Error");
inline const QString kPIVQuestion = QStringLiteral("Diode PIV");
inline const QString kAboutBox = QStringLiteral("About \"Quorvane\"");

// Checks the window's form against its design. `boxTexts` are the texts of the boxes the action
// may have read: a conversion error in the general error report must quote one of them.
void ExpectDesignedWindow(const SeenWindow& seen, const QStringList& boxTexts);

}  // namespace diodes_test
