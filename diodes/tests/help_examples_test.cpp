// The worked examples of the electronics help against the running program: each example's line
// "The program shows: …", as help1.txt has it, must be what the window shows after its given
// values have been typed and "Calculation" pressed. A change of the solver, the number texts or
// the help text that makes them disagree fails here.

#include <QAction>

#include "diodes/tests/program_windows_fixture.h"
#include "help/help_file.h"

namespace diodes_test {

namespace {

const QString kShowsMark = QStringLiteral("The program shows: ");

// The statement that begins "The program shows: " in the line at `start`, with the lines it runs
// on to up to its final full stop joined by blanks; empty when the line is no such statement.
QString StatementAt(const QStringList& lines, qsizetype start) {
    QString statement = lines[start].trimmed();
    if (!statement.startsWith(kShowsMark)) {
        return {};
    }
    for (qsizetype next = start + 1; !statement.endsWith(u'.') && next < lines.size(); ++next) {
        statement += u' ' + lines[next].trimmed();
    }
    return statement;
}

// The first statement after the example's opening line; empty when there is none.
QString ShownAfter(const QStringList& lines, const QString& opening) {
    for (qsizetype line = lines.indexOf(opening) + 1; line > 0 && line < lines.size(); ++line) {
        if (const QString statement = StatementAt(lines, line); !statement.isEmpty()) {
            return statement;
        }
    }
    return {};
}

}  // namespace

// One result in the statement: the help text's name of the quantity, its box and its unit label.
struct ShownResult {
    QString quantity;
    QString box;
    QString unit;
};

struct HelpExampleRow {
    std::string name;
    QString opening;  // the example's first line in help1.txt
    DialogChoice choice;
    int model;
    std::vector<std::pair<QString, QString>> given;  // box, typed text
    std::vector<ShownResult> shown;
};

const std::vector<ShownResult> kDiodeResults = {{"VD", "edVD", "laUVD"},
                                                {"VR", "edVR", "laUVR"},
                                                {"ID", "edID", "laUID"},
                                                {"IR", "edIR", "laUIR"}};
const std::vector<ShownResult> kTwoResistorResults = {{"VD", "edVD", "laUVD"},
                                                      {"VR1", "edVR", "laUVR"},
                                                      {"ID", "edID", "laUID"},
                                                      {"IR1", "edIR", "laUIR"}};

const std::vector<HelpExampleRow> kHelpExamples = {
    {"Circuit1Practical",
     "Worked example, practical model, silicon: VS = 10 V, R = 1000 Ω.",
     {1, "Custom", "Silicon", ""},
     2,
     {{"edVS", "10"}, {"edR1", "1000"}},
     kDiodeResults},
    {"Circuit1Complete",
     "The same circuit under the complete model with RDyn = 10 Ω:",
     {1, "Custom", "Silicon", ""},
     3,
     {{"edVS", "10"}, {"edR1", "1000"}, {"edComplete", "10"}},
     kDiodeResults},
    {"Circuit2Practical",
     "Worked example, practical model, silicon: VS = 12 V, R1 = 1000 Ω, R2 = 1500 Ω.",
     {2, "Custom", "Silicon", ""},
     2,
     {{"edVS", "12"}, {"edR1", "1000"}, {"edR2", "1500"}},
     kTwoResistorResults},
    {"Circuit2Complete",
     "Worked example, complete model, silicon: VS = 10 V, R1 = R2 = 1000 Ω, RDyn = 10 Ω.",
     {2, "Custom", "Silicon", ""},
     3,
     {{"edVS", "10"}, {"edR1", "1000"}, {"edR2", "1000"}, {"edComplete", "10"}},
     kTwoResistorResults},
    // Inside the exercise ranges, where the two passes are furthest from the exact solution.
    {"Circuit2CompleteLowResistances",
     "Worked example, complete model, silicon: VS = 7 V, R1 = 43 Ω, R2 = 75 Ω, RDyn = 15 Ω.",
     {2, "Custom", "Silicon", ""},
     3,
     {{"edVS", "7"}, {"edR1", "43"}, {"edR2", "75"}, {"edComplete", "15"}},
     kTwoResistorResults},
    // Below VF: the program shows the negative current of the formulas as it is.
    {"Circuit1DiodeOff",
     "Example, practical model, silicon: VS = 0.5 V, R = 100 Ω.",
     {1, "Custom", "Silicon", ""},
     2,
     {{"edVS", "0.5"}, {"edR1", "100"}},
     kDiodeResults},
    {"Circuit2DiodeOff",
     "Example, practical model, silicon: VS = 1.2 V, R1 = R2 = 1000 Ω.",
     {2, "Custom", "Silicon", ""},
     2,
     {{"edVS", "1.2"}, {"edR1", "1000"}, {"edR2", "1000"}},
     kTwoResistorResults},
    {"Circuit3Complete",
     "Worked example, complete model: VS = 10 V, R = 1200 Ω, IRev = 2 µA.",
     {3, "Custom", "Silicon", ""},
     3,
     {{"edVS", "10"}, {"edR1", "1200"}, {"edComplete", "2"}},
     kDiodeResults},
    {"Circuit4",
     "Worked example: VS1 = 20 V, VS2 = 40 V, VL = 10 V, IL = 1 A, IZ1 = 0.5 A.",
     {4, "", "", ""},
     2,
     {{"edVS", "20"}, {"edVS2", "40"}, {"edVLamp", "10"}, {"edILamp", "1"}, {"edIDVS1", "0.5"}},
     {{"R", "edR1", "laUR1"},
      {"PZ", "edPZ", "laUPZ"},
      {"IT (VS=VS₁)", "edITVS1", "laUITVS1"},
      {"IZ (VS=VS₂)", "edID", "laUID"},
      {"IT (VS=VS₂)", "edIR", "laUIR"}}},
    // The catalogue's 1N4003 brings its breakdown voltage of 200 V into the window.
    {"Circuit5",
     "Worked example: VS = 500 V, PIV = 200 V, IMax = 3.5 A.",
     {5, "1N4003", "", ""},
     2,
     {{"edVS", "500"}, {"edID", "3.5"}},
     {{"R", "edR1", "laUR1"}, {"VD", "edVD", "laUVD"}, {"VR", "edVR", "laUVR"}}},
};

class HelpExampleTest : public ProgramWindowsTest,
                        public testing::WithParamInterface<HelpExampleRow> {
  protected:
    // The statement as the window makes it: "<quantity> <box text> <unit>", comma-separated.
    QString shownByTheWindow(const std::vector<ShownResult>& results) {
        QStringList parts;
        for (const ShownResult& result : results) {
            parts << result.quantity + u' ' + box(result.box)->text() + u' ' +
                         label(result.unit)->text();
        }
        return kShowsMark + parts.join(QStringLiteral(", ")) + u'.';
    }

    QAction* modelItem(int model) const {
        QAction* const items[] = {window.mSettingsModelIdeal, window.mSettingsModelPractical,
                                  window.mSettingsModelComplete};
        return items[model - 1];
    }
};

TEST_P(HelpExampleTest, ProgramShowsWhatTheHelpTextSays) {
    const HelpExampleRow& row = GetParam();
    const QString statement = ShownAfter(quorvane::ReadHelpLines("help1.txt"), row.opening);
    ASSERT_FALSE(statement.isEmpty())
        << "help1.txt has no example opening with \"" << row.opening.toStdString()
        << "\" and a line \"" << kShowsMark.toStdString() << "…\" after it";

    chooseMenuItem(modelItem(row.model));
    ASSERT_EQ(window.iModel, row.model);
    newCalculation(row.choice);
    typeAll(row.given);
    pressAction();

    EXPECT_EQ(shownByTheWindow(row.shown), statement);
}

INSTANTIATE_TEST_SUITE_P(Examples, HelpExampleTest, testing::ValuesIn(kHelpExamples), RowName());

// An example added to the help text without a row here would go unchecked.
TEST(HelpExampleTableTest, CoversEveryStatementOfTheHelpText) {
    const QStringList lines = quorvane::ReadHelpLines("help1.txt");
    qsizetype statements = 0;
    for (qsizetype line = 0; line < lines.size(); ++line) {
        statements += StatementAt(lines, line).isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(statements, static_cast<qsizetype>(kHelpExamples.size()));
}

}  // namespace diodes_test
