#include "circuits/worksheet.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "circuits/tests/record_fields.h"

namespace {

using circuits::Worksheet;
using circuits::WorksheetExercise;
using circuits::WorksheetSettings;

WorksheetSettings Settings(int count, int model, std::uint64_t seed) {
    WorksheetSettings settings;
    settings.count = count;
    settings.model = model;
    settings.seed = seed;
    return settings;
}

// What a pinned exercise shows: its circuit, its material and its given values as texts.
struct PinnedExercise {
    int circuit;
    std::string diode;
    std::vector<std::string> given;
};

std::vector<std::string> GivenTexts(const WorksheetExercise& exercise) {
    std::vector<std::string> texts;
    for (const auto& line : exercise.given) {
        texts.push_back(line.value);
    }
    return texts;
}

// The first exercises of one seed under the complete model, with every circuit enabled. A sheet
// printed with this seed must come out the same in every later version: a change to the engine,
// to the mapping of its words onto 0..n-1 or to the order of the generator's draws fails here.
TEST(Worksheet, PinnedFirstExercisesOfOneSeed) {
    const std::vector<PinnedExercise> pinned = {
        {5, "Ge", {"300", "50", "2"}},
        {2, "Ge", {"16", "68", "91", "8.2"}},
        {3, "Si", {"6", "470", "1.2"}},
        {4, "", {"23", "59", "15", "1.7", "0.7"}},
        {4, "", {"35", "56", "16", "1.8", "1.2"}},
        {3, "Si", {"8", "1300", "1.3"}},
        {5, "Si", {"700", "200", "7"}},
        {3, "Si", {"15", "1000", "1.8"}},
    };
    const Worksheet sheet = circuits::DrawWorksheet(Settings(8, 3, 20261222));
    ASSERT_EQ(sheet.exercises.size(), pinned.size());
    for (std::size_t i = 0; i < pinned.size(); ++i) {
        const WorksheetExercise& exercise = sheet.exercises[i];
        SCOPED_TRACE("exercise " + std::to_string(i + 1));
        EXPECT_EQ(exercise.number, static_cast<int>(i + 1));
        EXPECT_EQ(exercise.circuit, pinned[i].circuit);
        EXPECT_EQ(exercise.diode, pinned[i].diode);
        EXPECT_EQ(GivenTexts(exercise), pinned[i].given);
    }
}

struct KeyLine {
    std::string caption;
    std::string value;
    std::string unit;
};

std::vector<KeyLine> Key(const WorksheetExercise& exercise) {
    std::vector<KeyLine> key;
    for (const auto& line : exercise.asked) {
        key.push_back({line.caption, line.value, line.unit});
    }
    return key;
}

bool operator==(const KeyLine& a, const KeyLine& b) {
    return a.caption == b.caption && a.value == b.value && a.unit == b.unit;
}

void PrintTo(const KeyLine& line, std::ostream* out) {
    *out << line.caption << " = " << line.value << " " << line.unit;
}

// The key of two pinned exercises, worked out by hand: circuit 5 with VS 300 V, PIV 50 V and at
// most 2 A; the zener circuit with VS 23 V to 59 V, a 15 V lamp of 1.7 A and IZ 0.7 A at VS1.
TEST(Worksheet, KeyShowsTheResultsAsACalculationDoes) {
    const Worksheet sheet = circuits::DrawWorksheet(Settings(4, 3, 20261222));
    EXPECT_EQ(Key(sheet.exercises[0]), (std::vector<KeyLine>{
                                           {"Diode voltage VD", "50.000", "V"},
                                           {"Resistance voltage VR", "250.000", "V"},
                                           {"Min. resistance R", "125.000", "Ω"},
                                       }));
    EXPECT_EQ(Key(sheet.exercises[3]), (std::vector<KeyLine>{
                                           {"Resistance R", "3.333", "Ω"},
                                           {"Diode power PZ", "172.500", "W"},
                                           {"Total current IT (VS=VS₁)", "2.400", "A"},
                                           {"Diode current IZ (VS=VS₂)", "11.500", "A"},
                                           {"Total current IT (VS=VS₂)", "13.200", "A"},
                                       }));
    EXPECT_EQ(sheet.exercises[0].title, "Diode breakdown voltage (PIV).");
    EXPECT_EQ(sheet.exercises[3].title, "Zener diode circuit.");
}

// Circuits 1 to 3 show their currents in milliamperes, as the window does after a calculation.
TEST(Worksheet, DiodeCurrentsInMilliamperes) {
    WorksheetSettings settings = Settings(1, 2, 5);
    settings.circuits = {false, true, false, false, false, false};
    const WorksheetExercise exercise = circuits::DrawWorksheet(settings).exercises[0];
    ASSERT_EQ(exercise.given.size(), 2u);
    EXPECT_EQ(exercise.given[0].caption, "Source voltage VS");
    EXPECT_EQ(exercise.given[0].unit, "V");
    EXPECT_EQ(exercise.given[1].caption, "Limiting resistance R");
    EXPECT_EQ(exercise.given[1].unit, "Ω");
    ASSERT_EQ(exercise.asked.size(), 4u);
    EXPECT_EQ(exercise.asked[2].unit, "mA");
    EXPECT_EQ(exercise.asked[3].unit, "mA");
}

TEST(Worksheet, SameSeedSameSheetAndALongerSheetBeginsWithIt) {
    const Worksheet shorter = circuits::DrawWorksheet(Settings(10, 2, 77));
    const Worksheet longer = circuits::DrawWorksheet(Settings(30, 2, 77));
    const Worksheet other = circuits::DrawWorksheet(Settings(10, 2, 78));
    ASSERT_EQ(longer.exercises.size(), 30u);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < shorter.exercises.size(); ++i) {
        EXPECT_EQ(shorter.exercises[i].circuit, longer.exercises[i].circuit);
        EXPECT_EQ(GivenTexts(shorter.exercises[i]), GivenTexts(longer.exercises[i]));
        EXPECT_EQ(Key(shorter.exercises[i]), Key(longer.exercises[i]));
        differing += GivenTexts(shorter.exercises[i]) != GivenTexts(other.exercises[i]);
    }
    EXPECT_GE(differing, 8u) << "another seed draws other exercises";
}

TEST(Worksheet, SeedZeroDrawsAFreshSeedAndKeepsIt) {
    const Worksheet sheet = circuits::DrawWorksheet(Settings(5, 2, 0));
    ASSERT_NE(sheet.settings.seed, 0u);
    const Worksheet again = circuits::DrawWorksheet(Settings(5, 2, sheet.settings.seed));
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(GivenTexts(sheet.exercises[i]), GivenTexts(again.exercises[i]));
    }
}

TEST(Worksheet, DrawsOnlyTheChosenCircuits) {
    WorksheetSettings settings = Settings(100, 3, 9);
    settings.circuits = {false, false, true, false, true, false};
    std::set<int> drawn;
    for (const WorksheetExercise& exercise : circuits::DrawWorksheet(settings).exercises) {
        drawn.insert(exercise.circuit);
        EXPECT_EQ(exercise.diode.empty(), exercise.circuit == 4);
        // Circuit 2 under the complete model also gives the dynamic forward resistance.
        EXPECT_EQ(exercise.given.size(), exercise.circuit == 2 ? 4u : 5u);
    }
    EXPECT_EQ(drawn, (std::set<int>{2, 4}));
}

TEST(Worksheet, TheModelDecidesTheCompleteModelValue) {
    WorksheetSettings settings = Settings(1, 2, 11);
    settings.circuits = {false, false, false, true, false, false};
    EXPECT_EQ(circuits::DrawWorksheet(settings).exercises[0].given.size(), 2u);
    settings.model = 3;
    const WorksheetExercise complete = circuits::DrawWorksheet(settings).exercises[0];
    ASSERT_EQ(complete.given.size(), 3u);
    EXPECT_EQ(complete.given[2].caption, "Reverse current IRev");
    EXPECT_EQ(complete.given[2].unit, "µA");
}

// The writer sees the record after the solver and is asked only when the settings want solutions.
TEST(Worksheet, SolutionsOnlyWhenAskedFor) {
    int calls = 0;
    const circuits::SolutionWriter writer = [&calls](int circuit, int model, std::string_view diode,
                                                     const circuits::TCircuitValues& values) {
        ++calls;
        return std::vector<std::string>{
            std::to_string(circuit) + "/" + std::to_string(model) + "/" + std::string(diode),
            std::to_string(values.rVD)};
    };
    WorksheetSettings settings = Settings(3, 2, 20261222);
    settings.key = true;
    for (const auto& exercise : circuits::DrawWorksheet(settings, writer).exercises) {
        EXPECT_TRUE(exercise.solution.empty());
    }
    EXPECT_EQ(calls, 0);
    settings.solutions = true;
    const Worksheet sheet = circuits::DrawWorksheet(settings, writer);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(sheet.exercises[0].solution,
              (std::vector<std::string>{"5/2/Ge", std::to_string(50.0)}));
}

TEST(Worksheet, SolutionsBringTheKey) {
    WorksheetSettings settings;
    EXPECT_FALSE(settings.HasKey());
    settings.solutions = true;
    EXPECT_TRUE(settings.HasKey());
}

TEST(Worksheet, SettingsSummaryNamesCircuitsModelAndSeed) {
    WorksheetSettings settings = Settings(10, 1, 18446744073709551615u);
    settings.circuits = {false, true, true, false, true, false};
    EXPECT_EQ(circuits::SettingsSummary(settings),
              "Circuits 1, 2, 4; ideal model; seed 18446744073709551615");
    settings.circuits = {false, false, false, false, false, true};
    settings.model = 3;
    settings.seed = 7;
    EXPECT_EQ(circuits::SettingsSummary(settings), "Circuits 5; complete model; seed 7");
}

}  // namespace

namespace {

// Variant 1 is the seed's own sheet; the others draw from fixed mixes of seed and variant,
// pinned here from SplitMix64's finaliser worked out apart from the program.
TEST(WorksheetVariant, SeedsAreTheSameOnEveryMachine) {
    EXPECT_EQ(circuits::VariantSeed(12345, 1), 12345u);
    EXPECT_EQ(circuits::VariantSeed(12345, 2), 3778200017661327597u);
    EXPECT_EQ(circuits::VariantSeed(12345, 500), 12747446546181311971u);
    EXPECT_EQ(circuits::VariantSeed(18446744073709551615u, 7), 17388166129998380965u);
}

TEST(WorksheetVariant, EachStudentsSheetIsItsVariantAlone) {
    WorksheetSettings settings = Settings(10, 2, 4242);
    settings.students = circuits::NumberedStudents(3);
    ASSERT_EQ(settings.SheetCount(), 3);
    EXPECT_EQ(settings.students[2].name, "Student 3");
    EXPECT_EQ(settings.students[2].variant, 3);
    std::vector<std::vector<std::string>> givens;
    for (int sheet = 0; sheet < 3; ++sheet) {
        const auto exercises = circuits::DrawSheet(settings, sheet, {}, false);
        WorksheetSettings alone = Settings(10, 2, 4242);
        alone.students = {{"Student", sheet + 1}};
        const auto single = circuits::DrawSheet(alone, 0, {}, false);
        ASSERT_EQ(exercises.size(), 10u);
        ASSERT_EQ(single.size(), 10u);
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            EXPECT_EQ(exercises[i].circuit, single[i].circuit);
            EXPECT_EQ(GivenTexts(exercises[i]), GivenTexts(single[i]));
            for (const std::string& text : GivenTexts(exercises[i])) {
                texts.push_back(text);
            }
        }
        givens.push_back(texts);
    }
    // Variant 1 is the plain sheet of the seed; the variants differ from one another.
    const Worksheet plain = circuits::DrawWorksheet(Settings(10, 2, 4242));
    std::vector<std::string> plainTexts;
    for (const WorksheetExercise& exercise : plain.exercises) {
        for (const std::string& text : GivenTexts(exercise)) {
            plainTexts.push_back(text);
        }
    }
    EXPECT_EQ(givens[0], plainTexts);
    EXPECT_NE(givens[0], givens[1]);
    EXPECT_NE(givens[1], givens[2]);
}

TEST(WorksheetVariant, SummaryNamesTheVariantOfAStudentsSheet) {
    WorksheetSettings settings = Settings(10, 3, 77);
    settings.circuits = {false, true, false, false, true, false};
    const circuits::WorksheetStudent student{"Анна Петрова", 12};
    EXPECT_EQ(circuits::SettingsSummary(settings, &student),
              "Circuits 1, 4; complete model; seed 77; variant 12");
    EXPECT_EQ(circuits::SettingsSummary(settings, nullptr),
              "Circuits 1, 4; complete model; seed 77");
}

struct InstructionsCase {
    const char* name;
    int model;
    std::string modelLine;
};

class WorksheetInstructionsTest : public testing::TestWithParam<InstructionsCase> {};

TEST_P(WorksheetInstructionsTest, ModelUnitsDecimalsAndTheMarkingRule) {
    WorksheetSettings settings = Settings(10, GetParam().model, 1);
    const std::vector<std::string> lines = circuits::WorksheetInstructions(settings);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], GetParam().modelLine);
    EXPECT_EQ(lines[1],
              "Write each answer in the unit beside its line (V, mA, A, Ω, W) with three decimals, "
              "as in 4.300.");
    EXPECT_EQ(lines[2],
              "An answer is right when it differs from the true value by less than 0.001 in V, A, "
              "Ω or W (by less than 1 mA for a current typed in mA).");
    // Another rule in force is stated in its place.
    settings.markingRule = circuits::MarkingRule::Relative;
    EXPECT_EQ(circuits::WorksheetInstructions(settings).at(2),
              "An answer is right when it is within 1 % of the true value, or within 0.0005 in "
              "the unit of its line, whichever is larger; a value worked out correctly from your "
              "own earlier answer counts as right.");
}

INSTANTIATE_TEST_SUITE_P(
    Models, WorksheetInstructionsTest,
    testing::Values(
        InstructionsCase{"Ideal", 1,
                         "Diode model of circuits 1 to 3: ideal, without forward voltage: VF = 0 V "
                         "for Si and Ge."},
        InstructionsCase{
            "Practical", 2,
            "Diode model of circuits 1 to 3: practical, forward voltage VF = 0.7 V for "
            "Si and 0.3 V for Ge."},
        InstructionsCase{"Complete", 3,
                         "Diode model of circuits 1 to 3: complete, forward voltage VF = 0.7 V for "
                         "Si and 0.3 V for Ge, with the dynamic forward resistance RDyn of a "
                         "forward-biased diode and the reverse current IRev of a reverse-biased "
                         "one as each exercise gives them."}),
    [](const testing::TestParamInfo<InstructionsCase>& info) { return info.param.name; });

// The givens the window's labels name without a symbol carry it on the sheet.
TEST(Worksheet, GivenValuesCarryTheirSymbols) {
    std::map<std::string, std::string> captions;  // unit to caption of the model's own given
    for (const auto& [circuits, model] : std::vector<std::pair<circuits::ExerciseCircuits, int>>{
             {{false, false, true, false, false, false}, 3},
             {{false, false, false, true, false, false}, 3},
             {{false, false, false, false, false, true}, 2}}) {
        WorksheetSettings settings = Settings(1, model, 5);
        settings.circuits = circuits;
        const WorksheetExercise exercise = circuits::DrawWorksheet(settings).exercises.at(0);
        captions[exercise.given.back().unit] = exercise.given.back().caption;
    }
    EXPECT_EQ(captions["Ω"], "Dynamic forward resistance RDyn");
    EXPECT_EQ(captions["µA"], "Reverse current IRev");
    EXPECT_EQ(captions["A"], "Max. circuit current IMax");
}

}  // namespace
