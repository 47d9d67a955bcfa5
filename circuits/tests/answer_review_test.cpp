/*
 * Checks that the review of an exercise's answers agrees with the plain check of the same boxes.
 * Each test solves a problem, fills fake windows with typed texts and passes both to ReviewAnswers
 * and CheckAnswers. Together they cover the verdict and slips per box, the order in which boxes
 * are read and the error for text that is no number.
 */
#include "circuits/answer_review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "circuits/answers.h"
#include "circuits/number_text.h"
#include "circuits/tests/solved_problems.h"

namespace {

using V = circuits::TCircuitValues;

// VS 10 V across 100 Ω and silicon: VD 0.7 V, VR 9.3 V, ID = IR = 93 mA; the ideal model gives
// 100 mA.
const FieldValues kForward = {{&V::rVS, 10}, {&V::rR1, 100}};

TEST(ReviewAnswers, GivesTypedCorrectMarkAndSlipPerBox) {
    const SolvedProblem p = Solved(1, 2, "Si", kForward);
    // The leading space in " 9.3" must survive in the typed text and still count as right. The 100
    // is what the ideal model gives, 10 V / 100 Ω = 0.1 A, so this box alone is wrong and has a
    // recognisable slip.
    FakeWindow window{{"edVD", "0.7"}, {"edVR", " 9.3"}, {"edID", "100"}, {"edIR", "93.0"}};
    const auto reviews = circuits::ReviewAnswers(p.circuit, p.model, p.diode, p.values, window);
    ASSERT_EQ(reviews.size(), 4u);
    const std::vector<std::string> typed = {"0.7", " 9.3", "100", "93.0"};
    const std::vector<std::string> correct = {"0.700", "9.300", "93.000", "93.000"};
    const std::vector<bool> right = {true, true, false, true};
    for (std::size_t i = 0; i < reviews.size(); ++i) {
        SCOPED_TRACE(std::string(reviews[i].entry.quantity));
        EXPECT_EQ(reviews[i].typed, typed[i]);
        EXPECT_EQ(reviews[i].correct, correct[i]);
        EXPECT_EQ(reviews[i].right, right[i]);
        EXPECT_EQ(reviews[i].slips.empty(), right[i]);
    }
    ASSERT_EQ(reviews[2].slips.size(), 1u);
    EXPECT_EQ(reviews[2].slips.front().slip->name, "IdealInsteadOfPractical");
    EXPECT_EQ(reviews[2].slips.front().slippedText, "100.000");
    EXPECT_FALSE(circuits::CheckAnswers(p.circuit, p.values, window));
}

TEST(ReviewAnswers, ReadsEachBoxOnceAsTheCheckDoes) {
    const SolvedProblem p = Solved(5, 2, "Si", {{&V::rVS, 500}, {&V::rPIV, 200}, {&V::rID, 3.5}});
    // Both windows hold no texts; what counts is the list of boxes each one was asked for, in
    // order and with repeats.
    FakeWindow reviewed;
    FakeWindow checked;
    circuits::ReviewAnswers(p.circuit, p.model, p.diode, p.values, reviewed);
    circuits::CheckAnswers(p.circuit, p.values, checked);
    EXPECT_EQ(reviewed.reads, checked.reads);
}

TEST(ReviewAnswers, RaisesTheConversionErrorOfTheCheck) {
    const SolvedProblem p = Solved(1, 2, "Si", kForward);
    // The first box is wrong (5 against 0.7) and the last has a comma. The conversion error must
    // win over the wrong answer in both functions.
    FakeWindow window{{"edVD", "5"}, {"edIR", "9,3"}};
    EXPECT_THROW(circuits::CheckAnswers(p.circuit, p.values, window), circuits::ConversionError);
    EXPECT_THROW(circuits::ReviewAnswers(p.circuit, p.model, p.diode, p.values, window),
                 circuits::ConversionError);
}

}  // namespace
