/*
 * Draws exercises from sets of allowed values and checks the result in several ways. The designed
 * set is compared bit for bit with a second generator kept here, both fed by equally seeded random
 * sources, so the order of the draws matters as much as the values. The realistic set is checked
 * against ranges written out here, and each drawn exercise then goes through a fake window, the
 * validation and the solver. The remaining tests cover the functions that build value lists from
 * steps or series, and the check that refuses a set whose rules no draw can meet.
 */
#include "circuits/value_ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "circuits/exercise.h"
#include "circuits/random_draw.h"
#include "circuits/result_sheet.h"
#include "circuits/solver.h"
#include "circuits/tests/fake_window.h"
#include "circuits/tests/record_fields.h"
#include "circuits/validation.h"
#include "tests/support/table_rows.h"

namespace {

using circuits::DrawnExercise;
using circuits::ExerciseCircuits;
using circuits::TCircuitValues;
using test_support::PrintTo;
using test_support::RowName;

// Indexed by circuit number, so entry 0 stands for no circuit and stays false.
const ExerciseCircuits kAllCircuits = {false, true, true, true, true, true};

// The exercise draw as the program made it before the value ranges, kept here as the oracle of
// "As designed": written straight from the designed tables and formulas.
namespace designed {

constexpr std::array<int, 14> kResistances = {430, 470, 510,  560,  620,  680,  750,
                                              820, 910, 1000, 1100, 1200, 1300, 1500};
constexpr std::array<int, 5> kSilicon = {50, 100, 200, 400, 600};
// Must have as many entries as kSilicon: Generate picks one of the two through a conditional
// expression, which needs one array type, and indexes either with draw(5).
constexpr std::array<int, 5> kGermanium = {50, 60, 80, 100, 120};

struct Exercise {
    int circuit = 0;
    std::string diode;
    TCircuitValues v;
};

// Every call of draw advances the random source, so the order and number of calls here are part of
// what is compared. Moving a draw, or replacing a retry loop by a direct choice, shifts all later
// values. A result draw(n) is used as a number from 0 to n - 1.
template <typename Draw>
Exercise Generate(const ExerciseCircuits& exercises, int model, Draw& draw) {
    Exercise e;
    do {
        // A circuit that is not selected costs a draw and is drawn again. At least one of circuits
        // 1 to 5 must be selected, or the loop does not end.
        e.circuit = draw(5) + 1;
    } while (!exercises[static_cast<std::size_t>(e.circuit)]);
    TCircuitValues& v = e.v;
    if (e.circuit <= 3) {
        v.rVS = draw(16) + 5;
        v.rR1 = kResistances[static_cast<std::size_t>(draw(14))];
        if (e.circuit == 2) {
            // Only R2 is redrawn; R1 stays. Equality is allowed, so even R1 = 1500 has a partner,
            // R2 = 1500, and the loop can end.
            do {
                v.rR2 = kResistances[static_cast<std::size_t>(draw(14))];
            } while (v.rR2 < v.rR1);
            // Half of the pairs are scaled down together after the comparison, which keeps R2 at
            // least R1. The smallest R2 becomes 430 / 10 = 43.
            if (draw(2) == 1) {
                v.rR1 /= 10;
                v.rR2 /= 10;
            }
        }
        e.diode = draw(4) == 0 ? "Ge" : "Si";
        if (model == 3) {
            if (e.circuit == 1) {
                v.rRDyn = kResistances[static_cast<std::size_t>(draw(14))] / 100.0;
            } else if (e.circuit == 2) {
                // The limit uses R2 after the possible division by ten. With R2 = 43 it is 8.6, so
                // 8.2 passes and 9.1 is drawn again; the smallest value, 4.3, fits every R2.
                do {
                    v.rRDyn = kResistances[static_cast<std::size_t>(draw(14))] / 100.0;
                } while (v.rRDyn > v.rR2 / 5);
            } else {
                v.rIRev = (draw(11) + 10) / 10.0;
            }
        }
    } else if (e.circuit == 4) {
        // All three voltages are redrawn when one comparison fails. The ranges touch, VS1 from 20
        // to 40, VS2 from 40 to 75 and VL from 10 to 20, so equal neighbours such as VS1 = VL = 20
        // occur and are rejected.
        do {
            v.rVS1 = draw(21) + 20;
            v.rVS2 = draw(36) + 40;
            v.rVL = draw(11) + 10;
        } while (!(v.rVS2 > v.rVS1 && v.rVS1 > v.rVL));
        v.rIL = (draw(21) + 10) / 10.0;
        v.rIZ1 = (draw(11) + 5) / 10.0;
    } else {
        e.diode = draw(4) == 0 ? "Ge" : "Si";
        const auto& table = e.diode == "Si" ? kSilicon : kGermanium;
        // Drawn once, outside the loop: VS and ID have to fit this PIV, which is not redrawn.
        v.rPIV = table[static_cast<std::size_t>(draw(5))];
        // With PIV = 50, VS = 100 is rejected as twice PIV and 600 as more than ten times PIV. VS
        // = 200 passes with ID up to 3, because (200 - 50) / 3 is exactly 50.
        do {
            v.rVS = (draw(10) + 1) * 100.0;
            v.rID = (draw(20) + 1) * 0.5;
        } while (!(v.rVS > v.rPIV && v.rVS != 2 * v.rPIV && v.rVS <= 10 * v.rPIV &&
                   (v.rVS - v.rPIV) / v.rID >= 50));
    }
    return e;
}

}  // namespace designed

// Compares without tolerance and is stricter than ==, which takes 0.0 and -0.0 as equal. A formula
// that rounds differently in the last bit is therefore noticed.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(DesignedRanges, DrawForDrawAsBeforeOverManySeeds) {
    int compared = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        for (int model = 1; model <= 3; ++model) {
            // Two sources with one seed, one for each side. They have to stay in step over all ten
            // exercises, so a single extra or missing draw shows up in a later exercise or in the
            // final draw after the loop.
            circuits::RandomDraw ours(seed), theirs(seed);
            for (int i = 0; i < 10; ++i) {
                // std::ref lets the function advance ours itself; a copy would leave its state
                // behind, and every exercise would start from the same point.
                const DrawnExercise e = circuits::DrawExercise(
                    kAllCircuits, model, circuits::DesignedRanges(), std::ref(ours));
                const designed::Exercise expected = designed::Generate(kAllCircuits, model, theirs);
                ASSERT_EQ(e.circuit, expected.circuit) << "seed " << seed << " exercise " << i;
                ASSERT_EQ(e.diode, expected.diode) << "seed " << seed << " exercise " << i;
                // Compares fields the circuit does not use as well, so a value written to a wrong
                // field fails too.
                for (const NamedField& f : kAllFields) {
                    ASSERT_TRUE(SameBits(e.values.*f.field, expected.v.*f.field))
                        << f.name << " seed " << seed << " exercise " << i << ": "
                        << e.values.*f.field << " against " << expected.v.*f.field;
                }
                ++compared;
            }
            // Both generators have consumed the same words.
            ASSERT_EQ(ours(1000000), theirs(1000000)) << "seed " << seed;
        }
    }
    // 300 seeds × 3 models × 10 exercises; the count shows that the loops really ran.
    EXPECT_EQ(compared, 9000);
}

TEST(DesignedRanges, TextsAreTheValuesAsTheWindowShowsThem) {
    circuits::RandomDraw draw(99);
    for (int i = 0; i < 200; ++i) {
        const DrawnExercise e =
            circuits::DrawExercise(kAllCircuits, 3, circuits::DesignedRanges(), std::ref(draw));
        const auto sheet = circuits::GivenSheet(e.circuit, 3);
        // Must stop the test on a mismatch, since the loop below indexes both lists with the same
        // k.
        ASSERT_EQ(e.given.size(), sheet.size());
        for (std::size_t k = 0; k < sheet.size(); ++k) {
            EXPECT_EQ(e.given[k].quantity, sheet[k].quantity);
            // Independent of ValueToText: these values have at most one decimal.
            const double value = e.values.*sheet[k].field;
            // Works in whole tenths: 8.2 becomes 82 and then \"8.2\", while 15 becomes 150 and
            // then \"15\" without a decimal. Rounding removes the binary error of the
            // multiplication before the cast cuts off the fraction.
            const double tenths = std::round(value * 10);
            const std::string whole = std::to_string(static_cast<long>(tenths) / 10);
            const std::string expected =
                static_cast<long>(tenths) % 10 == 0
                    ? whole
                    : whole + "." + std::to_string(static_cast<long>(tenths) % 10);
            EXPECT_EQ(e.given[k].text, expected) << sheet[k].quantity;
        }
    }
}

TEST(StoreExercise, WritesOnlyTheGivenFieldsAndKeepsTheMaterialOfCircuit4) {
    DrawnExercise zener;
    zener.circuit = 4;
    zener.values.rVS1 = 20;
    zener.values.rVS2 = 40;
    zener.values.rVL = 10;
    zener.values.rIL = 1.5;
    zener.values.rIZ1 = 0.5;
    zener.values.rVD = 7;  // not a given value: never stored
    // The untouched copy serves as the reference: the list passed to ExpectRecord names the five
    // fields that may differ from it, and rVD is not among them.
    const TCircuitValues before = SentinelRecord();
    TCircuitValues values = before;
    int circuit = 0;
    // Circuit 4 draws no diode material, so the caller's previous choice has to survive the call.
    std::string diode = "Ge";
    circuits::StoreExercise(zener, 3, circuit, diode, values);
    EXPECT_EQ(circuit, 4);
    EXPECT_EQ(diode, "Ge");
    using V = TCircuitValues;
    ExpectRecord(values, before,
                 {{&V::rVS1, 20}, {&V::rVS2, 40}, {&V::rVL, 10}, {&V::rIL, 1.5}, {&V::rIZ1, 0.5}},
                 Precision::Exact);
}

// The ranges of "Realistic parts", written out here rather than read from the set.
const std::vector<double> kE12From220 = {220,  270,  330,  390,  470,  560,  680,
                                         820,  1000, 1200, 1500, 1800, 2200, 2700,
                                         3300, 3900, 4700, 5600, 6800, 8200, 10000};
const std::vector<double> kZenerVoltages = {3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2,
                                            6.8, 7.5, 8.2, 9.1, 10,  11,  12};

// Compares exactly, so a drawn value must be the same double as the literal in the list; one that
// came from adding rounded steps could miss it.
bool OneOf(double value, const std::vector<double>& values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Finds the nearest grid point and measures the distance to it. For 0.012 on a grid from 0.005 in
// steps of 0.005, k is 1 and the point 0.01, which is 0.002 away, so the value is refused.
bool Steps(double value, double from, double to, double step) {
    const double k = std::round((value - from) / step);
    return value >= from - 1e-12 && value <= to + 1e-12 &&
           std::fabs(value - (from + k * step)) < 1e-12;
}

// Uses a relative tolerance because the resistance is a computed result: 4700 matches 4.7 × 1000
// even if its last bits differ. The decades cover 1 to 8.2E7.
bool IsE12(double R) {
    for (double decade = 1; decade <= 1e7; decade *= 10) {
        for (double m : {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2}) {
            if (std::fabs(R - m * decade) <= m * decade * 1e-9) {
                return true;
            }
        }
    }
    return false;
}

// A fixed seed for each model makes a failure repeatable, and the trace names the circuit, model
// and exercise it belongs to.
TEST(RealisticRanges, EveryDrawInRangeValidAndSolvable) {
    std::map<int, int> perCircuit;
    for (int model = 1; model <= 3; ++model) {
        circuits::RandomDraw draw(4242 + static_cast<std::uint64_t>(model));
        for (int i = 0; i < 3000; ++i) {
            const DrawnExercise e = circuits::DrawExercise(
                kAllCircuits, model, circuits::RealisticRanges(), std::ref(draw));
            ++perCircuit[e.circuit];
            const TCircuitValues& v = e.values;
            SCOPED_TRACE("circuit " + std::to_string(e.circuit) + " model " +
                         std::to_string(model) + " exercise " + std::to_string(i));
            if (e.circuit <= 3) {
                EXPECT_TRUE(Steps(v.rVS, 1, 24, 1)) << v.rVS;
                EXPECT_TRUE(OneOf(v.rR1, kE12From220)) << v.rR1;
                if (e.circuit == 2) {
                    EXPECT_TRUE(OneOf(v.rR2, kE12From220)) << v.rR2;
                    EXPECT_GE(v.rR2, v.rR1);
                }
            } else if (e.circuit == 4) {
                EXPECT_TRUE(Steps(v.rVS1, 5, 24, 1)) << v.rVS1;
                EXPECT_TRUE(Steps(v.rVS2, 6, 30, 1)) << v.rVS2;
                EXPECT_TRUE(OneOf(v.rVL, kZenerVoltages)) << v.rVL;
                EXPECT_TRUE(Steps(v.rIL, 0.005, 0.05, 0.005)) << v.rIL;
                EXPECT_TRUE(Steps(v.rIZ1, 0.005, 0.02, 0.001)) << v.rIZ1;
            } else {
                EXPECT_TRUE(OneOf(v.rPIV, e.diode == "Si"
                                              ? std::vector<double>{50, 100, 200, 400, 600, 800}
                                              : std::vector<double>{30, 45, 75, 115}))
                    << e.diode << " " << v.rPIV;
                EXPECT_TRUE(Steps(v.rID, 0.001, 0.1, 0.001)) << v.rID;
                EXPECT_TRUE(Steps(v.rVS, 100, 1000, 100)) << v.rVS;
            }

            // The texts pass validation as the window would read them, and the solver runs.
            FakeWindow window;
            const auto sheet = circuits::GivenSheet(e.circuit, model);
            for (std::size_t k = 0; k < sheet.size(); ++k) {
                // The drawn texts go into the boxes named by the sheet, so the validation sees
                // what a user would have typed. Access through at() throws if the exercise has
                // fewer texts than the sheet has rows.
                window.texts[std::string(sheet[k].box)] = e.given.at(k).text;
            }
            TCircuitValues read;
            ASSERT_EQ(circuits::ValidateValues(e.circuit, model, read, window), "");
            // The solver writes its results into the record it is given, so it works on a copy of
            // the drawn values. The record filled by the validation is not used for this.
            TCircuitValues solved = v;
            ASSERT_NO_THROW(circuits::CalcCircuit(e.circuit, model, e.diode, solved));
            if (e.circuit == 1 || e.circuit == 2) {
                EXPECT_GT(solved.rID, 0) << "a diode the source cannot turn on";
            }
            // R1 is a result in circuit 4, not a given value, so the power limit and the E12 rule
            // can only be checked after solving.
            if (e.circuit == 4) {
                EXPECT_LE(solved.rPZ, 1.0);
                EXPECT_GT(solved.rPZ, 0);
                EXPECT_TRUE(IsE12(solved.rR1)) << solved.rR1;
            }
        }
    }
    // 9000 exercises over five circuits make an even share of 1800. The lower bound shows that
    // each branch above was exercised often, with room for chance.
    for (int circuit = 1; circuit <= 5; ++circuit) {
        EXPECT_GT(perCircuit[circuit], 1000) << circuit;
    }
}

TEST(RealisticRanges, RedrawsTheDiodeThatWouldBeOffButTheDesignedSetDoesNot) {
    // Circuit 2 at 1 V: the Thevenin voltage is at most 0.5 V, below silicon's 0.7 V; the
    // designed set never draws 1 V, so a teacher's set shows the difference.
    circuits::RangeSet low = circuits::DesignedRanges();
    low.Find(2, "VS")->values = {1, 2};
    low.Find(2, "R1")->values = {1000};
    low.Find(2, "R2")->values = {1000};
    low.parallelDivisors.clear();
    low.name = "low";
    const ExerciseCircuits only2 = {false, false, true, false, false, false};
    int offSeen = 0;
    // Both passes start from the same seed and differ only in the rule, so the first shows that
    // the diode is off without it and the second that it is not.
    for (bool redraw : {false, true}) {
        low.redrawDiodeOff = redraw;
        circuits::RandomDraw draw(5);
        for (int i = 0; i < 400; ++i) {
            const DrawnExercise e = circuits::DrawExercise(only2, 2, low, std::ref(draw));
            // R1 and R2 are both 1000, so the divider halves VS. At 1 V that gives 0.5 V, which
            // turns on germanium (0.3 V) but not silicon (0.7 V); at 2 V both conduct.
            const double VTh = e.values.rVS / 2;
            const double VF = e.diode == "Si" ? 0.7 : 0.3;
            if (redraw) {
                ASSERT_GT(VTh, VF) << e.values.rVS << " V " << e.diode;
            } else {
                offSeen += VTh <= VF;
            }
        }
    }
    // With silicon in three of four draws and 1 V in half of them, about 150 of the 400 exercises
    // have the diode off.
    EXPECT_GT(offSeen, 100) << "the case the rule is there for must occur without it";
}

// A row with a reason expects an empty list, and a row with values expects an empty reason.
struct StepCase {
    const char* name;
    double from, to, step;
    std::vector<double> values;
    const char* reason;
};

class SteppedValuesTest : public testing::TestWithParam<StepCase> {};

TEST_P(SteppedValuesTest, ValuesOrReason) {
    const StepCase& c = GetParam();
    std::string reason;
    const std::vector<double> values = circuits::SteppedValues(c.from, c.to, c.step, reason);
    EXPECT_EQ(reason, c.reason);
    ASSERT_EQ(values.size(), c.values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Bits are compared because a running sum drifts: 1.1 + 0.1 gives 1.2000000000000002,
        // which is not the double for 1.2.
        EXPECT_TRUE(SameBits(values[i], c.values[i])) << values[i] << " against " << c.values[i];
    }
}

// The limit counts values, not the span: 1 to 1001 in steps of 1 is 1001 values, one too many. The
// infinite end gets the reason about bounds rather than the one about the count, so the bounds
// have to be checked first.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SteppedValuesTest,
    testing::Values(
        // Each value is the double its decimal text stands for, not a sum of rounded steps.
        StepCase{"TenthsAreTheirDecimals", 1, 1.5, 0.1, {1, 1.1, 1.2, 1.3, 1.4, 1.5}, ""},
        StepCase{"MilliampereSteps", 0.005, 0.02, 0.005, {0.005, 0.01, 0.015, 0.02}, ""},
        StepCase{"ToOffTheGridStopsBelow", 3, 10, 3, {3, 6, 9}, ""},
        StepCase{"OneValue", 7, 7, 1, {7}, ""},
        StepCase{"FromAboveTo", 5, 4, 1, {}, "from must not be greater than to"},
        StepCase{"StepZero", 1, 5, 0, {}, "the step must be greater than 0"},
        StepCase{"StepNegative", 1, 5, -1, {}, "the step must be greater than 0"},
        StepCase{"TooMany", 1, 1001, 1, {}, "the range has more than 1000 values"},
        StepCase{
            "Infinite", 1, INFINITY, 1, {}, "from and to must be numbers between -1E12 and 1E12"}),
    RowName());

// Both ends belong to the range: 1000 is already the first value of the next decade and is still
// listed. An end between two values cuts the list, so 0.5 stops E6 at 0.47. An unknown series name
// gives no mantissas.
TEST(SeriesValues, E12OverTwoDecades) {
    const std::vector<double> values =
        circuits::SeriesValues(circuits::SeriesMantissas("E12"), 100, 1000);
    EXPECT_EQ(values, (std::vector<double>{100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680,
                                           820, 1000}));
    const std::vector<double> small =
        circuits::SeriesValues(circuits::SeriesMantissas("E6"), 0.1, 0.5);
    EXPECT_EQ(small, (std::vector<double>{0.1, 0.15, 0.22, 0.33, 0.47}));
    EXPECT_TRUE(circuits::SeriesMantissas("E7").empty());
}

// The rows of UnmeetableRules start from the designed set, so it has to pass unchanged for their
// faults to come from the change alone.
TEST(CheckRangeSet, BuiltInSetsCanDraw) {
    EXPECT_EQ(circuits::CheckRangeSet(circuits::DesignedRanges()).reason, "");
    EXPECT_EQ(circuits::CheckRangeSet(circuits::RealisticRanges()).reason, "");
}

// The change is applied to a fresh copy of the designed set, so rows do not affect each other. Its
// name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct FaultCase {
    const char* name;
    std::function<void(circuits::RangeSet&)> change;
    int circuit;
    std::string reason;
};

class UnmeetableRules : public testing::TestWithParam<FaultCase> {};

TEST_P(UnmeetableRules, AreRefusedUpFront) {
    circuits::RangeSet set = circuits::DesignedRanges();
    set.name = "changed";
    GetParam().change(set);
    const circuits::RangeSetFault fault = circuits::CheckRangeSet(set);
    EXPECT_EQ(fault.circuit, GetParam().circuit);
    EXPECT_EQ(fault.reason, GetParam().reason);
}

// A set is refused as soon as one of its values has no partner, even if other draws would succeed.
// The last row differs: its values are all acceptable by themselves, and only the power limit
// rules out every exercise.
INSTANTIATE_TEST_SUITE_P(
    Sets, UnmeetableRules,
    testing::Values(
        FaultCase{"Vs1NeverAboveVl",
                  [](circuits::RangeSet& s) {
                      s.Find(4, "VS1")->values = {8, 9};
                      s.Find(4, "VL")->values = {10, 12};
                  },
                  4, "circuit 4: no values meet VS2 > VS1 > VL"},
        FaultCase{"Vs2NeverAboveVs1",
                  [](circuits::RangeSet& s) { s.Find(4, "VS2")->values = {20}; }, 4,
                  "circuit 4: no values meet VS2 > VS1 > VL"},
        FaultCase{"R2NeverReachesTheLargestR1",
                  [](circuits::RangeSet& s) {
                      // R1 = 430 could still be paired with 1000, but R1 = 1500 could not, and a
                      // draw that picked it would retry without end.
                      s.Find(2, "R2")->values = {100, 1000};
                  },
                  2, "circuit 2: no R2 is at least R1 = 1500, and R2 must not be less than R1"},
        FaultCase{"DynamicResistanceAboveAFifthOfR2",
                  [](circuits::RangeSet& s) {
                      // The smallest R2 counts after the division by ten: 43 / 5 = 8.6 is below 9,
                      // although an undivided 430 would allow both values.
                      s.Find(2, "RDyn")->values = {9, 20};
                  },
                  2,
                  "circuit 2: no RDyn is at most R2 / 5 with R2 = 43, and RDyn must not "
                  "exceed a fifth of R2"},
        FaultCase{"BreakdownVoltageAboveEverySource",
                  [](circuits::RangeSet& s) {
                      // 50 stays usable; 1000 does not, because the largest VS is 1000 and must be
                      // greater than PIV.
                      s.Find(5, "PIV", "Si")->values = {50, 1000};
                  },
                  5,
                  "circuit 5: no VS and IMax suit PIV = 1000 V (Si); VS must exceed PIV, "
                  "differ from 2 × PIV, be at most 10 × PIV, and (VS − PIV) / IMax must be at "
                  "least 50 Ω"},
        FaultCase{"ZeroIsNoValue",
                  [](circuits::RangeSet& s) {
                      s.Find(3, "IRev")->values = {0, 1};
                  },
                  3,
                  "circuit 3, IRev: 0 is not accepted; every given value must be greater than 0 "
                  "and at most 1E9"},
        FaultCase{"ZenerPowerNoDrawMeets", [](circuits::RangeSet& s) { s.maxZenerPower = 1e-6; }, 4,
                  "circuit 4: no exercise meets the rules of the value ranges"}),
    RowName());

}  // namespace
