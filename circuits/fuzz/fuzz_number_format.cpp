// Fuzz target: ResultToText and ValueToText on doubles. Input, eleven bytes (missing ones read
// as 0):
//   byte 0: bit 0 picks the separators (0: "." and ","; 1: "," and "."), bit 1 chooses a value
//           next to a decimal tie instead of raw bits, bit 2 puts that tie on the fourth decimal,
//           bit 3 makes the tie negative;
//   raw bits: bytes 1 to 8 are the double, little endian;
//   tie: bytes 1 to 7 give up to 15 digits m, the value is m5 * 10^e moved by byte 8 (-2 to 2
//        steps to the neighbouring doubles), e from bytes 9 and 10 (-340 to 320) or -4 (bit 2).
//
// Properties: each output matches its format's grammar; it equals the text made from the 17
// significant digits that snprintf("%.16e") gives under a "C" locale, rounded as the format
// says; read back with ParseNumber it lies within the format's rounding of the value; and
// formatting the value read back gives the same text where the format can round-trip at all.

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <string>
#include <string_view>

#include "circuits/fuzz/fuzz_support.h"
#include "circuits/number_text.h"

namespace {

using circuits::Separators;

constexpr std::size_t kInputSize = 11;
constexpr std::size_t kLengthLimit = 256;

double ValueFromInput(const std::uint8_t* input) {
    if ((input[0] & 2) == 0) {
        std::uint64_t bits = 0;
        for (int i = 8; i >= 1; --i) {
            bits = bits << 8 | input[i];
        }
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::uint64_t digits = 0;
    for (int i = 7; i >= 1; --i) {
        digits = digits << 8 | input[i];
    }
    digits %= 1'000'000'000'000'000;
    const int exponent = (input[0] & 4) != 0 ? -4 : (input[9] | input[10] << 8) % 661 - 340;
    const std::string tie = fuzz::CFormatted("%s%llu5e%d", (input[0] & 8) != 0 ? "-" : "",
                                             static_cast<unsigned long long>(digits), exponent);
    double value = strtod_l(tie.c_str(), nullptr, fuzz::CLocale());
    const int steps = static_cast<std::int8_t>(input[8]) % 3;
    for (int i = 0; i < std::abs(steps); ++i) {
        value = std::nextafter(value, steps < 0 ? -HUGE_VAL : HUGE_VAL);
    }
    return value;
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits with no leading zero, but for a lone "0".
bool IsWholeNumber(std::string_view text) {
    return !text.empty() && AllDigits(text) && (text.size() == 1 || text.front() != '0');
}

std::string NonFiniteText(double value) {
    return std::isnan(value) ? "Nan" : value < 0 ? "-Inf" : "+Inf";
}

// Adds one to a string of decimal digits; the carry may make it one digit longer.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The magnitude rounded to 17 significant digits by the C library: d1 d2 ... d17 and the decimal
// exponent of d1.
struct ReferenceDigits {
    std::string digits;
    int exponent = 0;
};

ReferenceDigits SeventeenDigits(double value) {
    // "d.dddddddddddddddde+ddd"
    const std::string text = fuzz::CFormatted("%.16e", std::fabs(value));
    return {text.substr(0, 1) + text.substr(2, 16), std::atoi(text.c_str() + 19)};
}

// "-"? whole separator ddd, or a non-finite word.
bool MatchesResultGrammar(std::string_view text, std::string_view separator) {
    if (text == "+Inf" || text == "-Inf" || text == "Nan") {
        return true;
    }
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find(separator);
    if (point == std::string_view::npos) {
        return false;
    }
    const std::string_view decimals = text.substr(point + separator.size());
    return IsWholeNumber(text.substr(0, point)) && decimals.size() == 3 && AllDigits(decimals);
}

std::string ExpectedResultText(double value, std::string_view separator) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    const ReferenceDigits reference = SeventeenDigits(value);
    std::string whole;
    std::string fraction;
    if (reference.exponent >= 0) {
        std::string digits = reference.digits;
        const auto wholeDigits = static_cast<std::size_t>(reference.exponent) + 1;
        digits.resize(std::max(digits.size(), wholeDigits), '0');
        whole = digits.substr(0, wholeDigits);
        fraction = digits.substr(wholeDigits);
    } else {
        whole = "0";
        fraction =
            std::string(static_cast<std::size_t>(-reference.exponent - 1), '0') + reference.digits;
    }
    fraction.resize(std::max<std::size_t>(fraction.size(), 4), '0');
    std::string thousandths = whole + fraction.substr(0, 3);
    if (fraction[3] >= '5') {
        Increment(thousandths);
    }
    const std::size_t firstKept =
        std::min(thousandths.find_first_not_of('0'), thousandths.size() - 4);
    thousandths.erase(0, firstKept);
    const std::size_t wholeDigits = thousandths.size() - 3;
    return (std::signbit(value) ? "-" : "") + thousandths.substr(0, wholeDigits) +
           std::string(separator) + thousandths.substr(wholeDigits);
}

// Plain: "-"? whole (separator digits ending in a nonzero)?, decimal exponent -5 to 14.
// Scientific: "-"? d (separator digits ending in a nonzero)? "E" "-"? exponent without leading
// zeros, outside -5 to 14. At most 15 significant digits either way; zero is "0".
bool MatchesValueGrammar(std::string_view text, std::string_view separator) {
    if (text == "+Inf" || text == "-Inf" || text == "Nan" || text == "0") {
        return true;
    }
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    const std::size_t mark = text.find('E');
    const std::string_view mantissa = text.substr(0, mark);
    const std::size_t point = mantissa.find(separator);
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? "" : mantissa.substr(point + separator.size());
    if (!IsWholeNumber(whole) || !AllDigits(fraction) ||
        (point != std::string_view::npos && (fraction.empty() || fraction.back() == '0'))) {
        return false;
    }
    const std::string digits = std::string(whole) + std::string(fraction);
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos || digits.size() - firstSignificant > 15) {
        return false;
    }
    if (mark == std::string_view::npos) {
        const int exponent = whole != "0" ? static_cast<int>(whole.size()) - 1
                                          : -static_cast<int>(fraction.find_first_not_of('0')) - 1;
        return exponent >= -5 && exponent <= 14;
    }
    std::string_view exponentText = text.substr(mark + 1);
    const bool negative = !exponentText.empty() && exponentText.front() == '-';
    if (negative) {
        exponentText.remove_prefix(1);
    }
    if (whole.size() != 1 || whole == "0" || !IsWholeNumber(exponentText) || exponentText == "0" ||
        exponentText.size() > 3) {
        return false;
    }
    const int exponent = (negative ? -1 : 1) * std::atoi(std::string(exponentText).c_str());
    return exponent < -5 || exponent > 14;
}

std::string ExpectedValueText(double value, std::string_view separator) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    if (value == 0) {
        return "0";
    }
    const ReferenceDigits reference = SeventeenDigits(value);
    std::string digits = reference.digits.substr(0, 15);
    int exponent = reference.exponent;
    if (reference.digits[15] >= '5') {
        Increment(digits);
        if (digits.size() > 15) {
            digits.pop_back();
            ++exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    const std::string sign = value < 0 ? "-" : "";
    const auto withFraction = [&](const std::string& whole, const std::string& fraction) {
        return fraction.empty() ? whole : whole + std::string(separator) + fraction;
    };
    if (exponent < -5 || exponent > 14) {
        return sign + withFraction(digits.substr(0, 1), digits.substr(1)) + "E" +
               fuzz::CFormatted("%d", exponent);
    }
    if (exponent < 0) {
        return sign + withFraction(
                          "0", std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits);
    }
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    digits.resize(std::max(digits.size(), wholeDigits), '0');
    return sign + withFraction(digits.substr(0, wholeDigits), digits.substr(wholeDigits));
}

double ReadBack(const std::string& text, std::string_view format) {
    try {
        return circuits::ParseNumber(text);
    } catch (const std::exception& error) {
        fuzz::Fail("the output reads back", std::string(format) + " wrote " + fuzz::Escaped(text) +
                                                ", which raised " + fuzz::Escaped(error.what()));
    }
}

void CheckResultText(double value, const Separators& separators) {
    const std::string text = circuits::ResultToText(value);
    const auto evidence = [&] {
        return "ResultToText(" + fuzz::Exactly(value) + ") = " + fuzz::Escaped(text);
    };
    fuzz::Require(MatchesResultGrammar(text, separators.decimal), "ResultToText's grammar",
                  evidence);
    const std::string expected = ExpectedResultText(value, separators.decimal);
    fuzz::Require(text == expected, "ResultToText rounds the 17 digits of snprintf",
                  [&] { return evidence() + ", expected " + fuzz::Escaped(expected); });
    if (!std::isfinite(value) || text.size() >= kLengthLimit) {
        return;
    }
    const double back = ReadBack(text, "ResultToText");
    // Half a thousandth, and the 17-digit rounding and the conversion back, each well under
    // 1e-16 of the value.
    const double bound = 0.0005 + 2e-16 * std::fabs(value) + 1e-19;
    fuzz::Require(std::fabs(back - value) <= bound && std::signbit(back) == std::signbit(value),
                  "ResultToText reads back within half a thousandth",
                  [&] { return evidence() + ", read back as " + fuzz::Exactly(back); });
    // Three decimals of a value under 1e12 are at most 15 significant digits, which a double
    // holds; beyond that the text itself is rounded again.
    if (std::fabs(value) < 1e12) {
        fuzz::Require(circuits::ResultToText(back) == text, "ResultToText of the value read back",
                      [&] { return evidence() + ", read back as " + fuzz::Exactly(back); });
    }
}

void CheckValueText(double value, const Separators& separators) {
    const std::string text = circuits::ValueToText(value);
    const auto evidence = [&] {
        return "ValueToText(" + fuzz::Exactly(value) + ") = " + fuzz::Escaped(text);
    };
    fuzz::Require(MatchesValueGrammar(text, separators.decimal), "ValueToText's grammar", evidence);
    const std::string expected = ExpectedValueText(value, separators.decimal);
    fuzz::Require(text == expected, "ValueToText rounds the 17 digits of snprintf to 15",
                  [&] { return evidence() + ", expected " + fuzz::Escaped(expected); });
    if (!std::isfinite(value)) {
        return;
    }
    const double back = ReadBack(text, "ValueToText");
    const auto readBack = [&] { return evidence() + ", read back as " + fuzz::Exactly(back); };
    if (std::isinf(back)) {
        // Only the largest doubles round up to 15 digits beyond the range.
        fuzz::Require(std::fabs(value) >= 1.797693134862315e308, "ValueToText reads back finite",
                      readBack);
        return;
    }
    // Half a unit of the 15th digit is at most 5e-15 of the value; subnormals hold less.
    const double bound = 5.2e-15 * std::fabs(value) + std::numeric_limits<double>::denorm_min();
    fuzz::Require(std::fabs(back - value) <= bound &&
                      (value == 0 || std::signbit(back) == std::signbit(value)),
                  "ValueToText reads back within 15 digits", readBack);
    // A double holds every 15-digit decimal, so a normal value read back gives the same text.
    if (std::isnormal(back)) {
        fuzz::Require(circuits::ValueToText(back) == text, "ValueToText of the value read back",
                      readBack);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t input[kInputSize] = {};
    std::memcpy(input, data, std::min(size, kInputSize));
    const Separators& separators = fuzz::UseSeparators(input[0]);
    const double value = ValueFromInput(input);
    try {
        CheckResultText(value, separators);
        CheckValueText(value, separators);
    } catch (const std::exception& error) {
        fuzz::Fail("the formatters never fail",
                   fuzz::Exactly(value) + " raised " + fuzz::Escaped(error.what()));
    }
    return 0;
}
