/*
 * Replays short runs of exercises and verdicts on a circuits::RunScore and checks the tallies it
 * holds. Beginning an exercise opens it for one verdict; the first verdict is counted and later
 * ones change nothing until another exercise begins. A counted verdict goes into the total and
 * also into either its circuit's tally or the one for the student's own givens. Further tests
 * cover the split by value set and the wording of a count.
 */
#include "circuits/score.h"

#include <gtest/gtest.h>

#include <vector>

#include "circuits/tests/record_fields.h"

namespace {

// One event of a run: a new exercise on screen, or a verdict of the one on screen.
struct Event {
    // Tells which of the other members count: own is read for a new exercise, circuit and right
    // for a verdict.
    bool newExercise;
    int circuit;
    bool right;
    bool own = false;  // a new exercise of the student's own givens
};

// The 0 and false fill members that are not read for a new exercise.
constexpr Event Exercise() {
    return {true, 0, false};
}
constexpr Event OwnExercise() {
    return {true, 0, false, true};
}
constexpr Event Verdict(int circuit, bool right) {
    return {false, circuit, right};
}

// Circuits left out of the list are expected to have counted nothing, and so is own where a row
// does not give it.
struct ScoreCase {
    const char* name;
    std::vector<Event> events;
    circuits::Tally total;
    std::vector<std::pair<int, circuits::Tally>> circuits;  // the circuits with a count
    circuits::Tally own{};
};

class RunScore : public testing::TestWithParam<ScoreCase> {};

TEST_P(RunScore, CountsEachExerciseOnce) {
    const ScoreCase& c = GetParam();
    // The namespace is needed, because plain RunScore is the fixture class here.
    circuits::RunScore score;
    for (const Event& e : c.events) {
        if (e.newExercise && e.own) {
            circuits::BeginOwnExercise(score);
        } else if (e.newExercise) {
            circuits::BeginExercise(score);
        } else {
            circuits::CountVerdict(score, e.circuit, e.right);
        }
    }
    EXPECT_EQ(score.InForce().total.answered, c.total.answered);
    EXPECT_EQ(score.InForce().total.right, c.total.right);
    // Index 0 is checked too, so a verdict without a circuit cannot slip into a tally unseen. The
    // array of tallies therefore needs kCircuitCount + 1 entries.
    for (int circuit = 0; circuit <= circuits::kCircuitCount; ++circuit) {
        circuits::Tally expected;
        for (const auto& [number, tally] : c.circuits) {
            // Keeps the zero tally unless the row lists this circuit, so a verdict counted under
            // the wrong circuit fails twice: where it is missing and where it landed.
            expected = number == circuit ? tally : expected;
        }
        EXPECT_EQ(score.InForce().circuits[circuit].answered, expected.answered)
            << "circuit " << circuit;
        EXPECT_EQ(score.InForce().circuits[circuit].right, expected.right) << "circuit " << circuit;
    }
    EXPECT_EQ(score.InForce().own.answered, c.own.answered);
    EXPECT_EQ(score.InForce().own.right, c.own.right);
}

// PerCircuit shows how the tallies add up: circuit 1 has 2 answers with 1 right, circuits 4 and 5
// have 1 right answer each, which makes 4 answers and 3 right in total. In OwnAfterDrawn the total
// of 2 is 1 from circuit 4 and 1 from own, although both verdicts name circuit 4.
// VerdictWithoutExercise expects zeros, because no exercise was open to receive the verdict.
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
                    ScoreCase{"NoCircuitIsNotCounted", {Exercise(), Verdict(0, true)}, {0, 0}, {}},
                    // The student's own givens count in the total and apart from the circuits.
                    ScoreCase{"OwnExercise", {OwnExercise(), Verdict(2, true)}, {1, 1}, {}, {1, 1}},
                    ScoreCase{"OwnExerciseCountedOnce",
                              {OwnExercise(), Verdict(3, false), Verdict(3, true)},
                              {1, 0},
                              {},
                              {1, 0}},
                    ScoreCase{"DrawnAfterOwnCountsByCircuit",
                              {OwnExercise(), Verdict(1, false), Exercise(), Verdict(1, true)},
                              {2, 1},
                              {{1, {1, 1}}},
                              {1, 0}},
                    ScoreCase{"OwnAfterDrawn",
                              {Exercise(), Verdict(4, true), OwnExercise(), Verdict(4, true)},
                              {2, 2},
                              {{4, {1, 1}}},
                              {1, 1}}),
    RowName());

// The value set is named when the exercise begins and not with the verdict, so the score has to
// remember it in between.
TEST(RunScoreByValueSet, CountsEachVerdictUnderTheSetItsExerciseWasDrawnUnder) {
    circuits::RunScore score;
    // Without a name the exercise belongs to the set called "as designed".
    circuits::BeginExercise(score);
    circuits::CountVerdict(score, 1, true);
    circuits::BeginExercise(score, "realistic parts");
    circuits::CountVerdict(score, 4, false);
    circuits::CountVerdict(score, 4, true);  // the same exercise: not counted again
    // The name is known from the exercise before, so its tally goes on and no second entry
    // appears.
    circuits::BeginExercise(score, "realistic parts");
    circuits::CountVerdict(score, 2, true);
    circuits::BeginExercise(score);
    circuits::CountVerdict(score, 5, false);
    // Asserted because the lines below index the first two entries, which stand in the order in
    // which the sets were first used.
    ASSERT_EQ(score.InForce().valueSets.size(), 2u);
    EXPECT_EQ(score.InForce().valueSets[0].first, "as designed");
    // The designed set has circuit 1 right and circuit 5 wrong, though the other set was used in
    // between. The realistic one has circuit 4 wrong and circuit 2 right.
    EXPECT_EQ(score.InForce().valueSets[0].second.answered, 2);
    EXPECT_EQ(score.InForce().valueSets[0].second.right, 1);
    EXPECT_EQ(score.InForce().valueSets[1].first, "realistic parts");
    EXPECT_EQ(score.InForce().valueSets[1].second.answered, 2);
    EXPECT_EQ(score.InForce().valueSets[1].second.right, 1);
}

}  // namespace

namespace {

// Zero takes the plural, and 11 guards against a rule that looks at the last digit alone.
TEST(ExerciseCount, TakesTheNounInTheSingularOnlyForOne) {
    const std::pair<int, const char*> counts[] = {
        {0, "0 exercises"}, {1, "1 exercise"}, {2, "2 exercises"}, {11, "11 exercises"}};
    for (const auto& [count, text] : counts) {
        EXPECT_EQ(circuits::ExerciseCount(count), text);
    }
}

}  // namespace
