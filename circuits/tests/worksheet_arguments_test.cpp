/*
 * Reads the text arguments of a worksheet and checks both outcomes of every reader. Each reader
 * returns a reason, which is empty on success, and writes the value through a reference. The tests
 * therefore preset that value to something recognisable and expect it unchanged after a refusal.
 * Numbers, lists and names are taken strictly: blanks, signs and trailing characters are refused
 * rather than skipped.
 */
#include "circuits/worksheet_arguments.h"
#include "tests/support/table_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using test_support::PrintTo;

using circuits::ExerciseCircuits;

// Zero can mark a refusal because the accepted range starts at 1, so no accepted row needs it.
struct CountCase {
    const char* name;
    const char* text;
    int count;  // 0: refused
};

class WorksheetCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(WorksheetCountTest, ReadsOrRefuses) {
    const CountCase& c = GetParam();
    // Lies outside 1 to 100, so neither an accepted number nor a default of 0 can be mistaken for
    // an untouched value.
    int count = -1;
    const std::string reason = circuits::ReadWorksheetCount(c.text, count);
    if (c.count == 0) {
        EXPECT_EQ(reason, "The number of exercises must be a whole number from 1 to 100, not \"" +
                              std::string(c.text) + "\".");
        EXPECT_EQ(count, -1) << "a refused text leaves the value";
    } else {
        EXPECT_EQ(reason, "");
        EXPECT_EQ(count, c.count);
    }
}

// Pairs each limit with its neighbour: 1 and 100 pass, 0 and 101 do not. A reader built on
// std::stoi alone would take \"+5\", \"2.5\" and \"5 \" as 5, 2 and 5. The twenty nines do not fit
// into 64 bits, so the overflow must be noticed and not wrapped into the range.
INSTANTIATE_TEST_SUITE_P(Texts, WorksheetCountTest,
                         testing::Values(CountCase{"One", "1", 1}, CountCase{"Hundred", "100", 100},
                                         CountCase{"Zero", "0", 0},
                                         CountCase{"HundredAndOne", "101", 0},
                                         CountCase{"Negative", "-5", 0}, CountCase{"Plus", "+5", 0},
                                         CountCase{"Empty", "", 0}, CountCase{"Decimal", "2.5", 0},
                                         CountCase{"TrailingBlank", "5 ", 0},
                                         CountCase{"Huge", "99999999999999999999", 0}),
                         test_support::RowName());

struct CircuitsCase {
    const char* name;
    const char* text;
    bool accepted;
    // Indexed by circuit number with entry 0 unused, so \"1,2,4\" sets entries 1, 2 and 4. Refused
    // rows leave it empty, and the test does not read it for them.
    ExerciseCircuits circuits;
};

class WorksheetCircuitsTest : public testing::TestWithParam<CircuitsCase> {};

TEST_P(WorksheetCircuitsTest, ReadsOrRefuses) {
    const CircuitsCase& c = GetParam();
    // Circuit 1 is on beforehand, which shows that an accepted list replaces the selection instead
    // of adding to it: \"5\" has to turn circuit 1 off.
    const ExerciseCircuits before = {false, true, false, false, false, false};
    ExerciseCircuits circuits = before;
    const std::string reason = circuits::ReadWorksheetCircuits(c.text, circuits);
    if (c.accepted) {
        EXPECT_EQ(reason, "");
        EXPECT_EQ(circuits, c.circuits);
    } else {
        EXPECT_NE(reason, "");
        EXPECT_EQ(reason.find('\n'), std::string::npos) << "one line";
        // Catches a list stored item by item: \"1,2,\" is refused only at its end, and circuit 2
        // must not have been switched on by then.
        EXPECT_EQ(circuits, before);
    }
}

// Order and repetition do not matter, since the result is a set of flags. Every item must be a
// bare number from 1 to 5, so an empty item, a blank after the comma or one bad number refuses the
// whole list.
INSTANTIATE_TEST_SUITE_P(
    Texts, WorksheetCircuitsTest,
    testing::Values(CircuitsCase{"Three", "1,2,4", true, {false, true, true, false, true, false}},
                    CircuitsCase{"OnlyFive", "5", true, {false, false, false, false, false, true}},
                    CircuitsCase{
                        "Repeated", "3,3", true, {false, false, false, true, false, false}},
                    CircuitsCase{"AnyOrder", "5,1", true, {false, true, false, false, false, true}},
                    CircuitsCase{"Empty", "", false, {}}, CircuitsCase{"Six", "1,6", false, {}},
                    CircuitsCase{"ZeroIsNoCircuit", "0", false, {}},
                    CircuitsCase{"EmptyItem", "1,,2", false, {}},
                    CircuitsCase{"TrailingComma", "1,2,", false, {}},
                    CircuitsCase{"Blank", "1, 2", false, {}},
                    CircuitsCase{"Word", "all", false, {}}),
    test_support::RowName());

TEST(WorksheetCircuits, EmptyListHasItsOwnReason) {
    ExerciseCircuits circuits{};
    EXPECT_EQ(circuits::ReadWorksheetCircuits("", circuits), "The list of circuits is empty.");
}

TEST(WorksheetModel, ReadsTheThreeNamesOnly) {
    int model = 0;
    // std::pair deduces const char* for the names, so the three pairs share one type despite their
    // different lengths and can form one list.
    for (const auto& [text, expected] :
         {std::pair{"ideal", 1}, std::pair{"practical", 2}, std::pair{"complete", 3}}) {
        EXPECT_EQ(circuits::ReadWorksheetModel(text, model), "");
        EXPECT_EQ(model, expected);
    }
    for (const char* text : {"Ideal", "", "2", "complete "}) {
        // Set again for each text, to a number that is no model, so an earlier pass cannot hide a
        // write.
        model = 7;
        EXPECT_EQ(
            circuits::ReadWorksheetModel(text, model),
            "The model must be ideal, practical or complete, not \"" + std::string(text) + "\".");
        EXPECT_EQ(model, 7);
    }
}

// The largest accepted seed is 2^64 - 1, and one more is refused. Zero is a valid seed here,
// unlike in the counts. \"-1\" needs its own refusal because strtoull would turn it into the
// largest seed.
TEST(WorksheetSeed, ReadsTheWholeRangeOfTheEngine) {
    std::uint64_t seed = 5;
    EXPECT_EQ(circuits::ReadWorksheetSeed("0", seed), "");
    EXPECT_EQ(seed, 0u);
    EXPECT_EQ(circuits::ReadWorksheetSeed("18446744073709551615", seed), "");
    EXPECT_EQ(seed, 18446744073709551615u);
    for (const char* text : {"18446744073709551616", "-1", "", "12a", "0x10"}) {
        seed = 5;
        EXPECT_NE(circuits::ReadWorksheetSeed(text, seed), "") << text;
        EXPECT_EQ(seed, 5u) << text;
    }
}

}  // namespace

namespace {

// Zero can mark a refusal here too, as the range is 1 to 500.
struct StudentsCase {
    const char* name;
    const char* text;
    int number;  // 0: refused
};

class WorksheetStudentsTest : public testing::TestWithParam<StudentsCase> {};

// The number of students and the variant share their range and their way of refusing.
TEST_P(WorksheetStudentsTest, ReadsOrRefuses) {
    const StudentsCase& c = GetParam();
    int students = -1;
    int variant = -1;
    const std::string studentsReason = circuits::ReadWorksheetStudents(c.text, students);
    const std::string variantReason = circuits::ReadWorksheetVariant(c.text, variant);
    if (c.number == 0) {
        // Both messages differ only in their subject, so the shared ending is built once and a
        // change to one wording alone fails the test.
        const std::string tail =
            " must be a whole number from 1 to 500, not \"" + std::string(c.text) + "\".";
        EXPECT_EQ(studentsReason, "The number of students" + tail);
        EXPECT_EQ(variantReason, "The variant" + tail);
        EXPECT_EQ(students, -1);
        EXPECT_EQ(variant, -1);
    } else {
        EXPECT_EQ(studentsReason, "");
        EXPECT_EQ(variantReason, "");
        EXPECT_EQ(students, c.number);
        EXPECT_EQ(variant, c.number);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WorksheetStudentsTest,
    testing::Values(StudentsCase{"One", "1", 1}, StudentsCase{"FiveHundred", "500", 500},
                    StudentsCase{"Zero", "0", 0}, StudentsCase{"FiveHundredAndOne", "501", 0},
                    StudentsCase{"Negative", "-3", 0}, StudentsCase{"Empty", "", 0},
                    StudentsCase{"Word", "thirty", 0}),
    test_support::RowName());

TEST(WorksheetPaper, A4OrLetter) {
    // Starts as Letter so that reading \"a4\" has to change it; reading \"letter\" then has to
    // change it back. The refused texts below are checked against that last value.
    circuits::PaperSize paper = circuits::PaperSize::Letter;
    EXPECT_EQ(circuits::ReadWorksheetPaper("a4", paper), "");
    EXPECT_EQ(paper, circuits::PaperSize::A4);
    EXPECT_EQ(circuits::ReadWorksheetPaper("letter", paper), "");
    EXPECT_EQ(paper, circuits::PaperSize::Letter);
    for (const char* text : {"A4", "legal", ""}) {
        EXPECT_EQ(circuits::ReadWorksheetPaper(text, paper),
                  "The paper must be a4 or letter, not \"" + std::string(text) + "\".");
        EXPECT_EQ(paper, circuits::PaperSize::Letter);
    }
}

}  // namespace
