#pragma once
// The application's general error report. Every handler that Qt calls into runs its body under
// RunGuarded: a failure that nothing else caught ends the handler where it happened (whatever it
// had changed stays changed) and is shown in one modal box whose OK goes on and whose Abort ends
// the program at once. No exception ever crosses Qt's event loop.

#include <QString>
#include <functional>
#include <stdexcept>

class QWidget;

namespace quorvane {

// A data file of the working directory that cannot be opened or read.
class FileOpenError : public std::runtime_error {
  public:
    explicit FileOpenError(const QString& fileName);
};

// The report's text: the message with a full stop added where it has none, an empty line, and
// the two lines that explain the buttons.
QString ErrorReportText(const QString& message);

// Shows the report; returns when the user chose OK, ends the process when the user chose Abort.
void ShowErrorReport(QWidget* parent, const QString& message);

void RunGuarded(QWidget* parent, const std::function<void()>& body);

}  // namespace quorvane
