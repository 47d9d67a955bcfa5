/*
 * Feeds TOML texts to circuits::ReadRangeFile and checks the reading that comes back, which holds
 * either a set of value ranges or an error text. An accepted file is followed into the set,
 * compared with the designed ranges for what it does not mention, and then used to draw exercises.
 * Refused files are a table of contents and exact messages, including the line they point to. The
 * remaining tests cover the fingerprint in the set's name, the divisors of circuit 2 and a path
 * that cannot be read.
 */
#include "circuits/range_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "circuits/exercise.h"
#include "circuits/random_draw.h"
#include "tests/support/table_rows.h"

namespace {

using test_support::PrintTo;
using test_support::RowName;

// One file uses the three ways to give values, a step, a series and a list, and adds a rule, so
// that their effects are seen side by side in one set.
TEST(RangeFile, RestrictsTheNamedQuantitiesAndKeepsTheRestAsDesigned) {
    const std::string content = R"(# A low-voltage bench, 1 kΩ to 2.2 kΩ
[[range]]
circuit = 1
quantity = "VS"
from = 3
to = 12
step = 1.5

[[range]]
circuit = 1
quantity = "R"
series = "E12"
from = 1000
to = 2200

[[range]]
circuit = 5
quantity = "PIV"
material = "Ge"
values = [75, 115]

[rules]
zener_power_max = 50
)";
    // The content is passed in, so this path need not exist. Its last part alone goes into the
    // name of the set.
    const circuits::RangeFileReading read =
        circuits::ReadRangeFile("/some/where/bench.toml", content);
    // The error is asserted first, so a refused file fails with its message, and the set is not
    // dereferenced unless it is there.
    ASSERT_EQ(read.error, "");
    ASSERT_TRUE(read.set);
    const circuits::RangeSet& set = *read.set;
    EXPECT_EQ(set.name, "bench.toml (" + circuits::Fingerprint(content) + ")");
    // Copies the returned span into a vector, which can be compared with a list of expected
    // values.
    auto values = [&](int circuit, const char* quantity, const char* material = "") {
        const auto span = set.Values(circuit, quantity, material);
        return std::vector<double>(span.begin(), span.end());
    };
    // Both ends belong to the range: (12 - 3) / 1.5 is 6 steps, which makes 7 values.
    EXPECT_EQ(values(1, "VS"), (std::vector<double>{3, 4.5, 6, 7.5, 9, 10.5, 12}));
    // The E12 series has 1.0, 1.2, 1.5, 1.8 and 2.2 in this stretch, again with both ends
    // included.
    EXPECT_EQ(values(1, "R"), (std::vector<double>{1000, 1200, 1500, 1800, 2200}));
    EXPECT_EQ(values(5, "PIV", "Ge"), (std::vector<double>{75, 115}));
    // The breakdown voltage has a range for each of the two materials, and the file replaced that
    // of germanium alone.
    EXPECT_EQ(values(5, "PIV", "Si"), (std::vector<double>{50, 100, 200, 400, 600}));
    // Everything the file leaves alone, as designed.
    for (const circuits::QuantityRange& range : set.ranges) {
        // Skips the three ranges the file replaced. For circuit 5 the material tells them apart,
        // so the silicon range is still compared.
        if (!(range.circuit == 1 && (range.quantity == "VS" || range.quantity == "R")) &&
            !(range.circuit == 5 && range.material == "Ge")) {
            const auto designed =
                circuits::DesignedRanges().Values(range.circuit, range.quantity, range.material);
            EXPECT_EQ(range.values, std::vector<double>(designed.begin(), designed.end()))
                << circuits::RangeName(range);
        }
    }
    // The divisors stay because the file gives no resistance of circuit 2; a file that does
    // empties them, as a later test shows.
    EXPECT_EQ(set.parallelDivisors, (std::vector<double>{1, 10}));
    EXPECT_TRUE(set.redrawDiodeOff);
    EXPECT_EQ(set.maxZenerPower, 50);
    EXPECT_FALSE(set.IsDesigned());

    // The next draws use it.
    circuits::RandomDraw draw(3);
    // The flags are indexed by circuit number, so the second one is circuit 1 and index 0 belongs
    // to no circuit.
    const circuits::ExerciseCircuits only1 = {false, true, false, false, false, false};
    for (int i = 0; i < 200; ++i) {
        // std::ref passes the generator itself rather than a copy, so its state moves on from one
        // exercise to the next.
        const circuits::DrawnExercise e = circuits::DrawExercise(only1, 2, set, std::ref(draw));
        EXPECT_GE(e.values.rVS, 3);
        EXPECT_LE(e.values.rVS, 12);
        // The quantity called R in the file is held in rR1 of the record.
        EXPECT_GE(e.values.rR1, 1000);
        EXPECT_LE(e.values.rR1, 2200);
    }
}

// The known FNV-1a values of the empty text and of "a" fix the 32-bit algorithm and its lower-case
// hexadecimal form. The last check changes one digit, as an edited file might.
TEST(RangeFile, FingerprintTellsContentsApart) {
    EXPECT_EQ(circuits::Fingerprint(""), "811c9dc5");  // FNV-1a's offset basis
    EXPECT_EQ(circuits::Fingerprint("a"), "e40c292c");
    EXPECT_NE(circuits::Fingerprint("[[range]]\ncircuit = 1"),
              circuits::Fingerprint("[[range]]\ncircuit = 2"));
}

// Giving R2 alone is enough to empty the divisors of the set.
TEST(RangeFile, ResistancesOfCircuit2FromAFileAreNeverDivided) {
    const circuits::RangeFileReading read = circuits::ReadRangeFile(
        "r.toml",
        "[[range]]\ncircuit = 2\nquantity = \"R2\"\nseries = \"E12\"\nfrom = 1000\nto = "
        "10000\n");
    // Stops here on a refusal, because the next line dereferences the set.
    ASSERT_EQ(read.error, "");
    EXPECT_TRUE(read.set->parallelDivisors.empty());
}

// The content is a std::string because rows are joined from pieces and one is built by repeating a
// character.
struct BadFile {
    const char* name;
    std::string content;
    std::string error;
};

class BadRangeFile : public testing::TestWithParam<BadFile> {};

// The whole message is compared, so a change of wording or of line counting shows here.
TEST_P(BadRangeFile, IsRefusedWithItsLineAndReason) {
    const circuits::RangeFileReading read = circuits::ReadRangeFile("bad.toml", GetParam().content);
    EXPECT_FALSE(read.set);
    EXPECT_EQ(read.error, GetParam().error);
}

const std::string kEntry = "[[range]]\ncircuit = 4\nquantity = \"VL\"\n";

INSTANTIATE_TEST_SUITE_P(
    Files, BadRangeFile,
    testing::Values(
        BadFile{"UnknownCircuit", "[[range]]\ncircuit = 6\nquantity = \"VS\"\nvalues = [1]\n",
                "line 2: circuit must be a circuit number from 1 to 5"},
        BadFile{"UnknownQuantity", "\n[[range]]\ncircuit = 4\nquantity = \"VS\"\nvalues = [1]\n",
                "line 4: circuit 4 has no given quantity \"VS\"; its quantities are VS1, VS2, VL, "
                "IL, IZ1"},
        BadFile{"FromAboveTo", kEntry + "from = 12\nto = 3.3\nstep = 0.1\n",
                "line 1: from must not be greater than to"},
        BadFile{"StepZero", kEntry + "from = 3\nto = 12\nstep = 0\n",
                "line 1: the step must be greater than 0"},
        BadFile{"StepMissing", kEntry + "from = 3\nto = 12\n", "line 1: step must be a number"},
        BadFile{"StepAText", kEntry + "from = 3\nto = 12\nstep = \"1\"\n",
                "line 6: step must be a number"},
        BadFile{"OutsideValidation", kEntry + "values = [5, -1]\n",
                "line 1: circuit 4, VL: -1 is not accepted; every given value must be greater "
                "than 0 and at most 1E9"},
        BadFile{"CannotDraw", kEntry + "values = [45, 50]\n",
                "line 1: these ranges cannot make an exercise: circuit 4: no values meet VS2 > "
                "VS1 > VL"},
        BadFile{"TooManyValues", kEntry + "from = 0.001\nto = 20\nstep = 0.001\n",
                "line 1: the range has more than 1000 values"},
        BadFile{"UnknownKey", kEntry + "values = [5]\nunit = \"V\"\n",
                "line 5: unknown key \"unit\""},
        BadFile{"UnknownSeries", kEntry + "series = \"E13\"\nfrom = 1\nto = 10\n",
                "line 4: series must be \"E6\", \"E12\" or \"E24\""},
        BadFile{"MaterialOutsideCircuit5", kEntry + "material = \"Si\"\nvalues = [5]\n",
                "line 4: material is \"Si\" or \"Ge\", and only for PIV of circuit 5"},
        BadFile{"TwiceTheSameQuantity", kEntry + "values = [5]\n" + kEntry + "values = [6]\n",
                "line 5: circuit 4, VL has a range already"},
        BadFile{"TomlSyntax", "[[range]]\ncircuit = 4\nquantity = \"VL\nvalues = [5]\n",
                "line 3: Error while parsing string: unescaped control characters other than TAB "
                "(U+0009) are explicitly prohibited"},
        BadFile{"NotUtf8", "# fine\n# caf\xe9\n", "line 2: the file is not UTF-8 text"},
        BadFile{"Overlong", "# \xc0\xaf\n", "line 1: the file is not UTF-8 text"},
        // Letters other than ASCII once led the TOML library to undefined behaviour, after a
        // number and after a quote that opens no text.
        BadFile{"LetterAfterANumber", kEntry + "values = [5, 22\xd0\xa4]\n",
                "line 4: a character other than ASCII may stand only in a comment line, one that "
                "begins with #"},
        BadFile{"LetterAfterAStrayQuote",
                "# \xce\xa9 in a comment line is fine\ncirc = 4'x\xcc\x97\n",
                "line 2: a character other than ASCII may stand only in a comment line, one that "
                "begins with #"},
        BadFile{"LetterInAText", kEntry + "values = [5]\nmaterial = \"\xce\xa9\"\n",
                "line 5: a character other than ASCII may stand only in a comment line, one that "
                "begins with #"},
        BadFile{"TooLarge", std::string(64 * 1024 + 1, '#'), "the file is larger than 64 KiB"},
        BadFile{"RulesNotATable", "rules = 1\n", "line 1: rules must be a table: [rules]"},
        BadFile{"ZenerPowerZero", "[rules]\nzener_power_max = 0\n",
                "line 2: zener_power_max must be a number of watts above 0"},
        BadFile{"ZenerPowerNoDrawMeets", "[rules]\nzener_power_max = 0.000001\n",
                "line 1: these ranges cannot make an exercise: circuit 4: no exercise meets the "
                "rules of the value ranges"}),
    RowName());

// LoadRangeFile takes a path and reads the file itself, so a failure to read has no line number in
// its message.
TEST(RangeFile, MissingFileIsRefused) {
    const circuits::RangeFileReading read = circuits::LoadRangeFile("no/such/ranges.toml");
    EXPECT_FALSE(read.set);
    EXPECT_EQ(read.error, "the file cannot be read");
}

}  // namespace
