// The numbers of the electronics help's worked examples against a computation of their own: each
// worked line "<quantity> = … = <number> <unit>" of help1.txt must give the value that the
// formulas of the help compute, to the decimals it is written with. The test computes the values
// here, apart from the solver, so a wrong step in the text, in the help's formulas or in the
// solver shows here or in help_examples_test.cpp, where the window's results are compared. The
// claims the help makes about circuit 2 under the complete model, how far the program's two
// passes can be from the exact solution and which exact answers the exercises mark wrong, are
// checked over every exercise the generator can draw.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "circuits/answers.h"
#include "circuits/number_text.h"
#include "circuits/solver.h"
#include "circuits/tests/thevenin_oracle.h"
#include "help/help_file.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/table_rows.h"

namespace diodes_test {

namespace {

constexpr double kSilicon = 0.7;
constexpr double kGermanium = 0.3;

// A worked line: the number after its last " = ", with a unit and nothing else after it.
const QRegularExpression kWorkedLine(
    QStringLiteral(R"(^\s+\S.* = (-?\d+(?:\.\d+)?) (V|A|mA|µA|Ω|W)$)"));

// The two passes of circuit 2 under the complete model, step by step as the help writes them.
struct TwoPass {
    double Rt, I1, VR1First, I2First, IDFirst, VD, I2, VR1, IR1, ID;
};

TwoPass TwoPasses(double VS, double R1, double R2, double RDyn, double VF) {
    TwoPass p{};
    p.Rt = R2 * RDyn / (R2 + RDyn) + R1;
    p.I1 = (VS - VF) / p.Rt;
    p.VR1First = R1 * p.I1;
    p.I2First = (VS - p.VR1First) / R2;
    p.IDFirst = p.I1 - p.I2First;
    p.VD = p.IDFirst * RDyn + VF;
    p.I2 = p.VD / R2;
    p.VR1 = VS - p.VD;
    p.IR1 = p.VR1 / R1;
    p.ID = p.IR1 - p.I2;
    return p;
}

// The exact solution of circuit 2 through the Thevenin equivalent seen from the diode.
struct Exact {
    double VTh, RTh, ID, VD, VR1, IR1;
};

Exact Thevenin(double VS, double R1, double R2, double RDyn, double VF) {
    Exact e{};
    e.VTh = VS * R2 / (R1 + R2);
    e.RTh = R1 * R2 / (R1 + R2);
    e.ID = (e.VTh - VF) / (e.RTh + RDyn);
    e.VD = e.ID * RDyn + VF;
    e.VR1 = VS - e.VD;
    e.IR1 = e.VR1 / R1;
    return e;
}

double InMilliamperes(double amperes) {
    return amperes * 1000;
}

}  // namespace

// One worked line: the quantity it begins with, the value it must show and its unit.
struct WorkedStep {
    QString quantity;
    double value;
    QString unit;
};

struct WorkedExampleRow {
    std::string name;
    QString opening;  // the example's first line in help1.txt; it runs to the next empty line
    std::vector<WorkedStep> steps;
};

namespace {

std::vector<WorkedStep> TwoPassSteps(const TwoPass& p) {
    return {{"Rt", p.Rt, "Ω"},
            {"I1", p.I1, "A"},
            {"VR1", p.VR1First, "V"},
            {"I2", p.I2First, "A"},
            {"ID", p.IDFirst, "A"},
            {"VD", p.VD, "V"},
            {"I2", p.I2, "A"},
            {"VR1", p.VR1, "V"},
            {"IR1", InMilliamperes(p.IR1), "mA"},
            {"ID", InMilliamperes(p.ID), "mA"}};
}

std::vector<WorkedStep> Joined(std::vector<std::vector<WorkedStep>> parts) {
    std::vector<WorkedStep> steps;
    for (const auto& part : parts) {
        steps.insert(steps.end(), part.begin(), part.end());
    }
    return steps;
}

std::vector<WorkedExampleRow> WorkedExamples() {
    // Circuit 1: VD = VF and ID = (VS - VD) / R, or under the complete model
    // ID = (VS - VF) / (R + RDyn) and VD = ID × RDyn + VF; VR = ID × R.
    const double idPractical = (10 - kSilicon) / 1000;
    const double idComplete = (10 - kSilicon) / (1000 + 10);
    // Circuit 2, practical model: ID = (VS - VF) / R1 - VF / R2.
    const double ir1Practical = (12 - kSilicon) / 1000;
    const TwoPass tenVolts = TwoPasses(10, 1000, 1000, 10, kSilicon);
    const Exact tenVoltsExact = Thevenin(10, 1000, 1000, 10, kSilicon);
    const TwoPass sevenVolts = TwoPasses(7, 43, 75, 15, kSilicon);
    const Exact sevenVoltsExact = Thevenin(7, 43, 75, 15, kSilicon);
    // Circuit 4 from the unrounded R, and from the R of 6.667 Ω the window shows.
    const double r = (20 - 10) / (1 + 0.5);
    const double it2 = (40 - 10) / r;
    const double it2Rounded = (40 - 10) / 6.667;

    return {
        {"Circuit1Practical",
         "Worked example, practical model, silicon: VS = 10 V, R = 1000 Ω.",
         {{"VD", kSilicon, "V"},
          {"ID", InMilliamperes(idPractical), "mA"},
          {"IR", InMilliamperes(idPractical), "mA"},
          {"VR", idPractical * 1000, "V"}}},
        {"Circuit1Complete",
         "The same circuit under the complete model with RDyn = 10 Ω:",
         {{"ID", InMilliamperes(idComplete), "mA"},
          {"VD", idComplete * 10 + kSilicon, "V"},
          {"VR", idComplete * 1000, "V"}}},
        // Below VF the formula gives a negative current; the diode is off: no current, VD = VS.
        {"Circuit1DiodeOff",
         "Example, practical model, silicon: VS = 0.5 V, R = 100 Ω.",
         {{"ID", InMilliamperes((0.5 - kSilicon) / 100), "mA"},
          {"ID", 0, "mA"},
          {"VR", 0, "V"},
          {"VD", 0.5, "V"}}},
        {"Circuit2Practical",
         "Worked example, practical model, silicon: VS = 12 V, R1 = 1000 Ω, R2 = 1500 Ω.",
         {{"VD", kSilicon, "V"},
          {"I2", kSilicon / 1500, "A"},
          {"VR1", 12 - kSilicon, "V"},
          {"IR1", InMilliamperes(ir1Practical), "mA"},
          {"ID", InMilliamperes(ir1Practical - kSilicon / 1500), "mA"}}},
        {"Circuit2Complete",
         "Worked example, complete model, silicon: VS = 10 V, R1 = R2 = 1000 Ω, RDyn = 10 Ω.",
         Joined({TwoPassSteps(tenVolts),
                 {{"VTh", tenVoltsExact.VTh, "V"},
                  {"RTh", tenVoltsExact.RTh, "Ω"},
                  {"ID", InMilliamperes(tenVoltsExact.ID), "mA"},
                  {"VD", tenVoltsExact.VD, "V"},
                  {"ΔVD", tenVolts.VD - tenVoltsExact.VD, "V"},
                  {"ΔID", InMilliamperes(tenVolts.ID - tenVoltsExact.ID), "mA"}}})},
        {"Circuit2CompleteLowResistances",
         "Worked example, complete model, silicon: VS = 7 V, R1 = 43 Ω, R2 = 75 Ω, RDyn = 15 Ω.",
         Joined({TwoPassSteps(sevenVolts),
                 {{"ID × RDyn + VF", sevenVolts.ID * 15 + kSilicon, "V"},
                  {"VTh", sevenVoltsExact.VTh, "V"},
                  {"RTh", sevenVoltsExact.RTh, "Ω"},
                  {"ID", InMilliamperes(sevenVoltsExact.ID), "mA"},
                  {"VD", sevenVoltsExact.VD, "V"},
                  {"VR1", sevenVoltsExact.VR1, "V"},
                  {"IR1", InMilliamperes(sevenVoltsExact.IR1), "mA"},
                  {"ΔVD", sevenVolts.VD - sevenVoltsExact.VD, "V"},
                  {"ΔID", InMilliamperes(sevenVolts.ID - sevenVoltsExact.ID), "mA"}}})},
        // With the diode off R1 and R2 form a plain divider: VD = VTh, IR1 = VS / (R1 + R2).
        {"Circuit2DiodeOff",
         "Example, practical model, silicon: VS = 1.2 V, R1 = R2 = 1000 Ω.",
         {{"VTh", 1.2 * 1000 / (1000 + 1000), "V"},
          {"ID", 0, "mA"},
          {"VD", 1.2 * 1000 / (1000 + 1000), "V"},
          {"IR1", InMilliamperes(1.2 / (1000 + 1000)), "mA"},
          {"VR1", 1000 * (1.2 / (1000 + 1000)), "V"}}},
        {"Circuit3Complete",
         "Worked example, complete model: VS = 10 V, R = 1200 Ω, IRev = 2 µA.",
         {{"ID", InMilliamperes(2e-6), "mA"},
          {"VR", 1200 * 2e-6, "V"},
          {"VD", 10 - 1200 * 2e-6, "V"}}},
        {"Circuit4",
         "Worked example: VS1 = 20 V, VS2 = 40 V, VL = 10 V, IL = 1 A, IZ1 = 0.5 A.",
         {{"IT1", 1 + 0.5, "A"},
          {"R", r, "Ω"},
          {"IT2", it2, "A"},
          {"IZ2", it2 - 1, "A"},
          {"PZ", 10 * (it2 - 1), "W"},
          {"IT2", it2Rounded, "A"},
          {"IZ2", it2Rounded - 1, "A"},
          {"PZ", 10 * (it2Rounded - 1), "W"},
          {"ΔPZ", 10 * (it2Rounded - 1) - 10 * (it2 - 1), "W"}}},
        // A burnt-out lamp leaves all of IT2 to the zener diode.
        {"Circuit4LampBurntOut",
         "If the lamp burns out, its current stops and all of IT flows through the zener diode: at "
         "the",
         {{"IZ", it2, "A"}, {"PZ", 10 * it2, "W"}}},
        {"Circuit5",
         "Worked example: VS = 500 V, PIV = 200 V, IMax = 3.5 A.",
         {{"VD", 200, "V"}, {"VR", 500 - 200, "V"}, {"R", (500 - 200) / 3.5, "Ω"}}},
    };
}

// The written number and its unit, when the line is a worked line of `quantity`.
struct Written {
    double number = 0;
    int decimals = 0;
    QString unit;
};

std::optional<Written> WrittenResult(const QString& line, const QString& quantity) {
    const QString text = line.trimmed();
    if (!text.startsWith(quantity) || !text.mid(quantity.size()).trimmed().startsWith(u'=')) {
        return std::nullopt;
    }
    const QRegularExpressionMatch match = kWorkedLine.match(line);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const std::string number = match.captured(1).toStdString();
    Written written;
    std::from_chars(number.data(), number.data() + number.size(), written.number);
    const auto point = number.find('.');
    written.decimals = point == std::string::npos ? 0 : int(number.size() - point - 1);
    written.unit = match.captured(2);
    return written;
}

// True when `value` rounded to the written decimals is the written number.
bool RoundsTo(double value, const Written& written) {
    return std::fabs(value - written.number) <= 0.5 * std::pow(10.0, -written.decimals) * 1.000001;
}

}  // namespace

class HelpWorkedStepsTest : public testing::TestWithParam<WorkedExampleRow> {};

TEST_P(HelpWorkedStepsTest, EveryWorkedLineShowsTheComputedValue) {
    const QStringList lines = quorvane::ReadHelpLines("help1.txt");
    const WorkedExampleRow& row = GetParam();
    qsizetype line = lines.indexOf(row.opening);
    ASSERT_GE(line, 0) << "help1.txt has no line \"" << row.opening.toStdString() << "\"";
    for (const WorkedStep& step : row.steps) {
        std::optional<Written> written;
        while (!written && ++line < lines.size() && !lines[line].isEmpty()) {
            written = WrittenResult(lines[line], step.quantity);
        }
        ASSERT_TRUE(written) << "no worked line for " << step.quantity.toStdString()
                             << " in this example, or not in the order of the steps";
        EXPECT_EQ(written->unit, step.unit) << lines[line].toStdString();
        EXPECT_TRUE(RoundsTo(step.value, *written))
            << lines[line].toStdString() << "\n  computed: " << circuits::ValueToText(step.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, HelpWorkedStepsTest, testing::ValuesIn(WorkedExamples()),
                         test_support::RowName());

// A worked line added to the help text without a step here would go unchecked.
TEST(HelpWorkedStepsTableTest, CoversEveryWorkedLineOfTheHelpText) {
    qsizetype worked = 0;
    for (const QString& line : quorvane::ReadHelpLines("help1.txt")) {
        worked += kWorkedLine.match(line).hasMatch() ? 1 : 0;
    }
    qsizetype steps = 0;
    for (const WorkedExampleRow& row : WorkedExamples()) {
        steps += static_cast<qsizetype>(row.steps.size());
    }
    EXPECT_EQ(worked, steps);
}

// The two examples that the help works with the diode off really are below VF.
TEST(HelpDiodeOffTest, ExamplesLeaveTheDiodeLessThanVF) {
    EXPECT_LT(0.5, kSilicon);
    EXPECT_LT(Thevenin(1.2, 1000, 1000, 0, kSilicon).VTh, kSilicon);
    double VD = 0, VR = 0, ID = 0, IR = 0;
    circuits::CalcCircuit1(2, "Si", 0.5, 100, 0, VD, VR, ID, IR);
    EXPECT_LT(ID, 0);
    circuits::CalcCircuit2(2, "Si", 1.2, 1000, 1000, 0, VD, VR, ID, IR);
    EXPECT_LT(ID, 0);
}

namespace {

// The answer boxes of an exercise, as a plain map of texts.
class TypedAnswers : public circuits::WindowAccess {
  public:
    std::string Text(std::string_view name) const override {
        const auto found = texts.find(std::string(name));
        return found == texts.end() ? std::string() : found->second;
    }
    void SetText(std::string_view name, std::string_view text) override {
        texts[std::string(name)] = std::string(text);
    }
    void SetFocus(std::string_view) override {}

    std::map<std::string, std::string> texts;
};

// Every circuit-2 exercise under the complete model as the generator draws them: VS 5 to 20 V,
// R1 and R2 >= R1 from the exercise resistances, both divided by 10 or neither, RDyn a hundredth
// of an exercise resistance and at most R2 / 5, silicon or germanium.
struct Circuit2Exercise {
    double VS, R1, R2, RDyn, VF;
};

std::vector<Circuit2Exercise> Circuit2Exercises(bool tenths) {
    const double resistances[] = {430, 470, 510,  560,  620,  680,  750,
                                  820, 910, 1000, 1100, 1200, 1300, 1500};
    std::vector<Circuit2Exercise> exercises;
    for (int VS = 5; VS <= 20; ++VS) {
        for (double R1 : resistances) {
            for (double R2 : resistances) {
                for (double hundredfold : resistances) {
                    const double RDyn = hundredfold / 100;
                    const double divisor = tenths ? 10 : 1;
                    if (R2 < R1 || RDyn > R2 / divisor / 5) {
                        continue;
                    }
                    for (double VF : {kSilicon, kGermanium}) {
                        exercises.push_back({double(VS), R1 / divisor, R2 / divisor, RDyn, VF});
                    }
                }
            }
        }
    }
    return exercises;
}

struct Difference {
    double VD, ID;
};

std::string Material(double VF) {
    return VF == kSilicon ? "Si" : "Ge";
}

// The program's two-pass values less the exact ones.
Difference TwoPassMinusExact(const Circuit2Exercise& e) {
    double VD = 0, VR = 0, ID = 0, IR = 0;
    circuits::CalcCircuit2(3, Material(e.VF), e.VS, e.R1, e.R2, e.RDyn, VD, VR, ID, IR);
    const Exact x = Thevenin(e.VS, e.R1, e.R2, e.RDyn, e.VF);
    return {VD - x.VD, ID - x.ID};
}

// The exact solution typed in full as the answer to the exercise, marked by the program.
bool ExactAnswerMarkedRight(const Circuit2Exercise& e) {
    circuits::TCircuitValues values;
    values.rVS = e.VS;
    values.rR1 = e.R1;
    values.rR2 = e.R2;
    values.rRDyn = e.RDyn;
    circuits::CalcCircuit(2, 3, Material(e.VF), values);
    const Exact x = Thevenin(e.VS, e.R1, e.R2, e.RDyn, e.VF);
    TypedAnswers typed;
    typed.texts = {{"edVD", circuits::ValueToText(x.VD)},
                   {"edVR", circuits::ValueToText(x.VR1)},
                   {"edID", circuits::ValueToText(InMilliamperes(x.ID))},
                   {"edIR", circuits::ValueToText(InMilliamperes(x.IR1))}};
    return circuits::CheckAnswers(2, values, typed);
}

}  // namespace

// "The difference does not depend on VS", "proportional to VF", "the largest difference that any
// exercise can have" is that of R1 = 43 Ω, R2 = 75 Ω, RDyn = 15 Ω with silicon.
TEST(HelpTwoPassDifferenceTest, DependsOnTheResistancesAndVFOnlyAndIsLargestInTheExample) {
    const Difference example = TwoPassMinusExact({7, 43, 75, 15, kSilicon});
    for (bool tenths : {false, true}) {
        for (const Circuit2Exercise& e : Circuit2Exercises(tenths)) {
            const Difference d = TwoPassMinusExact(e);
            const Difference at5V = TwoPassMinusExact({5, e.R1, e.R2, e.RDyn, e.VF});
            const Difference silicon = TwoPassMinusExact({e.VS, e.R1, e.R2, e.RDyn, kSilicon});
            ASSERT_NEAR(d.VD, at5V.VD, 1e-12);
            ASSERT_NEAR(d.ID, at5V.ID, 1e-12);
            ASSERT_NEAR(d.VD, silicon.VD * e.VF / kSilicon, 1e-12);
            ASSERT_NEAR(d.ID, silicon.ID * e.VF / kSilicon, 1e-12);
            ASSERT_LE(std::fabs(d.VD), std::fabs(example.VD) + 1e-12);
            ASSERT_LE(std::fabs(d.ID), std::fabs(example.ID) + 1e-12);
            // "VTh is at least VS / 2": no exercise has the diode off.
            ASSERT_GE(Thevenin(e.VS, e.R1, e.R2, e.RDyn, e.VF).VTh, 2.5);
        }
    }
}

// "Exact answers are marked wrong in almost every exercise with R1 and R2 of 43 to 150 Ω, and in
// a few with R1 and R2 of 430 to 1500 Ω." Counted over the exercises the generator can draw.
TEST(HelpTwoPassDifferenceTest, ExactAnswersAreMarkedWrongAsTheHelpSays) {
    const auto wrongShare = [](bool tenths) {
        const std::vector<Circuit2Exercise> exercises = Circuit2Exercises(tenths);
        qsizetype wrong = 0;
        for (const Circuit2Exercise& e : exercises) {
            wrong += ExactAnswerMarkedRight(e) ? 0 : 1;
        }
        return double(wrong) / double(exercises.size());
    };
    EXPECT_GT(wrongShare(true), 0.9);
    const double large = wrongShare(false);
    EXPECT_GT(large, 0);
    EXPECT_LT(large, 0.01);
}

// The exact solution the help teaches is the core's exact solution of circuit 2.
TEST(HelpExactSolutionTest, IsTheCoresExactSolution) {
    for (const Circuit2Exercise& e : {Circuit2Exercise{10, 1000, 1000, 10, kSilicon},
                                      Circuit2Exercise{7, 43, 75, 15, kSilicon}}) {
        const Exact taught = Thevenin(e.VS, e.R1, e.R2, e.RDyn, e.VF);
        const circuits::TheveninSolution core =
            circuits::SolveCircuit2Exact(e.VS, e.R1, e.R2, e.VF, e.RDyn);
        EXPECT_DOUBLE_EQ(core.VTh, taught.VTh);
        EXPECT_DOUBLE_EQ(core.RTh, taught.RTh);
        EXPECT_DOUBLE_EQ(core.ID, taught.ID);
        EXPECT_DOUBLE_EQ(core.VD, taught.VD);
        EXPECT_DOUBLE_EQ(core.VR, taught.VR1);
        EXPECT_DOUBLE_EQ(core.IR, taught.IR1);
    }
}

// "Typed as answers to this exercise, all four exact values are marked wrong"; one at a time.
TEST(HelpTwoPassDifferenceTest, EveryExactValueOfTheExampleIsMarkedWrong) {
    circuits::TCircuitValues values;
    values.rVS = 7;
    values.rR1 = 43;
    values.rR2 = 75;
    values.rRDyn = 15;
    circuits::CalcCircuit(2, 3, "Si", values);
    const Exact x = Thevenin(7, 43, 75, 15, kSilicon);
    const std::pair<const char*, double> exact[] = {{"edVD", x.VD},
                                                    {"edVR", x.VR1},
                                                    {"edID", InMilliamperes(x.ID)},
                                                    {"edIR", InMilliamperes(x.IR1)}};
    for (const auto& [box, value] : exact) {
        TypedAnswers typed;
        typed.texts = {{"edVD", circuits::ResultToText(values.rVD)},
                       {"edVR", circuits::ResultToText(values.rVR)},
                       {"edID", circuits::ResultToText(InMilliamperes(values.rID))},
                       {"edIR", circuits::ResultToText(InMilliamperes(values.rIR))}};
        EXPECT_TRUE(circuits::CheckAnswers(2, values, typed));
        typed.texts[box] = circuits::ValueToText(value);
        EXPECT_FALSE(circuits::CheckAnswers(2, values, typed)) << box;
    }
}

}  // namespace diodes_test
