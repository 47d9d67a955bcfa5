// Saves pictures of the main window with circuits 1, 2 and 4 calculated, of the model comparison
// of circuits 1 to 4, of the selection dialog with circuit 1 and with circuit 5, of the worksheet
// dialog, of an exercise
// answered wrong with its marks beside the solution window, of the solution of circuit 2 under the
// complete model and of the comparison of circuit 1 with the diode off, around the points and
// along the whole load line, for the documentation. Run it with the pictures'
// folder assets/ as working directory; the pictures go to ../docs/screenshots unless another
// folder is given. Offscreen unless QT_QPA_PLATFORM chooses a platform (such as xcb under Xvfb).

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "circuits/circuit_definition.h"
#include "circuits/number_text.h"
#include "circuits/solver.h"
#include "compare/compare_module.h"
#include "data/fdata.h"
#include "diodes/fdiodes.h"
#include "shell/regional_settings.h"

namespace {

struct Example {
    int circuit;
    int model;
    bool mainWindow;  // a picture of the main window as well as of the comparison
    std::vector<std::pair<QLineEdit * TfDiodes::*, double>> given;
};

// A dialog choice: the circuit's radio button and the item picked in the diode type list, found by
// their names.
struct DialogExample {
    const char* file;
    const char* circuit;
    const char* type;
};

bool Save(const QImage& picture, const QString& file) {
    if (!picture.save(file)) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

bool Save(QWidget& window, const QString& file) {
    QApplication::processEvents();
    return Save(window.grab().toImage(), file);
}

// The main window calculated, then its comparison.
bool SaveMainWindows(const QString& folder) {
    const std::vector<Example> examples = {
        {1, 2, true, {{&TfDiodes::edVS, 10}, {&TfDiodes::edR1, 1000}}},
        {2, 2, true, {{&TfDiodes::edVS, 10}, {&TfDiodes::edR1, 1000}, {&TfDiodes::edR2, 1000}}},
        // The complete model with the given reverse current.
        {3,
         3,
         false,
         {{&TfDiodes::edVS, 10}, {&TfDiodes::edR1, 1000}, {&TfDiodes::edComplete, 1.5}}},
        {4,
         2,
         true,
         {{&TfDiodes::edVS, 20},
          {&TfDiodes::edVS2, 40},
          {&TfDiodes::edVLamp, 10},
          {&TfDiodes::edILamp, 1},
          {&TfDiodes::edIDVS1, 0.5}}},
    };
    for (const Example& example : examples) {
        TfDiodes window;
        window.show();
        window.sMode = "calc";
        window.iCircuit = example.circuit;
        window.iModel = example.model;
        window.sDiode = circuits::FindCircuit(example.circuit)->hasMaterial ? "Si" : "";
        window.ClearValues();
        window.SetupCircuit(window.sMode, window.iCircuit, window.iModel, window.sDiode);
        for (const auto& [box, value] : example.given) {
            (window.*box)->setText(QString::fromStdString(circuits::ValueToText(value)));
        }
        window.btActionClick();
        if (example.mainWindow &&
            !Save(window, QStringLiteral("%1/circuit%2.png").arg(folder).arg(example.circuit))) {
            return false;
        }
        window.mStudyCompare->trigger();
        if (window.fCompare == nullptr ||
            !Save(*window.fCompare->Widget(),
                  QStringLiteral("%1/compare%2.png").arg(folder).arg(example.circuit))) {
            return false;
        }
    }
    return true;
}

// The dialog as the user leaves it before "Select": the list's pick runs the dialog's own handler.
bool SaveDialogs(const QString& folder) {
    const DialogExample examples[] = {
        {"dialog_circuit1.png", "rbCircuit1", "Custom"},
        {"dialog_circuit5.png", "rbCircuit5", "1N4003"},
    };
    for (const DialogExample& example : examples) {
        TfData dialog;
        dialog.show();
        dialog.findChild<QRadioButton*>(QString::fromLatin1(example.circuit))->setChecked(true);
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("cobDiodeType"));
        const int type = types->findText(QString::fromLatin1(example.type));
        types->setCurrentIndex(type);
        emit types->activated(type);
        if (!Save(dialog, folder + u'/' + QString::fromLatin1(example.file))) {
            return false;
        }
    }
    return true;
}

// The worksheet dialog as it opens with the settings of the main window, realistic parts chosen.
bool SaveWorksheetDialog(const QString& folder) {
    TfDiodes window;
    window.mSettingsValuesRealistic->trigger();
    window.fWorksheet.TakeSettings(window.aExercises, window.iModel, window.valueRanges);
    window.fWorksheet.show();
    return Save(window.fWorksheet, folder + QStringLiteral("/worksheet_dialog.png"));
}

// An exercise of circuit 1 answered with two typical slips (the forward voltage forgotten, a
// current typed in amperes) and two right values; the main window with its marks, and beside it
// the solution window.
bool SaveAnsweredExercise(const QString& folder) {
    TfDiodes window;
    window.show();
    window.randomDraw.emplace(20261222);
    window.aExercises = {false, true, false, false, false, false};
    window.mCircuitTestClick();
    circuits::TCircuitValues solved = window.values;
    circuits::CalcCircuit(window.iCircuit, window.iModel, window.sDiode, solved);
    const auto text = [](double value) {
        return QString::fromStdString(circuits::ResultToText(value));
    };
    window.edVD->setText(text(0));
    window.edVR->setText(text(solved.rVR));
    window.edID->setText(text(solved.rID));
    window.edIR->setText(text(solved.rIR * 1000));
    window.btActionClick();
    window.mStudySolutionClick();

    const QImage main = window.grab().toImage();
    const QImage solution = window.fSolution.grab().toImage();
    constexpr int kGap = 12;
    QImage both(main.width() + kGap + solution.width(), std::max(main.height(), solution.height()),
                QImage::Format_ARGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, main);
    painter.drawImage(main.width() + kGap, 0, solution);
    painter.end();
    window.fSolution.close();
    return Save(both, folder + QStringLiteral("/answer_marks_and_solution.png"));
}

// The solution window's whole page, not only what its designed size shows of it.
bool SaveWholePage(QWidget& solutionWindow, const QString& file) {
    QApplication::processEvents();
    auto* page = solutionWindow.findChild<QTextBrowser*>(QStringLiteral("edSolution"));
    if (page == nullptr) {
        return false;
    }
    QTextDocument* document = page->document();
    document->setTextWidth(640);
    constexpr int kMargin = 12;
    const QSize size = document->size().toSize();
    QImage picture(size.width() + 2 * kMargin, size.height() + 2 * kMargin, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.translate(kMargin, kMargin);
    document->drawContents(&painter);
    painter.end();
    return Save(picture, file);
}

// A calculation of the example in the main window, its solution window and its comparison.
bool CalculateAndSave(const Example& example, const QString& solutionFile,
                      const QStringList& compareFiles) {
    TfDiodes window;
    window.show();
    window.sMode = "calc";
    window.iCircuit = example.circuit;
    window.iModel = example.model;
    window.sDiode = "Si";
    window.ClearValues();
    window.SetupCircuit(window.sMode, window.iCircuit, window.iModel, window.sDiode);
    for (const auto& [box, value] : example.given) {
        (window.*box)->setText(QString::fromStdString(circuits::ValueToText(value)));
    }
    window.btActionClick();
    if (!solutionFile.isEmpty()) {
        window.mStudySolutionClick();
        const bool saved = SaveWholePage(window.fSolution, solutionFile);
        window.fSolution.close();
        if (!saved) {
            return false;
        }
    }
    if (compareFiles.isEmpty()) {
        return true;
    }
    window.mStudyCompare->trigger();
    if (window.fCompare == nullptr) {
        return false;
    }
    QWidget& compare = *window.fCompare->Widget();
    auto* wholeLine = compare.findChild<QCheckBox*>(QStringLiteral("cbCompareWholeLine"));
    for (qsizetype i = 0; i < compareFiles.size(); ++i) {
        wholeLine->setChecked(i > 0);
        if (!Save(compare, compareFiles[i])) {
            return false;
        }
    }
    return true;
}

// The Study windows of the cases a teacher looks at first: the two passes of circuit 2 beside
// the exact solution, and a source below the forward voltage, where the diode is off.
bool SaveStudyWindows(const QString& folder) {
    const Example twoPasses = {2,
                               3,
                               false,
                               {{&TfDiodes::edVS, 7},
                                {&TfDiodes::edR1, 43},
                                {&TfDiodes::edR2, 75},
                                {&TfDiodes::edComplete, 15}}};
    const Example off = {1, 2, false, {{&TfDiodes::edVS, 0.5}, {&TfDiodes::edR1, 100}}};
    return CalculateAndSave(twoPasses, folder + QStringLiteral("/solution_circuit2_complete.png"),
                            {}) &&
           CalculateAndSave(off, folder + QStringLiteral("/solution_circuit1_off.png"),
                            {folder + QStringLiteral("/compare_circuit1_off.png"),
                             folder + QStringLiteral("/compare_circuit1_off_whole_line.png")});
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argc, argv);
    quorvane::ApplyRegionalSeparators();
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("../docs/screenshots");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "Cannot create %s\n", qPrintable(folder));
        return EXIT_FAILURE;
    }
    return SaveMainWindows(folder) && SaveDialogs(folder) && SaveWorksheetDialog(folder) &&
                   SaveAnsweredExercise(folder) && SaveStudyWindows(folder)
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
}
