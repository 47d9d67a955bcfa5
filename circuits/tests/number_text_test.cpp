/*
 * Pins down how numbers are read from text and written to it under different decimal and thousands
 * separators. The tables hold their texts in English form; the Localized fixture sets a locale's
 * separators, translates input and expected text alike, and so runs each row once per locale.
 * Separate tests cover unusual separators, the exact error text and the way back from written text
 * to number. Because the separators are process-wide, the fixtures share a base that restores the
 * defaults after each test.
 */
#include "circuits/number_text.h"

#include <gtest/gtest.h>

#include "circuits/tests/record_fields.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

namespace {

using circuits::ConversionError;
using circuits::ParseNumber;
using circuits::ResultToText;
using circuits::Separators;
using circuits::SetSeparators;
using circuits::TextToValue;
using circuits::ValueToText;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
// The smallest positive double, about 4.94e-324. numeric_limits::min() would be the smallest
// normal one, which is far larger.
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();

// The separators are process-wide; every test leaves the defaults behind.
class NumberText : public testing::Test {
  protected:
    // The fixtures derived from this one override SetUp alone, so this cleanup runs for them too.
    void TearDown() override { SetSeparators(Separators{}); }
};

// The name becomes part of test names, so it must consist of characters GoogleTest accepts there.
struct Locale {
    const char* name;
    Separators separators;
};

// The third set groups with U+202F, a thousands separator of three bytes.
const Locale kLocales[] = {
    {"English", {".", ","}},
    {"German", {",", "."}},
    {"French", {",", "\u202F"}},
};

// GoogleTest finds this through the argument's namespace when it prints a parameter. Without it a
// failure would show the bytes of the struct.
void PrintTo(const Locale& locale, std::ostream* out) {
    *out << locale.name;
}

// Table texts are written the English way; "." stands for the decimal and "," for the thousands
// separator of the locale under test.
std::string LocalizedText(const std::string& english, const Separators& separators) {
    // Both separators are replaced in one pass. German swaps the two, and replacing first "," and
    // then "." in "1,500.5" would give "1,500,5" instead of "1.500,5".
    std::string text;
    for (char c : english) {
        if (c == '.') {
            text += separators.decimal;
        } else if (c == ',') {
            text += separators.thousands;
        } else {
            text += c;
        }
    }
    return text;
}

std::string ExpectedMessage(const std::string& text) {
    return "\"" + text + "\" is an invalid float";
}

// The conversion error's text, or a note that the text converted.
std::string ErrorOf(double (*convert)(std::string_view), std::string_view text) {
    try {
        convert(text);
    } catch (const ConversionError& error) {
        // what() is a C string, so a message with a NUL character would be cut short here; the
        // test for that case reads message() instead.
        return error.what();
    }
    // Cannot be mistaken for a real message, since those begin with a quotation mark. Exceptions
    // of other types are not caught and fail the test.
    return "(converted)";
}

// Each row runs once per locale, with that locale's separators set.
template <class Row>
class Localized : public NumberText, public testing::WithParamInterface<std::tuple<Locale, Row>> {
  protected:
    // Has to run before the body of the test, because the functions under test read the separators
    // at the time of the call.
    void SetUp() override { SetSeparators(locale().separators); }
    // `this->` is needed because GetParam comes from a base class that depends on Row, where an
    // unqualified name is not looked up.
    const Locale& locale() const { return std::get<0>(this->GetParam()); }
    const Row& row() const { return std::get<1>(this->GetParam()); }
    std::string localized(const std::string& english) const {
        return LocalizedText(english, locale().separators);
    }
};

// Gives names such as "German_Plain". Row names must therefore be unique within their table,
// though two tables may share one.
template <class Row>
std::string LocaleAndRowName(const testing::TestParamInfo<std::tuple<Locale, Row>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

// Pairs each locale with each row, so the 24 rejected texts become 72 tests. The order of the
// arguments must match the tuple in Localized: locale first, row second.
template <class Row, std::size_t N>
auto InAllLocales(const Row (&rows)[N]) {
    return testing::Combine(testing::ValuesIn(kLocales), testing::ValuesIn(rows));
}

// A text of exactly `length` characters, leading zeros and a 7.
std::string LeadingZerosSeven(std::size_t length) {
    // The length must be at least 1, as 0 would wrap around in the unsigned subtraction. The
    // tables use 255, the longest text accepted, and 256, the shortest refused for its length.
    return std::string(length - 1, '0') + "7";
}

// The text is a std::string and not a C string, so that the row with NUL characters can state its
// length and keep them.
struct ParseRow {
    const char* name;
    std::string text;
    double expected;
};

// Out-of-range numbers are no error: too large gives infinity, too small gives zero, and both keep
// the sign. The range is judged on the whole number, so "0.0001e309" is 1e305 and not an overflow.
// At the lower end half of the smallest subnormal, about 2.47e-324, decides between zero and that
// subnormal; "1000e-326" is 1e-323, which is nearest to twice the smallest.
const ParseRow kParsed[] = {
    {"Plain", "1.5", 1.5},
    {"BlanksAtEnds", " 2.5 ", 2.5},
    {"Exponent", "1e3", 1000},
    {"TrailingSeparator", "5.", 5},
    {"LeadingSeparator", ".5", 0.5},
    {"PlusSign", "+4.25", 4.25},
    {"MinusSign", "-4.25", -4.25},
    {"SignedUpperExponent", "2.5E-3", 0.0025},
    {"ExponentPlus", "1e+2", 100},
    {"ControlCharactersAtEnds", "\t\r\n1.5\x01\x1f", 1.5},
    {"NulAtEnds", std::string("\0 7\0", 4), 7},
    {"NegativeZero", "-0", -0.0},
    {"LongestText", LeadingZerosSeven(255), 7},
    {"PaddingNotCounted", "  " + LeadingZerosSeven(255) + "  ", 7},
    {"OverflowByExponent", "1e309", kInf},
    {"NegativeOverflow", "-1e309", -kInf},
    {"HugeExponentDigits", "1e10000000000000000000", kInf},
    {"JustAboveLargest", "1.797693134862315808e308", kInf},
    {"RoundsToLargest", "1.7976931348623158e308", std::numeric_limits<double>::max()},
    {"SmallDigitsLargeExponent", "0.0001e309", 1e305},
    {"UnderflowByExponent", "1e-400", 0.0},
    {"NegativeUnderflow", "-1e-400", -0.0},
    {"HugeNegativeExponent", "-1e-10000000000000000000", -0.0},
    {"ZeroWithHugeExponent", "0e99999999999999999999", 0.0},
    {"MinSubnormal", "4.9e-324", kMinSubnormal},
    {"BelowHalfMinSubnormal", "2e-324", 0.0},
    {"JustBelowHalfMinSubnormal", "2.4703282292062327e-324", 0.0},
    {"JustAboveHalfMinSubnormal", "2.4703282292062328e-324", kMinSubnormal},
    {"Subnormal", "1000e-326", 2 * kMinSubnormal},
};

using ParseGives = Localized<ParseRow>;

TEST_P(ParseGives, CorrectlyRoundedValue) {
    const double value = ParseNumber(localized(row().text));
    // An exact comparison on purpose: the parser must return the nearest double, and a tolerance
    // would hide an error in the last bit.
    EXPECT_EQ(value, row().expected);
    // -0.0 equals 0.0 in the comparison above, so the sign of a zero needs its own check.
    EXPECT_EQ(std::signbit(value), std::signbit(row().expected));
}

INSTANTIATE_TEST_SUITE_P(NumberText, ParseGives, InAllLocales(kParsed), LocaleAndRowName<ParseRow>);

struct RejectRow {
    const char* name;
    std::string text;
};

// A thousands separator is refused even where it would group correctly, as in "1,500". Blanks and
// control characters are dropped at the ends but not inside, and the delete character 0x7F is not
// dropped even at the end. Words and hexadecimal forms that strtod would accept are errors here.
const RejectRow kRejected[] = {
    {"ThousandsSeparator", "1,5"},
    {"Grouped", "1,500"},
    {"InnerBlank", "1 000"},
    {"Unit", "5 V"},
    {"Empty", ""},
    {"BlanksOnly", "   "},
    {"SignOnly", "-"},
    {"LoneSeparator", "."},
    {"LoneExponent", "e5"},
    {"SeparatorAndExponent", ".e5"},
    {"ExponentWithoutDigits", "1e"},
    {"ExponentSignOnly", "1e+"},
    {"TwoSigns", "+-1"},
    {"BlankAfterSign", "- 1"},
    {"TwoSeparators", "1.2.3"},
    {"InfWord", "Inf"},
    {"NegativeInfWord", "-INF"},
    {"NanWord", "nan"},
    {"Hexadecimal", "0x1A"},
    {"FractionalExponent", "1e2.5"},
    {"BlankInExponent", "1e 5"},
    {"InnerTab", "1\t5"},
    {"DeleteAtEnd", "1.5\x7f"},
    {"TooLong", LeadingZerosSeven(256)},
};

using ParseRejects = Localized<RejectRow>;

TEST_P(ParseRejects, WithTextAsHandedIn) {
    // The message must quote the text with the locale's own separators, not a form already
    // converted to a decimal point, so the expected message is built from the translated text.
    const std::string text = localized(row().text);
    EXPECT_EQ(ErrorOf(ParseNumber, text), ExpectedMessage(text));
}

INSTANTIATE_TEST_SUITE_P(NumberText, ParseRejects, InAllLocales(kRejected),
                         LocaleAndRowName<RejectRow>);

TEST_F(NumberText, ErrorTextIsTheUntouchedInput) {
    // Blanks alone are not an empty text: TextToValue reads "" as zero but refuses this one.
    EXPECT_EQ(ErrorOf(TextToValue, "   "), "\"   \" is an invalid float");
    SetSeparators({",", "."});
    // The blank in front and the decimal comma both survive in the message, though parsing would
    // skip the one and interpret the other.
    EXPECT_EQ(ErrorOf(ParseNumber, " 1,5 x"), "\" 1,5 x\" is an invalid float");
}

// A pasted text may hold a NUL character; the message keeps the text whole past it.
TEST_F(NumberText, ErrorMessageKeepsATextWithANulCharacterWhole) {
    using namespace std::string_literals;
    try {
        // The s suffix passes the length along, so three characters arrive. As a plain literal the
        // text would end at the NUL and "5" would convert.
        ParseNumber("5\0x"s);
        ADD_FAILURE() << "converted";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "\"5\0x\" is an invalid float"s);
    }
}

TEST_F(NumberText, EmptyTextReadsAsZeroOthersAreParsed) {
    // This is where TextToValue differs from ParseNumber, which rejects an empty text.
    EXPECT_EQ(TextToValue(""), 0.0);
    EXPECT_FALSE(std::signbit(TextToValue("")));
    EXPECT_EQ(TextToValue("-2.5e1"), -25.0);
    EXPECT_THROW(TextToValue("x"), ConversionError);
}

// A plain search finds an empty string at any position, so an empty separator needs a case of its
// own. With no decimal separator whole numbers still read.
TEST_F(NumberText, EmptySeparatorOccursNowhere) {
    SetSeparators({".", ""});
    EXPECT_EQ(ParseNumber("1.5"), 1.5);
    EXPECT_THROW(ParseNumber("1,5"), ConversionError);
    SetSeparators({"", ","});
    EXPECT_EQ(ParseNumber("25"), 25);
}

// The decimal meaning wins when both separators are the same. In "1,5,0" the second comma is then
// a second decimal separator, which is an error.
TEST_F(NumberText, ThousandsEqualToDecimalSeparatorIsIgnored) {
    SetSeparators({",", ","});
    EXPECT_EQ(ParseNumber("1,5"), 1.5);
    EXPECT_THROW(ParseNumber("1,5,0"), ConversionError);
}

// These separators take two bytes each in UTF-8, so they have to be matched and written as
// strings. Handling them as a single char would split them.
TEST_F(NumberText, MultibyteDecimalSeparator) {
    SetSeparators({"\u066B", "\u066C"});
    EXPECT_EQ(ParseNumber("1\u066B5"), 1.5);
    EXPECT_THROW(ParseNumber("1\u066C500"), ConversionError);
    EXPECT_EQ(ResultToText(4.3), "4\u066B300");
    EXPECT_EQ(ValueToText(-0.25), "-0\u066B25");
}

// Serves both the fixed three-decimal format and the general one; the expected text is in English
// form and translated by the test.
struct FormatRow {
    const char* name;
    double value;
    std::string expected;
};

// The number is first brought to 17 significant digits, and that form is rounded to three decimals
// with halves going away from zero. So 0.0625 gives 0.063, while 9.9995 is 9.9994999999999994 in
// 17 digits and gives 9.999. The minus sign stays even when the digits round to zero, and the
// thousands separator is never written.
const FormatRow kResults[] = {
    {"Plain", 4.3, "4.300"},
    {"HalfRoundsAway", 0.0625, "0.063"},
    {"FourDecimalsRounded", 1234.5678, "1234.568"},
    {"TinyIsZero", 0.0000002, "0.000"},
    {"NegativeRoundingToZero", -0.0001, "-0.000"},
    {"Negative", -2, "-2.000"},
    {"Zero", 0.0, "0.000"},
    {"NegativeZero", -0.0, "-0.000"},
    {"NegativeMinSubnormal", -kMinSubnormal, "-0.000"},
    {"FourthDecimalFive", 0.0005, "0.001"},
    {"NegativeFourthDecimalFive", -0.0005, "-0.001"},
    {"OnlyFourthDecimal", 0.0006, "0.001"},
    {"CarryAddsDigit", 999.9996, "1000.000"},
    {"SeventeenDigitsBelowHalf", 9.9995, "9.999"},
    {"SeventeenDigitsHideNoise", 0.1 + 0.2, "0.300"},
    {"NoExponent", 1e20, "100000000000000000000.000"},
    // Beyond the 17th digit only zeros, and no exponent however large the number.
    {"HugeWithAllDigits", 1e300, "10000000000000001" + std::string(284, '0') + ".000"},
    // 17-digit forms 1.0004999999999999 and 1.2344999999999999: a 4 followed by nines is no half.
    {"FourThenNinesRoundsDown", 1.0005, "1.000"},
    {"FourThenNinesAfterDigits", 1.2345, "1.234"},
    {"Infinity", kInf, "+Inf"},
    {"NegativeInfinity", -kInf, "-Inf"},
    {"NotANumber", kNan, "Nan"},
};

using ResultText = Localized<FormatRow>;

TEST_P(ResultText, ThreeDecimals) {
    EXPECT_EQ(ResultToText(row().value), localized(row().expected));
}

INSTANTIATE_TEST_SUITE_P(NumberText, ResultText, InAllLocales(kResults),
                         LocaleAndRowName<FormatRow>);

// General notation keeps 15 significant digits and drops trailing zeros. Rounding comes before the
// choice of notation: 999999999999999.9 becomes 1E15 and is written as such, while
// 9.9999999999999991e-6 rounds up to 0.00001 and stays plain. A negative zero loses its sign here,
// unlike in the three-decimal format.
const FormatRow kValues[] = {
    {"Integer", 100, "100"},
    {"OneDecimal", 1.3, "1.3"},
    {"BelowOne", 0.5, "0.5"},
    {"Plain", 4.3, "4.3"},
    {"Negative", -2.5, "-2.5"},
    {"Zero", 0.0, "0"},
    {"NegativeZero", -0.0, "0"},
    {"Micro", 0.000001, "1E-6"},
    {"SmallestPlain", 0.00001, "0.00001"},
    {"SmallPlainDigits", 0.0000123, "0.0000123"},
    {"SmallScientificDigits", -0.00000123, "-1.23E-6"},
    {"LargestExponentPlain", 999999999999999.0, "999999999999999"},
    {"FifteenDigitsRounded", 123456789012345.6, "123456789012346"},
    {"FirstScientific", 1e15, "1E15"},
    {"LargeWithDigits", 1.5e20, "1.5E20"},
    {"SeventeenDigitsHideNoise", 0.1 + 0.2, "0.3"},
    {"CarryAddsDigit", 9.999999999999996, "10"},
    {"CarryIntoScientific", 999999999999999.9, "1E15"},
    {"CarryIntoPlain", 9.9999999999999991e-6, "0.00001"},
    // 17-digit form 1.0000000000000049: only the 16th digit decides.
    {"SixteenthDigitFourRoundsDown", 1.0000000000000049, "1"},
    {"MinSubnormal", kMinSubnormal, "4.94065645841247E-324"},
    {"Largest", std::numeric_limits<double>::max(), "1.79769313486232E308"},
    {"Infinity", kInf, "+Inf"},
    {"NegativeInfinity", -kInf, "-Inf"},
    {"NotANumber", kNan, "Nan"},
};

using ValueText = Localized<FormatRow>;

TEST_P(ValueText, GeneralNotation) {
    EXPECT_EQ(ValueToText(row().value), localized(row().expected));
}

INSTANTIATE_TEST_SUITE_P(NumberText, ValueText, InAllLocales(kValues), LocaleAndRowName<FormatRow>);

// `unit` is what the caller passes and `shownUnit` what comes back, with a prefix where one was
// chosen.
struct ReadableRow {
    const char* name;
    double value;
    const char* unit;
    std::string number;
    const char* shownUnit;
};

// Amperes and watts take a smaller prefix below 1, volts only below 0.1: 0.5 V stays but 0.188 A
// becomes 188 mA. Upwards four digits stay plain, so 1010 Ω has no prefix and 47000 Ω does. The
// unit is settled after rounding, as 0.99996 A becomes 1 A and not 1000 mA. Beyond pico and tera
// there is no further prefix, so zeros fill the number; "%" and an empty unit take none.
const ReadableRow kReadable[] = {
    {"MilliampereFourFigures", 0.0106382978723404, "A", "10.64", "mA"},
    {"MicroampereWhole", 2e-6, "A", "2", "µA"},
    {"MicroampereWithDecimal", 1.5e-6, "A", "1.5", "µA"},
    {"Millivolt", 0.0024, "V", "2.4", "mV"},
    {"TenthStaysInItsUnit", 0.5, "V", "0.5", "V"},
    {"JustBelowATenthGoesDown", 0.0852612612612612, "A", "85.26", "mA"},
    {"CurrentBelowOneAmpere", 0.188, "A", "188", "mA"},
    {"PowerBelowOneWatt", 0.35, "W", "350", "mW"},
    {"BelowAMilliampere", 0.0004, "A", "400", "µA"},
    {"VoltBelowOneStays", 0.7, "V", "0.7", "V"},
    {"FourDigitsStayPlain", 1009.90099009901, "Ω", "1010", "Ω"},
    {"TenThousandTakesKilo", 47000, "Ω", "47", "kΩ"},
    {"MegaFromAMillion", 1e6, "Ω", "1", "MΩ"},
    {"RoundingCarriesIntoTheNextUnit", 0.099996, "V", "0.1", "V"},
    {"RoundingCarriesToOneAmpere", 0.99996, "A", "1", "A"},
    {"CarryOnTheLastFigure", 9.99996, "V", "10", "V"},
    {"FourthFigureRoundsHalfUp", 6.66666666666667, "Ω", "6.667", "Ω"},
    {"Negative", -0.0002, "A", "-200", "µA"},
    {"Zero", 0.0, "A", "0", "A"},
    {"NegativeZero", -0.0, "V", "0", "V"},
    {"PercentKeepsItsUnit", 0.00123, "%", "0.00123", "%"},
    {"NoUnitNoPrefix", 12345.678, "", "12350", ""},
    {"BelowPicoHasLeadingZeros", 1.5e-15, "A", "0.0015", "pA"},
    {"AboveTeraHasTrailingZeros", 1.2345e16, "V", "12350", "TV"},
    {"Largest", std::numeric_limits<double>::max(), "W", "1798" + std::string(293, '0'), "TW"},
    {"Infinity", kInf, "V", "+Inf", "V"},
    {"NotANumber", kNan, "A", "Nan", "A"},
};

using ReadableQuantity = Localized<ReadableRow>;

TEST_P(ReadableQuantity, FourFiguresWithAPrefix) {
    // The namespace is spelled out because the plain name ReadableQuantity is the fixture above,
    // not the struct that is returned.
    const circuits::ReadableQuantity text = circuits::ReadableText(row().value, row().unit);
    EXPECT_EQ(text.number, localized(row().number));
    EXPECT_EQ(text.unit, row().shownUnit);
}

INSTANTIATE_TEST_SUITE_P(NumberText, ReadableQuantity, InAllLocales(kReadable),
                         LocaleAndRowName<ReadableRow>);

// The parameter is the locale alone: the values are looped over inside the test, so Localized with
// its pairs does not fit.
class RoundTrip : public NumberText, public testing::WithParamInterface<Locale> {
  protected:
    void SetUp() override { SetSeparators(GetParam().separators); }
};

TEST_P(RoundTrip, WrittenTextsReadBack) {
    for (double value : {4.3, -2.0, 1234.5678, 0.0626, 1e10 / 3, -0.0001, 1e15 + 0.25, 7e-9}) {
        // Half a unit of the third decimal, so 7e-9 may read back as 0. For 1e15 + 0.25 the 17
        // digits leave one decimal, but doubles there lie 0.125 apart and the text still reads
        // back as the same one.
        EXPECT_NEAR(ParseNumber(ResultToText(value)), value, 0.0005) << value;
        // Fifteen significant digits are off by at most 5e-15 of the value, which leaves room for
        // the rounding when the text is read.
        EXPECT_NEAR(ParseNumber(ValueToText(value)), value, std::fabs(value) * 1e-14) << value;
        // Four figures: within half a unit of the fourth, once the prefix is undone.
        const circuits::ReadableQuantity readable = circuits::ReadableText(value, "V");
        // A unit not listed counts as plain volts. A new value in the loop that comes out in
        // another unit, such as MV, needs its own line here or the check fails.
        const double prefix = readable.unit == "TV"   ? 1e12
                              : readable.unit == "GV" ? 1e9
                              : readable.unit == "kV" ? 1e3
                              : readable.unit == "mV" ? 1e-3
                              : readable.unit == "nV" ? 1e-9
                                                      : 1;
        EXPECT_NEAR(ParseNumber(readable.number) * prefix, value, std::fabs(value) * 5e-4)
            << value << " as " << readable.number << " " << readable.unit;
    }
}

INSTANTIATE_TEST_SUITE_P(NumberText, RoundTrip, testing::ValuesIn(kLocales),
                         [](const testing::TestParamInfo<Locale>& info) {
                             // The parameter is a Locale and not a tuple, so LocaleAndRowName
                             // cannot supply the name.
                             return std::string(info.param.name);
                         });

}  // namespace
