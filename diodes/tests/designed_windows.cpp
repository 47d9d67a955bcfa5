/*
 * Judges a recorded window by its title: the title picks the expected kind, icon, buttons and
 * wording, and a title outside the designed set is itself a failure. Fixed wordings are compared
 * whole with the lists below, while the error report is taken apart because it can quote a box or
 * a file. The checks are mostly non-fatal, so one window can show several mismatches at once.
 */
#include "diodes/tests/designed_windows.h"

#include <gtest/gtest.h>

#include "diodes/tests/main_window_fixture.h"
#include "tests/support/report_text.h"

namespace diodes_test {

namespace {

// Every check message of the main window and of the selection dialog, with its "!".
const QStringList kCheckMessages = {
    "Source voltage must be greater than 0!",
    "Minimum source voltage must be greater than 0!",
    "Maximum source voltage must be greater than 0!",
    "Minimum voltage must be less than maximum voltage!",
    "Lamp voltage must be greater than 0!",
    "Lamp voltage must be less than minimum source voltage!",
    "Lamp current must be greater than 0!",
    "Zener diode current must be greater than 0!",
    "Diode breakdown voltage must be greater than 0!",
    "Diode breakdown voltage must be less than source voltage!",
    "Maximum circuit current must be greater than 0!",
    "Limiting resistance R must be greater than 0!",
    "Resistance R₁ must be greater than 0!",
    "Resistance R₂ must be greater than 0!",
    "Diode reverse current must be greater than 0!",
    "Diode dyn. forward resistance must be greater than 0!",
};

// Matched whole, so even the space before the question mark counts.
const QStringList kPIVQuestions = {"Use PIV > 1000V for silicon diode ?",
                                   "Use PIV > 400V for germanium diode ?"};

// Kept without the full stop, which is cut off together with the report's tail before the
// comparison.
const QStringList kArithmeticFaults = {"Division by zero", "Invalid floating point operation",
                                       "Floating point overflow"};

// The report's messages end with a full stop.
const QString kMessageEnd = u'.' + kReportTail;

// The report's message is a conversion error quoting a box's text, an arithmetic fault, or a
// data file that cannot be opened.
void ExpectReportMessage(const QString& text, const QStringList& boxTexts) {
    // Fatal because chopped() needs a text at least as long as the part it removes.
    ASSERT_TRUE(text.endsWith(kMessageEnd)) << text.toStdString();
    const QString message = text.chopped(kMessageEnd.size());
    const QString quote = QStringLiteral("\"");
    const QString invalidFloat = QStringLiteral("\" is an invalid float");
    if (message.startsWith(quote) && message.endsWith(invalidFloat)) {
        // Takes what stands between the quotes. For "abc" the message has 1 + 3 + 21 = 25
        // characters, so 25 - 1 - 21 = 3 are taken from position 1. An empty box gives length 0,
        // and then one of the box texts has to be empty.
        const QString quoted = message.mid(1, message.size() - 1 - invalidFloat.size());
        EXPECT_TRUE(boxTexts.contains(quoted))
            << "the report quotes " << quoted.toStdString() << ", which no box holds";
        return;
    }
    // The file's name between the quotes is not checked here. The closing quote is the last
    // character because the full stop has already been removed.
    EXPECT_TRUE(
        kArithmeticFaults.contains(message) ||
        (message.startsWith(QStringLiteral("Unable to open file \"")) && message.endsWith(quote)))
        << "undesigned report: " << message.toStdString();
}

// The button set must match exactly, so an extra button fails like a missing one. Callers whose
// box offers two buttons check the default button themselves.
void ExpectMessageBox(const SeenWindow& seen, QMessageBox::Icon icon,
                      QMessageBox::StandardButtons buttons) {
    EXPECT_TRUE(seen.messageBox);
    EXPECT_EQ(seen.icon, icon);
    EXPECT_EQ(seen.buttons, buttons);
}

}  // namespace

void ExpectDesignedWindow(const SeenWindow& seen, const QStringList& boxTexts) {
    // Puts the title and text into each failure message below, including those raised in the
    // helpers.
    SCOPED_TRACE("window \"" + seen.title.toStdString() + "\": " + seen.text.toStdString());
    EXPECT_FALSE(seen.leftOpen) << "the window stayed open";
    // The one designed window that is not a message box, so it is recognised by its object name
    // instead of icon and buttons.
    if (seen.title == kSelectionDialog) {
        EXPECT_FALSE(seen.messageBox);
        EXPECT_EQ(seen.objectName, "fData");
    } else if (seen.title == kInvalidData) {
        ExpectMessageBox(seen, QMessageBox::Critical, QMessageBox::Ok);
        // Any of the check messages is accepted; whether it suits the values entered is not
        // decided here.
        EXPECT_TRUE(kCheckMessages.contains(seen.text));
    } else if (seen.title == kInvalidSelection) {
        ExpectMessageBox(seen, QMessageBox::Critical, QMessageBox::Ok);
        EXPECT_EQ(seen.text, "At least one exercise circuit has to be selected!");
    } else if (seen.title == kErrorReport) {
        ExpectMessageBox(seen, QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Abort);
        EXPECT_EQ(seen.defaultButton, QMessageBox::Ok);
        // The only branch that uses the box texts.
        ExpectReportMessage(seen.text, boxTexts);
    } else if (seen.title == kPIVQuestion) {
        ExpectMessageBox(seen, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
        EXPECT_TRUE(kPIVQuestions.contains(seen.text));
    } else if (seen.title == kAboutBox) {
        ExpectMessageBox(seen, QMessageBox::Information, QMessageBox::Ok);
        // The line ends are compared as carriage return and line feed, so a text with plain line
        // feeds fails.
        EXPECT_EQ(seen.text,
                  "Electronics: Simple diode circuits.\r\n"
                  "Circuit values calculator and exercise generator.\r\n"
                  "\r\n"
                  "Version 1.0 (December 2019 – May 2020)");
    } else {
        // A new window needs its own branch above, or each test that meets it through this check
        // fails here.
        ADD_FAILURE() << "a window that is not designed opened";
    }
}

}  // namespace diodes_test
