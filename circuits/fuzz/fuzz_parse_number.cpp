// Fuzz target: ParseNumber on arbitrary bytes. The first byte picks the separators (even, as 'D':
// "." decimal and "," thousands; odd, as 'C': "," and "."), the rest is the text as typed.
//
// Properties: the text is either a number or raises ConversionError with exactly
// "\"<text>\" is an invalid float"; it is accepted exactly when the number grammar, checked here
// by a state machine of its own, matches the normalised text; an accepted text never holds the
// thousands separator, an inner blank or the words inf/nan, nor is it 256 characters or more
// once trimmed; and its value agrees bit for bit with glibc's strtod_l under a "C" locale.

#include <stdlib.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "circuits/fuzz/fuzz_support.h"
#include "circuits/number_text.h"

namespace {

using circuits::Separators;

constexpr std::size_t kLengthLimit = 256;

bool IsPadding(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The text as the conversion reads it: the first decimal separator turned into ".", then the
// characters 0 to 32 taken off both ends.
std::string NormalisedRest(std::string_view text, const Separators& separators) {
    std::string rest(text);
    const std::size_t point = rest.find(separators.decimal);
    if (point != std::string::npos) {
        rest.replace(point, separators.decimal.size(), ".");
    }
    const auto first = std::find_if_not(rest.begin(), rest.end(), IsPadding);
    const auto last = std::find_if_not(rest.rbegin(), rest.rend(), IsPadding).base();
    return first < last ? std::string(first, last) : std::string();
}

// sign? (digits "."? digits? | "." digits) (("E" | "e") sign? digits)?, as a state machine.
bool MatchesNumberGrammar(std::string_view text) {
    enum State {
        kStart,
        kSign,
        kWhole,
        kBarePoint,
        kFraction,
        kExponentMark,
        kExponentSign,
        kExponent,
        kReject
    };
    State state = kStart;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool sign = c == '+' || c == '-';
        const bool point = c == '.';
        const bool mark = c == 'e' || c == 'E';
        switch (state) {
            case kStart:
                state = sign ? kSign : digit ? kWhole : point ? kBarePoint : kReject;
                break;
            case kSign:
                state = digit ? kWhole : point ? kBarePoint : kReject;
                break;
            case kWhole:
                state = digit ? kWhole : point ? kFraction : mark ? kExponentMark : kReject;
                break;
            case kBarePoint:
                state = digit ? kFraction : kReject;
                break;
            case kFraction:
                state = digit ? kFraction : mark ? kExponentMark : kReject;
                break;
            case kExponentMark:
                state = sign ? kExponentSign : digit ? kExponent : kReject;
                break;
            case kExponentSign:
            case kExponent:
                state = digit ? kExponent : kReject;
                break;
            case kReject:
                return false;
        }
    }
    return state == kWhole || state == kFraction || state == kExponent;
}

bool ContainsWordInfOrNan(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return Contains(lower, "inf") || Contains(lower, "nan");
}

// What the conversion must decide, from the rules alone.
bool ShouldAccept(std::string_view text, const std::string& rest, const Separators& separators) {
    if (Contains(text, separators.thousands)) {
        return false;
    }
    if (separators.decimal != "." && Contains(text, ".")) {
        return false;
    }
    return !rest.empty() && rest.size() < kLengthLimit && MatchesNumberGrammar(rest);
}

void CheckAccepted(std::string_view text, const std::string& rest, double value,
                   const Separators& separators) {
    const auto evidence = [&] {
        return "text " + fuzz::Escaped(text) + " gave " + fuzz::Exactly(value);
    };
    fuzz::Require(!Contains(text, separators.thousands), "no thousands separator", evidence);
    fuzz::Require(std::none_of(rest.begin(), rest.end(), IsPadding), "no inner blank", evidence);
    fuzz::Require(!ContainsWordInfOrNan(text), "no inf or nan", evidence);
    fuzz::Require(rest.size() < kLengthLimit, "under 256 characters", evidence);

    char* end = nullptr;
    const double reference = strtod_l(rest.c_str(), &end, fuzz::CLocale());
    fuzz::Require(end == rest.c_str() + rest.size(), "strtod_l reads the whole text", evidence);
    fuzz::Require(std::bit_cast<std::uint64_t>(reference) == std::bit_cast<std::uint64_t>(value),
                  "the value of strtod_l, bit for bit",
                  [&] { return evidence() + ", strtod_l gave " + fuzz::Exactly(reference); });
}

// TextToValue reads an empty box as 0 and hands every other text to ParseNumber.
void CheckTextToValue(std::string_view text, std::optional<double> parsed) {
    std::optional<double> read;
    try {
        read = circuits::TextToValue(text);
    } catch (const circuits::ConversionError&) {
    }
    const std::optional<double> expected = text.empty() ? std::optional<double>(0.0) : parsed;
    fuzz::Require(read.has_value() == expected.has_value() &&
                      (!read || std::bit_cast<std::uint64_t>(*read) ==
                                    std::bit_cast<std::uint64_t>(*expected)),
                  "TextToValue is ParseNumber but for the empty text",
                  [&] { return "text " + fuzz::Escaped(text); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const Separators& separators = fuzz::UseSeparators(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::optional<double> value;
    try {
        value = circuits::ParseNumber(text);
    } catch (const circuits::ConversionError& error) {
        fuzz::Require(error.message() == fuzz::ConversionMessage(text),
                      "the conversion error's exact text", [&] {
                          return "text " + fuzz::Escaped(text) + " raised " +
                                 fuzz::Escaped(error.what());
                      });
    } catch (const std::exception& error) {
        fuzz::Fail("only the conversion error",
                   "text " + fuzz::Escaped(text) + " raised " + fuzz::Escaped(error.what()));
    }

    const std::string rest = NormalisedRest(text, separators);
    if (value) {
        CheckAccepted(text, rest, *value, separators);
    }
    fuzz::Require(value.has_value() == ShouldAccept(text, rest, separators),
                  "accepted exactly when the grammar matches", [&] {
                      return "text " + fuzz::Escaped(text) + (value ? " accepted" : " rejected");
                  });
    CheckTextToValue(text, value);
    return 0;
}
