/*
 * Checks the exercise generator in two ways. Scripted cases replace the random source with a fixed
 * list of answers, so the order and range of the draws, the redraws, the window texts and the
 * record fields can all be compared exactly. The other generator tests create hundreds or
 * thousands of exercises from a seeded source and check rules that must hold whatever is drawn.
 * The random source itself is tested last, for range, even spread and repeatability.
 */
#include "circuits/exercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "circuits/random_draw.h"
#include "circuits/tests/fake_window.h"
#include "circuits/tests/record_fields.h"
#include "circuits/validation.h"

namespace {

using circuits::ExerciseCircuits;
using circuits::TCircuitValues;
using V = TCircuitValues;

// The index is the circuit number, so slot 0 stays false and slots 1 to 5 are the circuits.
const ExerciseCircuits kAllCircuits = {false, true, true, true, true, true};

// Starts with every slot off and turns on the listed ones. The numbers are used directly as
// indexes, so they must lie within the six slots.
ExerciseCircuits Only(std::initializer_list<int> circuits) {
    ExerciseCircuits exercises{};
    for (int circuit : circuits) {
        exercises[static_cast<std::size_t>(circuit)] = true;
    }
    return exercises;
}

// Each entry is the n the generator must ask for and the number handed back.
using Script = std::vector<std::pair<int, int>>;

// Stands in for the random source: each call checks the requested range against the next script
// entry and returns that entry's number. The position lives in the object, so Finished() is only
// meaningful on the very instance that was called.
class ScriptedDraw {
  public:
    explicit ScriptedDraw(Script script) : script_(std::move(script)) {}

    int operator()(int n) {
        if (next_ == script_.size()) {
            // Thrown rather than answered, so a redraw loop cannot spin on a made-up number.
            throw std::logic_error("draw(" + std::to_string(n) + ") beyond the script");
        }
        const auto [expected, value] = script_[next_++];
        // next_ has already moved on, so the message counts draws from 1.
        EXPECT_EQ(n, expected) << "draw number " << next_;
        return value;
    }
    bool Finished() const { return next_ == script_.size(); }

  private:
    Script script_;
    std::size_t next_ = 0;
};

struct ScriptCase {
    const char* name;
    ExerciseCircuits exercises;
    int model;
    Script draws;
    int circuit;
    // The test starts from "Ge", so "Si" proves a write, while "Ge" can also mean the material was
    // left alone.
    std::string diode;
    std::map<std::string, std::string> texts;  // all that the window shows afterwards
    FieldValues values;                        // every other field stays as it was
};

class ScriptedExercise : public testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptedExercise, DrawsInOrderAndShowsTheValues) {
    const ScriptCase& c = GetParam();
    ScriptedDraw draw(c.draws);
    FakeWindow window;
    const TCircuitValues before = SentinelRecord();
    TCircuitValues values = before;
    int circuit = 0;
    std::string diode = "Ge";
    // std::ref makes the generator advance this draw object; with a copy, Finished() below would
    // still see the script at its start.
    circuits::GenerateExercise(c.exercises, c.model, circuit, diode, values, window,
                               std::ref(draw));
    EXPECT_TRUE(draw.Finished()) << "draws left over";
    EXPECT_EQ(circuit, c.circuit);
    EXPECT_EQ(diode, c.diode);
    EXPECT_EQ(window.texts, c.texts);
    ExpectRecord(values, before, c.values, Precision::Exact);
}

// The first draw picks the circuit: 0 is circuit 1, and a disabled pick is drawn again, as in the
// circuit 3 case, where 0 and 4 are refused before 2. Of 16, k gives 5 + k volts; of 14, k indexes
// the resistances listed in kResistances; of 4, 0 gives "Ge" and 1 to 3 give "Si". For circuit 2,
// R2 is redrawn while below R1: 1300 is refused against 1500. With R2 at 47 the dynamic resistance
// may reach 9.4, so 1000 / 100 = 10 is refused and 910 / 100 = 9.1 accepted.
INSTANTIATE_TEST_SUITE_P(
    DiodeCircuits, ScriptedExercise,
    testing::Values(
        ScriptCase{"Circuit1Practical",
                   kAllCircuits,
                   2,
                   {{5, 0}, {16, 15}, {14, 0}, {4, 2}},
                   1,
                   "Si",
                   {{"edVS", "20"}, {"edR1", "430"}, {"laDiode", "Si"}},
                   {{&V::rVS, 20}, {&V::rR1, 430}}},
        ScriptCase{"Circuit1CompleteGermanium",
                   kAllCircuits,
                   3,
                   {{5, 0}, {16, 0}, {14, 13}, {4, 0}, {14, 0}},
                   1,
                   "Ge",
                   {{"edVS", "5"}, {"edR1", "1500"}, {"laDiode", "Ge"}, {"edComplete", "4.3"}},
                   {{&V::rVS, 5}, {&V::rR1, 1500}, {&V::rRDyn, 4.3}}},
        ScriptCase{"Circuit2RedrawsSmallerR2AndDividesByTen",
                   kAllCircuits,
                   2,
                   {{5, 1}, {16, 4}, {14, 13}, {14, 12}, {14, 13}, {2, 1}, {4, 3}},
                   2,
                   "Si",
                   {{"edVS", "9"}, {"edR1", "150"}, {"edR2", "150"}, {"laDiode", "Si"}},
                   {{&V::rVS, 9}, {&V::rR1, 150}, {&V::rR2, 150}}},
        ScriptCase{"Circuit2KeepsResistancesUndivided",
                   kAllCircuits,
                   2,
                   {{5, 1}, {16, 1}, {14, 2}, {14, 5}, {2, 0}, {4, 1}},
                   2,
                   "Si",
                   {{"edVS", "6"}, {"edR1", "510"}, {"edR2", "680"}, {"laDiode", "Si"}},
                   {{&V::rVS, 6}, {&V::rR1, 510}, {&V::rR2, 680}}},
        ScriptCase{"Circuit2RedrawsDynamicResistanceAboveFifthOfR2",
                   kAllCircuits,
                   3,
                   {{5, 1}, {16, 0}, {14, 0}, {14, 1}, {2, 1}, {4, 1}, {14, 9}, {14, 8}},
                   2,
                   "Si",
                   {{"edVS", "5"},
                    {"edR1", "43"},
                    {"edR2", "47"},
                    {"laDiode", "Si"},
                    {"edComplete", "9.1"}},
                   {{&V::rVS, 5}, {&V::rR1, 43}, {&V::rR2, 47}, {&V::rRDyn, 9.1}}},
        ScriptCase{"Circuit3OnlyEnabledComplete",
                   Only({3}),
                   3,
                   {{5, 0}, {5, 4}, {5, 2}, {16, 3}, {14, 9}, {4, 1}, {11, 1}},
                   3,
                   "Si",
                   {{"edVS", "8"}, {"edR1", "1000"}, {"laDiode", "Si"}, {"edComplete", "1.1"}},
                   {{&V::rVS, 8}, {&V::rR1, 1000}, {&V::rIRev, 1.1}}}),
    RowName());

// Circuit 4 redraws all three voltages together: 40, 40, 10 fails because rVS2 must exceed rVS1,
// and 20, 45, 20 because rVS1 must exceed rVL. In circuit 5, k of 10 gives 100 * (k + 1) volts and
// k of 20 gives a current of 0.5 * (k + 1), again redrawn as a pair. For 50 V, sources of 100 and
// 600 are refused, then 200 with 3 passes, as (200 - 50) / 3 is exactly 50. For 80 V, 20 / 0.5 =
// 40 and 120 / 10 = 12 are too low, but 120 / 2 = 60 passes.
INSTANTIATE_TEST_SUITE_P(
    ZenerAndBreakdown, ScriptedExercise,
    testing::Values(
        ScriptCase{
            "Circuit4RedrawsAllThreeAndKeepsMaterial",
            kAllCircuits,
            3,
            {{5, 3},
             {21, 20},
             {36, 0},
             {11, 0},
             {21, 0},
             {36, 5},
             {11, 10},
             {21, 0},
             {36, 0},
             {11, 0},
             {21, 3},
             {11, 0}},
            4,
            "Ge",
            {{"edVS", "20"},
             {"edVS2", "40"},
             {"edVLamp", "10"},
             {"edILamp", "1.3"},
             {"edIDVS1", "0.5"}},
            {{&V::rVS1, 20}, {&V::rVS2, 40}, {&V::rVL, 10}, {&V::rIL, 1.3}, {&V::rIZ1, 0.5}}},
        ScriptCase{"Circuit5SiliconFiftyVolts",
                   kAllCircuits,
                   3,
                   {{5, 4}, {4, 3}, {5, 0}, {10, 0}, {20, 0}, {10, 5}, {20, 0}, {10, 1}, {20, 5}},
                   5,
                   "Si",
                   {{"laDiode", "Si"}, {"edVS2", "50"}, {"edVS", "200"}, {"edID", "3"}},
                   {{&V::rPIV, 50}, {&V::rVS, 200}, {&V::rID, 3}}},
        ScriptCase{"Circuit5GermaniumEightyVolts",
                   kAllCircuits,
                   1,
                   {{5, 4}, {4, 0}, {5, 2}, {10, 0}, {20, 0}, {10, 1}, {20, 19}, {10, 1}, {20, 3}},
                   5,
                   "Ge",
                   {{"laDiode", "Ge"}, {"edVS2", "80"}, {"edVS", "200"}, {"edID", "2"}},
                   {{&V::rPIV, 80}, {&V::rVS, 200}, {&V::rID, 2}}}),
    RowName());

TEST(AnyExerciseEnabled, NeedsOneOfTheFiveCircuits) {
    EXPECT_TRUE(circuits::AnyExerciseEnabled(kAllCircuits));
    EXPECT_TRUE(circuits::AnyExerciseEnabled(Only({5})));
    EXPECT_FALSE(circuits::AnyExerciseEnabled(Only({})));
    EXPECT_FALSE(circuits::AnyExerciseEnabled({true, false, false, false, false, false}))
        << "slot 0 is no circuit";
}

// Many exercises drawn with the real generator; the seed only makes a failure repeatable.
struct Exercise {
    int circuit = 0;
    std::string diode;
    TCircuitValues values;
    FakeWindow window;
};

// One random source serves the whole batch, passed by reference so that its sequence runs on from
// one exercise to the next. Each record starts zeroed, which ZenerCircuitRules relies on to see
// that rVS is untouched.
std::vector<Exercise> DrawExercises(const ExerciseCircuits& exercises, int model, int count) {
    circuits::RandomDraw draw(20240601);
    std::vector<Exercise> drawn(static_cast<std::size_t>(count));
    for (Exercise& e : drawn) {
        e.diode = "Ge";
        circuits::GenerateExercise(exercises, model, e.circuit, e.diode, e.values, e.window,
                                   std::ref(draw));
    }
    return drawn;
}

TEST(RandomExercise, DrawsOnlyTheEnabledCircuits) {
    std::set<int> circuits;
    for (const Exercise& e : DrawExercises(Only({2, 5}), 2, 500)) {
        circuits.insert(e.circuit);
    }
    EXPECT_EQ(circuits, (std::set<int>{2, 5}));
}

TEST(RandomExercise, GivenValuesPassValidation) {
    for (int model = 1; model <= 3; ++model) {
        for (Exercise& e : DrawExercises(kAllCircuits, model, 2000)) {
            TCircuitValues validated;
            // The generated record is not passed in, only a new one and the window, so the
            // displayed texts have to stand on their own.
            ASSERT_EQ(circuits::ValidateValues(e.circuit, model, validated, e.window), "")
                << "circuit " << e.circuit << " model " << model;
        }
    }
}

constexpr std::array<double, 14> kResistances = {430, 470, 510,  560,  620,  680,  750,
                                                 820, 910, 1000, 1100, 1200, 1300, 1500};

// Compares with exact equality, so the value must be the very double that dividing a listed
// resistance gives, such as 910 / 100 for 9.1.
bool IsResistance(double value, double divisor) {
    return std::any_of(kResistances.begin(), kResistances.end(),
                       [&](double r) { return r / divisor == value; });
}

TEST(RandomExercise, ParallelResistorRules) {
    int divided = 0;
    for (const Exercise& e : DrawExercises(Only({2}), 3, 3000)) {
        const TCircuitValues& v = e.values;
        EXPECT_GE(v.rR2, v.rR1);
        // The two scales cannot be confused: divided by ten the list ends at 150, while undivided
        // it starts at 430.
        const bool tenths = IsResistance(v.rR1, 10);
        EXPECT_TRUE(tenths ? IsResistance(v.rR2, 10)
                           : IsResistance(v.rR1, 1) && IsResistance(v.rR2, 1))
            << v.rR1 << " and " << v.rR2 << " divided together";
        divided += tenths;
        EXPECT_TRUE(IsResistance(v.rRDyn, 100)) << v.rRDyn;
        EXPECT_LE(v.rRDyn, v.rR2 / 5);
    }
    // Dividing is an even choice, so about 1500 of 3000 are expected; the margin of 200 is some
    // seven standard deviations.
    EXPECT_GT(divided, 1300);
    EXPECT_LT(divided, 1700);
}

TEST(RandomExercise, ZenerCircuitRules) {
    std::set<double> lampVoltages;
    for (const Exercise& e : DrawExercises(Only({4}), 3, 3000)) {
        const TCircuitValues& v = e.values;
        EXPECT_GT(v.rVS2, v.rVS1);
        EXPECT_GT(v.rVS1, v.rVL);
        EXPECT_GE(v.rVS1, 20);
        EXPECT_LE(v.rVS2, 75);
        EXPECT_EQ(e.diode, "Ge") << "no material is drawn";
        EXPECT_EQ(v.rVS, 0) << "the minimum source voltage goes to rVS1 alone";
        lampVoltages.insert(v.rVL);
    }
    // The lamp voltage comes from a draw of 11, and the redraws must not make any of its values
    // unreachable.
    EXPECT_EQ(lampVoltages.size(), 11u);
}

TEST(RandomExercise, BreakdownCircuitRules) {
    // Source voltages seen per material and breakdown voltage, and the largest current seen
    // with each source voltage.
    std::map<std::pair<std::string, double>, std::set<double>> sources;
    std::map<std::tuple<std::string, double, double>, double> largestCurrent;
    for (const Exercise& e : DrawExercises(Only({5}), 3, 20000)) {
        const TCircuitValues& v = e.values;
        sources[{e.diode, v.rPIV}].insert(v.rVS);
        // A new key starts at 0, below every current drawn, so the first one replaces it.
        double& largest = largestCurrent[{e.diode, v.rPIV, v.rVS}];
        largest = std::max(largest, v.rID);
        EXPECT_GE((v.rVS - v.rPIV) / v.rID, 50);
    }
    using Sources = std::set<double>;
    std::set<std::pair<std::string, double>> pairs;
    // The keys are collected before the lookups below, because operator[] on a map would add a
    // missing key.
    for (const auto& [key, seen] : sources) {
        pairs.insert(key);
    }
    EXPECT_EQ(pairs, (std::set<std::pair<std::string, double>>{{"Si", 50},
                                                               {"Si", 100},
                                                               {"Si", 200},
                                                               {"Si", 400},
                                                               {"Si", 600},
                                                               {"Ge", 50},
                                                               {"Ge", 60},
                                                               {"Ge", 80},
                                                               {"Ge", 100},
                                                               {"Ge", 120}}));
    // 100 is absent because it is twice 50, and 500 is the top because it is ten times 50.
    EXPECT_EQ((sources[{"Si", 50}]), (Sources{200, 300, 400, 500}));
    // At 3 the quotient is (200 - 50) / 3 = 50, right on the limit; the next step, 3.5, would fall
    // below it.
    EXPECT_EQ((largestCurrent[{"Si", 50, 200}]), 3);
    // 800 is absent as twice 400.
    EXPECT_EQ((sources[{"Si", 400}]), (Sources{500, 600, 700, 900, 1000}));
    EXPECT_EQ((sources[{"Si", 600}]), (Sources{700, 800, 900, 1000}));
    EXPECT_EQ((largestCurrent[{"Si", 600, 700}]), 2);
    // 100 is absent because even the smallest current, 0.5, gives only (100 - 80) / 0.5 = 40.
    EXPECT_EQ((sources[{"Ge", 80}]), (Sources{200, 300, 400, 500, 600, 700, 800}));
}

TEST(RandomDraw, StaysInRangeAndIsUniform) {
    circuits::RandomDraw draw(7);
    std::array<int, 5> counts{};
    for (int i = 0; i < 50000; ++i) {
        const int value = draw(5);
        // These are ASSERTs because the value indexes counts next, and one out of range would
        // write outside the array.
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 5);
        ++counts[static_cast<std::size_t>(value)];
    }
    for (int count : counts) {
        // The standard deviation is about 89, so 500 leaves ample room for chance but still
        // catches a clear bias.
        EXPECT_NEAR(count, 10000, 500);
    }
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(draw(1), 0);
    }
}

TEST(RandomDraw, SeedFixesTheSequence) {
    // The calls to equal seeds are interleaved, so state shared between instances would make the
    // sequences differ.
    circuits::RandomDraw first(42), second(42), other(43);
    std::vector<int> a, b, c;
    for (int i = 0; i < 50; ++i) {
        a.push_back(first(36));
        b.push_back(second(36));
        c.push_back(other(36));
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
