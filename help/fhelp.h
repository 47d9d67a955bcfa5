#pragma once
// The help window fHelp: a read-only text box that shows one help text, and a Close button.
//
// It is created once, hidden, and afterwards only shown and hidden; closing it (its Close button
// or the title bar's close) hides it and never destroys it. The main window's help items call
// ShowFile.

#include <QString>
#include <QWidget>

#include "shell/controls_on_first_use.h"

class QPlainTextEdit;
class QPushButton;

// The controls are built when the window is first shown or given a text.
class TfHelp : public quorvane::ControlsOnFirstUse<QWidget> {
    Q_OBJECT

  public:
    explicit TfHelp(QWidget* parent = nullptr);

    // Empties edHelp, loads the file into it and shows the window without modality; an open window
    // comes to the front. A file that cannot be read leaves edHelp empty and throws FileOpenError
    // before a hidden window would be shown.
    void ShowFile(const QString& fileName);

    // Puts the lines of the file (named without directory: the working directory) into edHelp,
    // one line of the file to one line of the box, as plain text. Throws FileOpenError, leaving
    // edHelp as it was, when the file is missing or cannot be opened.
    void LoadLinesFromFile(const QString& fileName);

  private:
    QPlainTextEdit* edHelp = nullptr;
    QPushButton* btClose = nullptr;

    void buildControls() override;
    void createWindow();
    void createControls();
    void setTabOrderAsDesigned();

    void btCloseClick();
};
