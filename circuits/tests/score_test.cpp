#include "circuits/score.h"

#include <gtest/gtest.h>

#include <vector>

#include "circuits/tests/record_fields.h"

namespace {

// One event of a run: a new exercise on screen, or a verdict of the one on screen.
struct Event {
    bool newExercise;
    int circuit;
    bool right;
};

constexpr Event Exercise() {
    return {true, 0, false};
}
constexpr Event Verdict(int circuit, bool right) {
    return {false, circuit, right};
}

struct ScoreCase {
    const char* name;
    std::vector<Event> events;
    circuits::Tally total;
    std::vector<std::pair<int, circuits::Tally>> circuits;  // the circuits with a count
};

class RunScore : public testing::TestWithParam<ScoreCase> {};

TEST_P(RunScore, CountsEachExerciseOnce) {
    const ScoreCase& c = GetParam();
    circuits::RunScore score;
    for (const Event& e : c.events) {
        if (e.newExercise) {
            circuits::BeginExercise(score);
        } else {
            circuits::CountVerdict(score, e.circuit, e.right);
        }
    }
    EXPECT_EQ(score.total.answered, c.total.answered);
    EXPECT_EQ(score.total.right, c.total.right);
    for (int circuit = 0; circuit <= circuits::kCircuitCount; ++circuit) {
        circuits::Tally expected;
        for (const auto& [number, tally] : c.circuits) {
            expected = number == circuit ? tally : expected;
        }
        EXPECT_EQ(score.circuits[circuit].answered, expected.answered) << "circuit " << circuit;
        EXPECT_EQ(score.circuits[circuit].right, expected.right) << "circuit " << circuit;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunScore,
    testing::Values(ScoreCase{"NothingYet", {}, {0, 0}, {}},
                    ScoreCase{"VerdictWithoutExercise", {Verdict(1, true)}, {0, 0}, {}},
                    ScoreCase{"OneRight", {Exercise(), Verdict(2, true)}, {1, 1}, {{2, {1, 1}}}},
                    ScoreCase{"OneWrong", {Exercise(), Verdict(4, false)}, {1, 0}, {{4, {1, 0}}}},
                    // "Answer" pressed again on the same exercise, after a press that failed once
                    // its verdict was reached, counts once.
                    ScoreCase{"AnswerAgainAfterConversionError",
                              {Exercise(), Verdict(3, false), Verdict(3, false)},
                              {1, 0},
                              {{3, {1, 0}}}},
                    ScoreCase{"FirstVerdictStands",
                              {Exercise(), Verdict(5, false), Verdict(5, true)},
                              {1, 0},
                              {{5, {1, 0}}}},
                    ScoreCase{"ExerciseWithoutAnswer",
                              {Exercise(), Exercise(), Verdict(1, true)},
                              {1, 1},
                              {{1, {1, 1}}}},
                    ScoreCase{"PerCircuit",
                              {Exercise(), Verdict(1, true), Exercise(), Verdict(1, false),
                               Exercise(), Verdict(4, true), Exercise(), Verdict(5, true)},
                              {4, 3},
                              {{1, {2, 1}}, {4, {1, 1}}, {5, {1, 1}}}},
                    ScoreCase{"NoCircuitIsNotCounted", {Exercise(), Verdict(0, true)}, {0, 0}, {}}),
    RowName());

TEST(RunScoreByValueSet, CountsEachVerdictUnderTheSetItsExerciseWasDrawnUnder) {
    circuits::RunScore score;
    circuits::BeginExercise(score);
    circuits::CountVerdict(score, 1, true);
    circuits::BeginExercise(score, "realistic parts");
    circuits::CountVerdict(score, 4, false);
    circuits::CountVerdict(score, 4, true);  // the same exercise: not counted again
    circuits::BeginExercise(score, "realistic parts");
    circuits::CountVerdict(score, 2, true);
    circuits::BeginExercise(score);
    circuits::CountVerdict(score, 5, false);
    ASSERT_EQ(score.valueSets.size(), 2u);
    EXPECT_EQ(score.valueSets[0].first, "as designed");
    EXPECT_EQ(score.valueSets[0].second.answered, 2);
    EXPECT_EQ(score.valueSets[0].second.right, 1);
    EXPECT_EQ(score.valueSets[1].first, "realistic parts");
    EXPECT_EQ(score.valueSets[1].second.answered, 2);
    EXPECT_EQ(score.valueSets[1].second.right, 1);
}

}  // namespace
