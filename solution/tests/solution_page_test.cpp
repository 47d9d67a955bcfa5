// The page of the solution window, read as a screen reader reads it (the plain text of the
// rendered document) and as it is marked up (subscripts).

#include "solution/solution_page.h"

#include <gtest/gtest.h>

#include <QTextDocument>
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "circuits/answer_review.h"
#include "circuits/solution.h"
#include "circuits/solution_lines.h"
#include "circuits/solver.h"
#include "circuits/window_access.h"
#include "tests/support/qstring_printer.h"

namespace {

// The answer boxes of the main window, as texts by box name.
class TypedBoxes : public circuits::WindowAccess {
  public:
    explicit TypedBoxes(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}
    std::string Text(std::string_view name) const override {
        const auto found = texts_.find(std::string(name));
        return found != texts_.end() ? found->second : std::string();
    }
    void SetText(std::string_view, std::string_view) override {}
    void SetFocus(std::string_view) override {}

  private:
    std::map<std::string, std::string> texts_;
};

// Circuit 1, 10 V, 1 kΩ, silicon, practical: VD 0.7 V, VR 9.3 V, ID = IR = 9.3 mA; answered with
// the texts given, if any.
circuits::SolvedProblem Circuit1(
    std::optional<std::map<std::string, std::string>> typed = std::nullopt) {
    circuits::SolvedProblem problem{
        1, circuits::kModelPractical, std::string(circuits::kSilicon), {}, std::nullopt};
    problem.values.rVS = 10;
    problem.values.rR1 = 1000;
    circuits::CalcCircuit(problem.circuit, problem.model, problem.diode, problem.values);
    if (typed) {
        problem.answers = circuits::ReviewAnswers(problem.circuit, problem.model, problem.diode,
                                                  problem.values, TypedBoxes(*typed));
    }
    return problem;
}

QString PlainPage(const std::optional<circuits::SolvedProblem>& problem,
                  const circuits::RunScore& score) {
    QTextDocument document;
    document.setHtml(SolutionPageHtml(problem, score));
    return document.toPlainText();
}

TEST(SolutionPageTest, CalculationShowsTheStepsWithTheShownResultsAndNoAnswers) {
    const QString page = PlainPage(Circuit1(), {});
    EXPECT_TRUE(page.contains("Forward-biased diode circuit (1 resistor)")) << page.toStdString();
    EXPECT_TRUE(page.contains("Practical diode model, silicon diode.")) << page.toStdString();
    // The last steps give the texts the result boxes show, with their units.
    for (const char* result : {"0.700 V", "9.300 V", "9.300 mA"}) {
        EXPECT_TRUE(page.contains(QString::fromUtf8(result))) << result << "\n"
                                                              << page.toStdString();
    }
    EXPECT_FALSE(page.contains("Your answers")) << page.toStdString();
    EXPECT_TRUE(page.contains("0 exercises answered, 0 of them right.")) << page.toStdString();
}

circuits::SolvedProblem Calculated(int circuit, int model, double VS, double R1, double R2,
                                   double complete) {
    circuits::SolvedProblem problem{
        circuit, model, std::string(circuits::kSilicon), {}, std::nullopt};
    problem.values.rVS = VS;
    problem.values.rR1 = R1;
    problem.values.rR2 = R2;
    (circuit == 3 ? problem.values.rIRev : problem.values.rRDyn) = complete;
    circuits::CalcCircuit(circuit, model, problem.diode, problem.values);
    return problem;
}

// The window says what the worksheet's solution says, line for line (the exact solution's
// deviations are a table here), with the digits of the symbols set lower as real subscripts.
TEST(SolutionPageTest, SaysWhatTheWorksheetsSolutionSays) {
    const circuits::SolvedProblem problems[] = {
        Calculated(3, circuits::kModelIdeal, 10, 1000, 0, 0),
        Calculated(1, circuits::kModelPractical, 0.5, 100, 0, 0),
        Calculated(2, circuits::kModelComplete, 1, 1000, 1000, 10),
        Calculated(2, circuits::kModelPractical, 1, 1000, 1000, 0),
    };
    for (const circuits::SolvedProblem& p : problems) {
        const QString page = PlainPage(p, {});
        const auto lines =
            circuits::SolutionLines(circuits::BuildSolution(p.circuit, p.model, p.diode, p.values));
        ASSERT_FALSE(lines.empty());
        qsizetype from = 0;
        for (const std::string& line : lines) {
            QString expected = QString::fromStdString(line);
            expected.replace(QStringLiteral("₁"), QStringLiteral("1"))
                .replace(QStringLiteral("₂"), QStringLiteral("2"));
            if (expected.contains(QStringLiteral(" here, "))) {
                continue;
            }
            const qsizetype at = page.indexOf(expected, from);
            EXPECT_GE(at, from) << expected.toStdString() << "\n" << page.toStdString();
            from = std::max(from, at);
        }
        // The check of the assumption is the solution's last word, before the score.
        EXPECT_LT(page.indexOf(QString::fromStdString(lines.back())),
                  page.indexOf(QStringLiteral("Score of this run")));
    }
    const QString html = SolutionPageHtml(problems[0], {});
    EXPECT_TRUE(html.contains("(shown as <b>0.000&nbsp;mA</b>)")) << html.toStdString();
}

TEST(SolutionPageTest, SymbolsAreSetWithRealSubscripts) {
    const QString html = SolutionPageHtml(Circuit1(), {});
    EXPECT_TRUE(html.contains("<i>V</i><sub>D</sub>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<i>I</i><sub>R</sub>")) << html.toStdString();
    // The plain text reads the symbol as one word.
    EXPECT_TRUE(PlainPage(Circuit1(), {}).contains("VD = "));
}

TEST(SolutionPageTest, AnswersShowTypedCorrectMarkAndTheSlipTheyMatch) {
    // VD as under the ideal model (VF forgotten), VR and IR right, ID typed in A instead of mA.
    const QString page = PlainPage(
        Circuit1({{{"edVD", "0"}, {"edVR", "9.3"}, {"edID", "0.0093"}, {"edIR", "9.3"}}}), {});
    EXPECT_TRUE(page.contains("Your answers")) << page.toStdString();
    EXPECT_TRUE(page.contains("2 of 4 right.")) << page.toStdString();
    EXPECT_TRUE(page.contains(QString::fromUtf8("VD\n0 V\n0.700 V\n✗ wrong")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QString::fromUtf8("VR\n9.3 V\n9.300 V\n✓ right")))
        << page.toStdString();
    EXPECT_TRUE(
        page.contains("VD: The ideal model was used instead of the practical one: the "
                      "forward voltage VF was forgotten. That gives 0.000 V."))
        << page.toStdString();
    EXPECT_TRUE(
        page.contains("ID: The current was typed in A where the box asks for mA. That gives "
                      "0.009 mA."))
        << page.toStdString();
}

TEST(SolutionPageTest, AWrongAnswerThatMatchesNoSlipNamesNone) {
    const QString page = PlainPage(
        Circuit1({{{"edVD", ".7"}, {"edVR", "9.3"}, {"edID", "9.3"}, {"edIR", "4.321"}}}), {});
    EXPECT_TRUE(page.contains("3 of 4 right.")) << page.toStdString();
    // The answer as typed, not as read.
    EXPECT_TRUE(page.contains(QString::fromUtf8("VD\n.7 V\n0.700 V\n✓ right")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QString::fromUtf8("IR\n4.321 mA\n9.300 mA\n✗ wrong")))
        << page.toStdString();
    EXPECT_FALSE(page.contains("That gives")) << page.toStdString();
}

// The notes follow the steps: the exact solution beside the two passes of circuit 2 under the
// complete model, and the breakdown of circuit 5.
TEST(SolutionPageTest, NotesFollowTheSteps) {
    circuits::SolvedProblem twoPasses{
        2, circuits::kModelComplete, std::string(circuits::kSilicon), {}, std::nullopt};
    twoPasses.values.rVS = 10;
    twoPasses.values.rR1 = 1000;
    twoPasses.values.rR2 = 1000;
    twoPasses.values.rRDyn = 20;
    circuits::CalcCircuit(2, twoPasses.model, twoPasses.diode, twoPasses.values);
    const QString exact = PlainPage(twoPasses, {});
    const auto notes = exact.indexOf("Notes\n");
    ASSERT_GT(notes, exact.indexOf("Solution\n")) << exact.toStdString();
    EXPECT_GT(exact.indexOf("Two passes\nExact\nDifference\nRelative\n", notes), notes)
        << exact.toStdString();

    circuits::SolvedProblem breakdown{
        5, circuits::kModelPractical, std::string(circuits::kSilicon), {}, std::nullopt};
    breakdown.values.rVS = 100;
    breakdown.values.rPIV = 50;
    breakdown.values.rID = 0.5;
    circuits::CalcCircuit(5, breakdown.model, breakdown.diode, breakdown.values);
    const QString page = PlainPage(breakdown, {});
    // The assumption before the steps, what the least resistance means after them.
    const auto assumption =
        page.indexOf("Assumption: the diode conducts in breakdown, at VD = PIV = ");
    ASSERT_GT(assumption, page.indexOf("Solution\n")) << page.toStdString();
    EXPECT_GT(page.indexOf("Notes\nR is the least resistance that keeps the current at IMax = "),
              page.indexOf("Minimum resistance: R = VR / IMax = ", assumption))
        << page.toStdString();
    // The model plays no part in circuit 5.
    EXPECT_FALSE(page.contains("diode model")) << page.toStdString();
}

TEST(SolutionPageTest, WithoutAProblemNoResultIsShownOnlyTheScore) {
    circuits::RunScore score;
    circuits::BeginExercise(score);
    circuits::CountVerdict(score, 5, true);
    circuits::BeginExercise(score);
    circuits::CountVerdict(score, 5, false);
    circuits::BeginExercise(score);
    circuits::CountVerdict(score, 2, true);
    const QString page = PlainPage(std::nullopt, score);
    EXPECT_TRUE(page.contains(QString::fromUtf8(
        "The worked solution appears here after “Answer” in an exercise and after a successful "
        "“Calculation”.")))
        << page.toStdString();
    EXPECT_FALSE(page.contains("Solution\n")) << page.toStdString();
    EXPECT_TRUE(page.contains("3 exercises answered, 2 of them right.")) << page.toStdString();
    circuits::RunScore one;
    circuits::BeginExercise(one);
    circuits::CountVerdict(one, 1, false);
    EXPECT_TRUE(PlainPage(std::nullopt, one).contains("1 exercise answered, 0 of them right."));
    // Per circuit, in the order of the menus: answered, then right.
    EXPECT_TRUE(page.contains("Forward-biased diode circuit (2 resistors)\n1\n1\n"))
        << page.toStdString();
    EXPECT_TRUE(page.contains("Diode breakdown voltage (PIV)\n2\n1\n")) << page.toStdString();
    EXPECT_TRUE(page.contains("Total\n3\n2")) << page.toStdString();
    EXPECT_TRUE(page.contains("Own exercises\n0\n0\n")) << page.toStdString();
}

TEST(SolutionPageTest, OwnExercisesHaveARowOfTheirOwn) {
    circuits::RunScore score;
    circuits::BeginOwnExercise(score);
    circuits::CountVerdict(score, 2, false);
    circuits::BeginExercise(score);
    circuits::CountVerdict(score, 2, true);
    const QString page = PlainPage(std::nullopt, score);
    EXPECT_TRUE(page.contains("Forward-biased diode circuit (2 resistors)\n1\n1\n"))
        << page.toStdString();
    EXPECT_TRUE(page.contains("Own exercises\n1\n0\n")) << page.toStdString();
    EXPECT_TRUE(page.contains("Total\n2\n1")) << page.toStdString();
}

}  // namespace
