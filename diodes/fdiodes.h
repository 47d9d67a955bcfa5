#pragma once
// The main window: one circuit at a time, its picture, title, description and a grid of labelled
// value boxes, plus the action button whose caption says what its next press does.
//
// Pipeline. The constructor builds the window (createControls, createMenus, createShortcuts,
// createTabSequence, connectHandlers, createStudyAids) and runs FormCreate, which seeds the random
// draw, sets the start state and calls SetupCircuit. SetupCircuit lays the grid out for a circuit
// and a mode: it loads the circuit picture, shows the circuit's quantities at the places of its
// grid table (diodes/value_grid.h) with the captions of its definition
// (circuits/circuit_definition.h), calls ShowDescription (description text and the extra row of
// the complete model) and sets which boxes are editable, moving boxes in the tab sequence as it
// goes. ClearValues empties the boxes, the given quantities and the evaluation picture before a
// new layout. Every change of a caption goes through SetCaption, so a label always has the size
// of its text and a screen reader names each box after its label. mCircuitCalcClick (New
// calculation) asks the selection dialog fData for a choice and, after "Select", takes its
// circuit, material and breakdown voltage, then ClearValues and SetupCircuit; mCircuitTestClick
// (New exercise) runs ClearValues, GenerateExercise (which draws the circuit and writes the given
// boxes) and SetupCircuit in the exercise layout. No settings item lays the window out again: the
// model items change iModel and call ShowDescription, the circuit items change aExercises, the
// value items valueRanges and the marking items markingRule. The two help texts are shown in the
// help window fHelp, "About" in a message box.
//
// The main window holds the dialog, the help window, the solution window and the worksheet
// dialog as members: created with it, hidden, as windows of their own, their controls built at
// their first use. The comparison window (from its plugin, at the first "Compare models") and the
// layer of the answer marks (at the first answer) come later, as its children, and go with it.
//
// A press of btAction, or Return anywhere in the window, runs btActionClick, which dispatches on
// the button's caption alone: "Calculation" runs the calculation path (ValidateValues reads the
// given boxes through windowBoxes into the record values, then CalcCircuit solves, then
// showResults writes the result boxes through ResultToText); "Question" triggers mCircuitTest;
// any other caption runs answerPath (CalcCircuit on the drawn values, one reading of the typed
// ones, ReadAnswerBoxes, marked by the rule in force, MarkAnswers, then the evaluation picture).
// Each handler runs its body under quorvane::RunGuarded, so a text that is not a number, an
// arithmetic fault or a picture that cannot be loaded ends the handler where it happened and shows
// the general error report.
//
// Study. After the verdict, showAnswerFeedback reviews the answers in the core (ReviewAnswers),
// puts a mark beside each compared box (answerMarks, a layer over the grid), counts the verdict
// in runScore and keeps the exercise with its answers as solvedProblem; a successful calculation
// keeps its problem the same way, and every SetupCircuit and every calculation that fails forgets
// it. Each of these goes through setSolvedProblem. The Study menu's Solution item is enabled
// exactly while there is a solvedProblem; it, or a click on the evaluation picture, has the
// solution window fSolution render the core's worked solution, and an open fSolution follows each
// change and each new marking rule. "Compare models" is enabled while there is a solvedProblem of
// circuits 1 to 4 (and not after its comparison overflowed): mStudyCompareClick loads the
// comparison plugin and creates the comparison window fCompare at its first use, and has it draw
// the core's comparison of the problem. An open fCompare follows each change of solvedProblem
// too (followComparison): it draws the new problem, or, while there is none to compare, stays
// open and says only why; a closed one is drawn again when it is next opened.
// Its Worksheet item opens the worksheet dialog fWorksheet, which takes the exercise circuits,
// the model and the value ranges as it opens. "Practise these values" (mStudyPractiseClick) turns
// the givens typed in calculation mode into an exercise of the student's own; updatePractise, run
// on every change of a box, of the layout and of the model, enables it while CanPractise says they
// would make one.

#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/marks.h"
#include "circuits/random_draw.h"
#include "circuits/score.h"
#include "circuits/solved_problem.h"
#include "circuits/value_ranges.h"
#include "data/fdata.h"
#include "diodes/value_grid.h"
#include "diodes/window_boxes.h"
#include "help/fhelp.h"
#include "shell/tab_sequence.h"
#include "solution/fsolution.h"
#include "worksheet/fworksheet.h"

namespace circuits {
struct CircuitDefinition;
}

class AnswerMarks;
class CompareWindow;
class QAction;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

class TfDiodes : public QMainWindow {
    Q_OBJECT

  public:
    explicit TfDiodes(QWidget* parent = nullptr);

    // Layout routines.
    void SetupCircuit(std::string_view mode, int circuit, int model, std::string_view diode);
    void ShowDescription(int circuit, int model);
    void ClearValues();

    // Handlers.
    void FormCreate();
    void btActionClick();
    void mCircuitCalcClick();
    void mCircuitExitClick();
    void mCircuitTestClick();
    void mSettingsModelIdealClick();
    void mSettingsModelPracticalClick();
    void mSettingsModelCompleteClick();
    void mSettingsCircuits1Click();
    void mSettingsCircuits2Click();
    void mSettingsCircuits3Click();
    void mSettingsCircuits4Click();
    void mSettingsCircuits5Click();
    void mSettingsMarkingDesignedClick();
    void mSettingsMarkingRelativeClick();
    void mSettingsValuesDesignedClick();
    void mSettingsValuesRealisticClick();
    void mSettingsValuesFileClick();
    void mHelpElectronicsClick();
    void mHelpHelpClick();
    void mHelpAboutClick();
    void mStudySolutionClick();
    void mStudyCompareClick();
    // A click on the evaluation picture opens the solution, when there is one.
    void imEvalClick();
    void mStudyWorksheetClick();
    void mStudyPractiseClick();

    // State.
    std::string sMode;
    int iCircuit = 0;
    int iModel = 0;
    std::string sDiode;
    circuits::ExerciseCircuits aExercises{};
    circuits::TCircuitValues values;
    // The ranges "New exercise" draws from, and the name of those the exercise on screen was
    // drawn from.
    circuits::RangeSet valueRanges = circuits::DesignedRanges();
    std::string sExerciseValues;
    // Asks for a range file; the platform's file dialog unless a test hands in a name.
    std::function<QString()> askValuesFile;
    // Seeded once, in FormCreate.
    std::optional<circuits::RandomDraw> randomDraw;

    // The windows it opens; their controls are built at their first use.
    TfData fData;
    TfHelp fHelp;
    TfSolution fSolution;
    TfWorksheet fWorksheet;

    // What there is to study: the problem whose solution can be shown (none at start, after a
    // new layout, during an exercise before "Answer" and after a failed calculation), and the
    // run's score.
    std::optional<circuits::SolvedProblem> solvedProblem;
    circuits::RunScore runScore;
    // The marking rule of "Settings" > "Marking"; the designed one at every start.
    circuits::MarkingRule markingRule = circuits::MarkingRule::Designed;
    // The model the exercise on screen was drawn under.
    int exerciseModel = 0;
    // Created at the first "Compare models" from the comparison plugin; a child window of this
    // one.
    CompareWindow* fCompare = nullptr;
    // The plugin's file, loaded at the first "Compare models".
    static QString DefaultCompareModuleFile();
    QString compareModuleFile = DefaultCompareModuleFile();
    // The ticks and crosses beside the answer boxes after "Answer"; built at the first answer.
    AnswerMarks* answerMarks = nullptr;

    // Controls outside the value grid.
    QLabel* StaticText1 = nullptr;
    QLabel* imCircuit = nullptr;
    QLabel* lacircuit = nullptr;
    QPlainTextEdit* edCircuit = nullptr;
    QLabel* laDiode = nullptr;
    QLabel* imEval = nullptr;
    QPushButton* btAction = nullptr;

    // The value grid: label, edit box and unit label of each quantity.
    QLabel* laVS = nullptr;
    QLineEdit* edVS = nullptr;
    QLabel* laUVS = nullptr;
    QLabel* laVS2 = nullptr;
    QLineEdit* edVS2 = nullptr;
    QLabel* laUVS2 = nullptr;
    QLabel* laR1 = nullptr;
    QLineEdit* edR1 = nullptr;
    QLabel* laUR1 = nullptr;
    QLabel* laR2 = nullptr;
    QLineEdit* edR2 = nullptr;
    QLabel* laUR2 = nullptr;
    QLabel* laVLamp = nullptr;
    QLineEdit* edVLamp = nullptr;
    QLabel* laUVlamp = nullptr;
    QLabel* laILamp = nullptr;
    QLineEdit* edILamp = nullptr;
    QLabel* laUILamp = nullptr;
    QLabel* laComplete = nullptr;
    QLineEdit* edComplete = nullptr;
    QLabel* laUComplete = nullptr;
    QLabel* laIDVS1 = nullptr;
    QLineEdit* edIDVS1 = nullptr;
    QLabel* laUIDVS1 = nullptr;
    QLabel* laITVS1 = nullptr;
    QLineEdit* edITVS1 = nullptr;
    QLabel* laUITVS1 = nullptr;
    QLabel* laVD = nullptr;
    QLineEdit* edVD = nullptr;
    QLabel* laUVD = nullptr;
    QLabel* laVR = nullptr;
    QLineEdit* edVR = nullptr;
    QLabel* laUVR = nullptr;
    QLabel* laPZ = nullptr;
    QLineEdit* edPZ = nullptr;
    QLabel* laUPZ = nullptr;
    QLabel* laID = nullptr;
    QLineEdit* edID = nullptr;
    QLabel* laUID = nullptr;
    QLabel* laIR = nullptr;
    QLineEdit* edIR = nullptr;
    QLabel* laUIR = nullptr;

    // The menu bar and its items.
    QMenuBar* mMenu = nullptr;
    QMenu* mCircuit = nullptr;
    QAction* mCircuitCalc = nullptr;
    QAction* mCircuitTest = nullptr;
    QAction* mCircuitExit = nullptr;
    QMenu* mSettings = nullptr;
    QMenu* mSettingsModel = nullptr;
    QAction* mSettingsModelIdeal = nullptr;
    QAction* mSettingsModelPractical = nullptr;
    QAction* mSettingsModelComplete = nullptr;
    QMenu* mSettingsCircuits = nullptr;
    QAction* mSettingsCircuits1 = nullptr;
    QAction* mSettingsCircuits2 = nullptr;
    QAction* mSettingsCircuits3 = nullptr;
    QAction* mSettingsCircuits5 = nullptr;
    QAction* mSettingsCircuits4 = nullptr;
    QMenu* mSettingsMarking = nullptr;
    QAction* mSettingsMarkingDesigned = nullptr;
    QAction* mSettingsMarkingRelative = nullptr;
    QMenu* mSettingsValues = nullptr;
    QAction* mSettingsValuesDesigned = nullptr;
    QAction* mSettingsValuesRealistic = nullptr;
    QAction* mSettingsValuesFile = nullptr;
    QMenu* mHelp = nullptr;
    QAction* mHelpElectronics = nullptr;
    QAction* mHelpHelp = nullptr;
    QAction* mHelpAbout = nullptr;
    QMenu* mStudy = nullptr;
    QAction* mStudySolution = nullptr;
    QAction* mStudyCompare = nullptr;
    QAction* mStudyWorksheet = nullptr;
    QAction* mStudyPractise = nullptr;

    // The tab sequence of the window's focusable controls.
    quorvane::TabSequence tabSequence;
    // The boxes by name, for the calculations.
    WindowBoxes windowBoxes{this};

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Gives the window's shortcuts precedence over the keys its edit boxes claim.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createControls();
    void createValueGrid();
    void createMenus();
    void createShortcuts();
    void createMarkingMenu();
    void createStudyMenu();
    QAction* addStudyItem(const char* name, const QString& caption, void (TfDiodes::*handler)());
    void createTabSequence();
    void connectHandlers();
    void createStudyAids();

    // The three controls of each quantity of the value grid, in the order they are created, with
    // their designed names.
    struct GridRow {
        const char* label;
        const char* edit;
        const char* unit;
        QLabel* TfDiodes::*labelControl;
        QLineEdit* TfDiodes::*editControl;
        QLabel* TfDiodes::*unitControl;
    };
    static std::span<const GridRow> gridRows();
    static const GridRow& gridRowOf(std::string_view box);

    // Steps of SetupCircuit.
    void layoutGrid(const circuits::CircuitDefinition& circuit, const CircuitGrid& grid,
                    std::string_view diode);
    void setEditability(std::string_view mode, const circuits::CircuitDefinition& circuit,
                        const CircuitGrid& grid, int model);

    // The exercise on screen waits for its answers.
    void beginAnswering();
    // "Practise these values" is enabled exactly while calculation mode has givens to practise.
    void updatePractise();
    void watchPractise();

    // Paths of btActionClick.
    void calculationPath();
    void showResults();
    void answerPath();

    // Bodies of the settings handlers.
    void chooseModel(int model);
    void chooseMarkingRule(circuits::MarkingRule rule);
    void chooseValues(const circuits::RangeSet& ranges, QAction* valuesItem);

    // What an answer or a calculation leaves to study.
    void showAnswerFeedback(const circuits::MarkedProblem& problem,
                            const std::vector<circuits::TypedAnswer>& answers,
                            const circuits::Marks& marks);
    void rememberCalculation();
    void clearStudyFeedback();
    void setSolvedProblem(std::optional<circuits::SolvedProblem> problem);
    // The comparison of the solvedProblem: the item, and an open window.
    void followComparison();
    void showComparison();

    void toggleExerciseCircuit(int circuit, QAction* circuitItem);
};
