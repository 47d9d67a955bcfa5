/*
 * Holds the sheets, which tie a quantity to its record field, box and unit, against what the rest
 * of the program does. An exercise is generated on a record filled with sentinels, and the fields
 * that changed must be those of the sheet of givens. Solving the same record must then change the
 * fields of the sheet of results. Separate tests cover the conversion between record and shown
 * units, its overflow, and circuit numbers without a sheet.
 */
#include "circuits/result_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "circuits/arithmetic.h"
#include "circuits/exercise.h"
#include "circuits/number_text.h"
#include "circuits/random_draw.h"
#include "circuits/solver.h"
#include "circuits/tests/fake_window.h"
#include "circuits/tests/record_fields.h"

namespace {

using circuits::SheetEntry;
using circuits::TCircuitValues;

struct CircuitModel {
    const char* name;
    int circuit;
    int model;
};

// The three diode models apply to circuits 1 to 3; circuits 4 and 5 are run with model 2 alone.
const CircuitModel kCircuitModels[] = {
    {"Circuit1Ideal", 1, 1}, {"Circuit1Practical", 1, 2}, {"Circuit1Complete", 1, 3},
    {"Circuit2Ideal", 2, 1}, {"Circuit2Practical", 2, 2}, {"Circuit2Complete", 2, 3},
    {"Circuit3Ideal", 3, 1}, {"Circuit3Practical", 3, 2}, {"Circuit3Complete", 3, 3},
    {"Circuit4", 4, 2},      {"Circuit5", 5, 2},
};

// Finds the name of a field by comparing member pointers. The result is a set, so the order of the
// sheet plays no part in the comparisons below.
std::set<std::string> FieldNames(std::span<const SheetEntry> sheet) {
    std::set<std::string> names;
    for (const SheetEntry& entry : sheet) {
        for (const NamedField& f : kAllFields) {
            if (f.field == entry.field) {
                names.emplace(f.name);
            }
        }
    }
    return names;
}

// The fields of the record that differ bit for bit from the sentinel.
std::set<std::string> WrittenFields(const TCircuitValues& values) {
    const TCircuitValues sentinel = SentinelRecord();
    std::set<std::string> names;
    for (const NamedField& f : kAllFields) {
        if (std::memcmp(&(values.*f.field), &(sentinel.*f.field), sizeof(double)) != 0) {
            names.emplace(f.name);
        }
    }
    return names;
}

class SheetOfCircuit : public testing::TestWithParam<CircuitModel> {
  protected:
    // A generated exercise of the row's circuit, on a sentinel record so every write shows.
    TCircuitValues Generate(FakeWindow& window) {
        // The braces clear the flags, so the one set next leaves the generator a single circuit to
        // choose.
        circuits::ExerciseCircuits only{};
        only[GetParam().circuit] = true;
        // The fixed seed gives the same exercise on each run, so a failure can be repeated.
        circuits::RandomDraw draw(20261222);
        TCircuitValues values = SentinelRecord();
        int circuit = 0;
        std::string diode;
        circuits::GenerateExercise(only, GetParam().model, circuit, diode, values, window,
                                   std::ref(draw));
        return values;
    }
};

// The sheet of given values is what an exercise draws and shows, box for box.
TEST_P(SheetOfCircuit, GivenSheetIsWhatAnExerciseDrawsAndShows) {
    FakeWindow window;
    const TCircuitValues values = Generate(window);
    const auto sheet = circuits::GivenSheet(GetParam().circuit, GetParam().model);
    // Equal sets rule out both a given that the sheet lacks and a sheet entry that the exercise
    // does not draw.
    EXPECT_EQ(FieldNames(sheet), WrittenFields(values));
    for (const SheetEntry& entry : sheet) {
        SCOPED_TRACE(entry.quantity);
        // Looking up a box that was not written yields an empty text, which then fails against the
        // number.
        EXPECT_EQ(window.texts[std::string(entry.box)], circuits::ValueToText(values.*entry.field));
    }
}

// The sheet of results is exactly what the solver writes, and every box is a different one.
TEST_P(SheetOfCircuit, ResultSheetIsWhatTheSolverWrites) {
    FakeWindow window;
    TCircuitValues values = Generate(window);
    // The solver's writes are measured from this copy. Measured from the sentinel, the givens
    // would count as results too.
    const TCircuitValues given = values;
    circuits::CalcCircuit(GetParam().circuit, GetParam().model, "Si", values);
    std::set<std::string> written;
    for (const NamedField& f : kAllFields) {
        if (std::memcmp(&(values.*f.field), &(given.*f.field), sizeof(double)) != 0) {
            written.emplace(f.name);
        }
    }
    const auto sheet = circuits::ResultSheet(GetParam().circuit);
    EXPECT_EQ(FieldNames(sheet), written);
    std::set<std::string_view> boxes;
    for (const SheetEntry& entry : sheet) {
        boxes.insert(entry.box);
    }
    // The set drops repeated boxes, so equal sizes mean that no two results share one.
    EXPECT_EQ(boxes.size(), sheet.size());
    // The order is a list of indexes into the sheet of results. Sorted, it must read 0, 1, 2 and
    // so on up to the size of the sheet, which rules out repeats, gaps and indexes past the end.
    const auto order = circuits::ComparisonOrder(GetParam().circuit);
    std::vector<std::size_t> sorted(order.begin(), order.end());
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        EXPECT_EQ(sorted[i], i) << "the comparisons visit every result once";
    }
    EXPECT_EQ(sorted.size(), sheet.size());
}

INSTANTIATE_TEST_SUITE_P(All, SheetOfCircuit, testing::ValuesIn(kCircuitModels));

TEST(ResultSheet, CurrentsOfTheDiodeCircuitsAreShownInMilliamperes) {
    TCircuitValues values;
    values.rVD = 0.7;
    values.rID = 0.0093;
    const auto sheet = circuits::ResultSheet(1);
    EXPECT_EQ(circuits::ShownResult(sheet[0], values), "0.700");
    EXPECT_EQ(sheet[2].unit, "mA");
    EXPECT_EQ(circuits::ShownResult(sheet[2], values), "9.300");
    // InRecordUnit is the way back from a shown value: 9.3 mA becomes 0.0093 A. The division may
    // round, so this check allows a few units in the last place, while the ampere entry below must
    // come back exactly.
    EXPECT_DOUBLE_EQ(circuits::InRecordUnit(sheet[2], 9.3), 0.0093);
    EXPECT_EQ(circuits::ResultSheet(4)[3].unit, "A");
    EXPECT_EQ(circuits::InRecordUnit(circuits::ResultSheet(4)[3], 3.5), 3.5);
}

// 1e306 A is a valid double, but 1e309 mA is not, and the conversion has to throw rather than show
// an infinity.
TEST(ResultSheet, AnOverflowToMilliamperesIsAFault) {
    TCircuitValues values;
    values.rID = 1e306;
    EXPECT_THROW(circuits::ShownResult(circuits::ResultSheet(1)[2], values),
                 circuits::ArithmeticError);
}

// The numbers lie just outside 1 to 5 on both sides, with a negative one. They must give empty
// sheets, so callers can loop over them without a check of their own.
TEST(ResultSheet, UnknownCircuitsHaveNoSheet) {
    for (int circuit : {0, 6, -1}) {
        EXPECT_TRUE(circuits::ResultSheet(circuit).empty());
        EXPECT_TRUE(circuits::ComparisonOrder(circuit).empty());
        EXPECT_TRUE(circuits::GivenSheet(circuit, 3).empty());
    }
}

}  // namespace
