#include "circuits/random_draw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "circuits/tests/record_fields.h"
#include "tests/support/table_rows.h"

namespace {

using test_support::PrintTo;

// Hands out the words of a script and counts how many were taken.
class ScriptedWords {
  public:
    explicit ScriptedWords(std::vector<std::uint64_t> words) : words_(std::move(words)) {}
    std::uint64_t operator()() { return words_.at(taken_++); }
    std::size_t taken() const { return taken_; }

  private:
    std::vector<std::uint64_t> words_;
    std::size_t taken_ = 0;
};

constexpr std::uint64_t kLargest = ~std::uint64_t{0};

struct BoundedCase {
    const char* name;
    std::uint64_t n;
    std::vector<std::uint64_t> words;
    std::uint64_t drawn;
    std::size_t taken;
};

class BoundedDrawTest : public testing::TestWithParam<BoundedCase> {};

// 2^64 mod 3 is 1 and 2^64 mod 10 is 6: those smallest words would make the low residues one
// word more likely, so they are passed over.
TEST_P(BoundedDrawTest, RejectsTheSurplusWordsOnly) {
    const BoundedCase& c = GetParam();
    ScriptedWords words(c.words);
    EXPECT_EQ(circuits::BoundedDraw(words, c.n), c.drawn);
    EXPECT_EQ(words.taken(), c.taken);
}

INSTANTIATE_TEST_SUITE_P(
    Words, BoundedDrawTest,
    testing::Values(BoundedCase{"ThreeRejectsZero", 3, {0, 5}, 2, 2},
                    BoundedCase{"ThreeKeepsOne", 3, {1}, 1, 1},
                    BoundedCase{"ThreeKeepsTheLargestWord", 3, {kLargest}, kLargest % 3, 1},
                    BoundedCase{"TenRejectsZeroToFive", 10, {0, 3, 5, 6}, 6, 4},
                    BoundedCase{"PowerOfTwoRejectsNothing", 16, {0}, 0, 1},
                    BoundedCase{"OneAlwaysZero", 1, {kLargest}, 0, 1}),
    test_support::RowName());

// The first draws of one seed, pinned: a change of the engine or of the mapping onto 0..n-1
// would give other exercises for the seeds that teachers have printed.
TEST(RandomDraw, PinnedSequenceOfOneSeed) {
    circuits::RandomDraw draw(20261222);
    std::vector<int> drawn;
    for (int n : {5, 16, 14, 4, 2, 36, 1000, 1'000'000, 3, 7}) {
        drawn.push_back(draw(n));
    }
    EXPECT_EQ(drawn, (std::vector<int>{4, 8, 6, 1, 0, 25, 120, 174962, 2, 1}));
}

TEST(RandomDraw, ClockSeedIsNeverZero) {
    for (int i = 0; i < 100; ++i) {
        EXPECT_NE(circuits::RandomDraw::ClockSeed(), 0u);
    }
}

}  // namespace
