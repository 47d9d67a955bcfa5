#pragma once
// The worksheet dialog fWorksheet: the settings of a sheet as controls, and "Save PDF…", which
// asks for the file, draws the sheet and writes it. A class gets a sheet per student, numbered or
// named from a class list; a key in a file of its own goes beside the sheet, named after it
// ("sheet.pdf" and "sheet-key.pdf"). The dialog stays open when nothing was written
// (no circuit, an unreadable seed, an unwritable place, a cancelled write) so the teacher can
// change what was wrong; it closes once the file is written.
//
// The main window opens it from "Study" > "Worksheet…" with exec(), after handing it the exercise
// circuits and the model of its settings. The controls are built at the first opening, and keep
// their contents from one opening to the next.

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "circuits/worksheet.h"
#include "shell/controls_on_first_use.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TfWorksheet : public quorvane::ControlsOnFirstUse<QDialog> {
    Q_OBJECT

  public:
    explicit TfWorksheet(QWidget* parent = nullptr);
    // The circuits, the model, the exercise values and the marking rule the dialog opens with:
    // those of the main window's settings. The rule is not a choice of the dialog: the sheet's
    // instructions state the rule the program marks by.
    void TakeSettings(const circuits::ExerciseCircuits& circuits, int model,
                      const circuits::RangeSet& values = circuits::DesignedRanges(),
                      circuits::MarkingRule rule = circuits::MarkingRule::Designed);

    // Asks where to save; an empty name means the user changed their mind. The platform's file
    // dialog unless a test hands in a name.
    std::function<QString()> askFileName;
    // Asks for the class list to read; an empty name drops the list. The platform's file dialog
    // unless a test hands in a name.
    std::function<QString()> askClassListName;
    // Asks for a range file when "From a file…" is picked; the platform's dialog unless set.
    std::function<QString()> askValuesFile;
    // How long a sheet may take before the progress dialog shows.
    int progressDelayMs = 500;

    QLabel* laWorksheetCount = nullptr;
    QSpinBox* edWorksheetCount = nullptr;
    QLabel* laWorksheetCircuits = nullptr;
    std::array<QCheckBox*, circuits::kCircuitCount + 1> cbWorksheetCircuit{};  // index 1 to 5
    QLabel* laWorksheetModel = nullptr;
    QComboBox* cobWorksheetModel = nullptr;
    QLabel* laWorksheetValues = nullptr;
    QComboBox* cobWorksheetValues = nullptr;
    QLabel* laWorksheetSeed = nullptr;
    QLineEdit* edWorksheetSeed = nullptr;
    QCheckBox* cbWorksheetKey = nullptr;
    QCheckBox* cbWorksheetSolutions = nullptr;
    QPushButton* btWorksheetSave = nullptr;
    QPushButton* btWorksheetCancel = nullptr;
    QLabel* laWorksheetStudents = nullptr;
    QSpinBox* edWorksheetStudents = nullptr;
    QPushButton* btWorksheetClassList = nullptr;
    QLabel* laWorksheetClassList = nullptr;
    QLabel* laWorksheetPaper = nullptr;
    QComboBox* cobWorksheetPaper = nullptr;
    QCheckBox* cbWorksheetWorkingSpace = nullptr;
    QCheckBox* cbWorksheetKeySeparate = nullptr;

    // Handlers.
    void btWorksheetSaveClick();
    void btWorksheetClassListClick();
    void cobWorksheetValuesChange(int index);

  private:
    // The set of the last file read for "From a file…", and the choice before a pick, to go back to
    // when a file is refused.
    circuits::RangeSet fileValues;
    int valuesIndex = 0;
    circuits::MarkingRule markingRule = circuits::MarkingRule::Designed;
    // The designed window and its controls (fworksheet_design.cpp).
    void buildControls() override;
    void createWindow();
    void createControls();
    void createClassControls();
    void connectHandlers();
    // The settings as the controls hold them, or the reason they cannot make a sheet; the message
    // box for that reason has been shown.
    bool readSettings(circuits::WorksheetSettings& settings);
    QString askFileNameByDialog();
    QString askClassListNameByDialog();
    // The names of the class list read last; empty without one.
    std::vector<std::string> classNames;
    // Writes the sheet, showing the progress when it takes long; true when the file was written.
    bool writeSheet(const circuits::WorksheetSettings& settings, const QString& fileName);
};
