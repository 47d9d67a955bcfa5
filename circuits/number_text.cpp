#include "number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace circuits {

namespace {

Separators& StoredSeparators() {
    static Separators separators;
    return separators;
}

// An empty separator occurs nowhere (string_view::find would report it at position 0).
bool Contains(std::string_view text, std::string_view part) {
    return !part.empty() && text.find(part) != std::string_view::npos;
}

// Blanks, tabs, line breaks and every other control character count as padding at the ends.
bool IsPadding(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimPadding(std::string_view text) {
    while (!text.empty() && IsPadding(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsPadding(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A number text split into its parts: the sign, the unsigned rest that from_chars reads, and
// the decimal magnitude (value < 10^magnitude, >= 10^(magnitude - 1)) for telling an overflow
// from an underflow, which from_chars reports alike.
struct DecimalText {
    bool negative = false;
    std::string_view unsignedText;
    long magnitude = 0;
};

// The exponent only has to tell "far too large" from "far too small", so it saturates well
// beyond any double's range instead of overflowing on a long run of digits.
constexpr long kExponentLimit = 100000;

// The position after the run of digits that starts at `pos`.
std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// Optional sign, digits with at most one "." and at least one digit, optional exponent with at
// least one digit; nothing else. Words like "Inf" and "Nan" are not numbers here.
std::optional<DecimalText> SplitNumber(std::string_view text) {
    DecimalText number;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    number.unsignedText = text.substr(pos);

    const std::size_t integerStart = pos;
    pos = SkipDigits(text, pos);
    const std::size_t integerDigits = pos - integerStart;
    std::size_t fractionDigits = 0;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionStart = ++pos;
        pos = SkipDigits(text, pos);
        fractionDigits = pos - fractionStart;
    }
    if (integerDigits + fractionDigits == 0) {
        return std::nullopt;
    }

    // Position of the first nonzero digit relative to the point.
    long magnitude = static_cast<long>(integerDigits);
    for (std::size_t i = integerStart; i < pos; ++i) {
        if (text[i] == '.') {
            continue;
        }
        if (text[i] != '0') {
            break;
        }
        --magnitude;
    }

    long exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        const std::size_t exponentStart = pos;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
            if (exponent < kExponentLimit) {
                exponent = exponent * 10 + (text[pos] - '0');
            }
        }
        if (pos == exponentStart) {
            return std::nullopt;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    number.magnitude = magnitude + exponent;
    return number;
}

// Correctly rounded to nearest; beyond the range an infinity, below it zero, both signed.
std::optional<double> Convert(const DecimalText& number) {
    const char* first = number.unsignedText.data();
    const char* last = first + number.unsignedText.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        value = number.magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return number.negative ? -value : value;
}

// Longest text the conversion takes once the padding is gone.
constexpr std::size_t kMaxNumberLength = 255;

// Text for infinities and not-a-number, the same in both output forms.
std::optional<std::string> NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "Nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Inf" : "+Inf";
    }
    return std::nullopt;
}

// The magnitude of a finite number rounded to 17 significant digits (ties to even):
// value = 0.digits * 10^pointPosition.
struct DecimalDigits {
    std::string digits;
    int pointPosition = 0;
};

DecimalDigits SeventeenDigits(double value) {
    // "d.dddddddddddddddde-ddd" at most.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 16);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t exponentMark = text.find('e');

    DecimalDigits decimal;
    decimal.digits.reserve(17);
    for (char c : text.substr(0, exponentMark)) {
        if (c != '.') {
            decimal.digits += c;
        }
    }
    std::string_view exponentText = text.substr(exponentMark + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    decimal.pointPosition = exponent + 1;
    return decimal;
}

// Keeps the first `count` digits, padding with zeros where fewer exist, and rounds by the digit
// that follows: 5 or more rounds the magnitude up. Returns true when the carry ran out of the
// front and added a leading "1".
bool RoundToDigits(std::string& digits, std::size_t count) {
    const bool roundUp = count < digits.size() && digits[count] >= '5';
    digits.resize(count, '0');
    if (!roundUp) {
        return false;
    }
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

std::string IntegerText(int number) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

void RemoveTrailingZeros(std::string& digits) {
    const std::size_t last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
}

// Digits, then the separator and the fraction digits unless there are none.
std::string WithFraction(std::string integerPart, const std::string& fraction) {
    if (!fraction.empty()) {
        integerPart += CurrentSeparators().decimal;
        integerPart += fraction;
    }
    return integerPart;
}

std::string InvalidFloatMessage(std::string_view text) {
    return "\"" + std::string(text) + "\" is an invalid float";
}

}  // namespace

void SetSeparators(Separators separators) {
    StoredSeparators() = std::move(separators);
}

const Separators& CurrentSeparators() {
    return StoredSeparators();
}

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(InvalidFloatMessage(text)), message_(InvalidFloatMessage(text)) {}

double ParseNumber(std::string_view text) {
    const Separators& separators = CurrentSeparators();
    if (separators.thousands != separators.decimal && Contains(text, separators.thousands)) {
        throw ConversionError(text);
    }
    if (separators.decimal != "." && Contains(text, ".")) {
        throw ConversionError(text);
    }
    std::string normalized(text);
    if (!separators.decimal.empty()) {
        const std::size_t point = normalized.find(separators.decimal);
        if (point != std::string::npos) {
            normalized.replace(point, separators.decimal.size(), ".");
        }
    }
    const std::string_view rest = TrimPadding(normalized);
    if (rest.empty() || rest.size() > kMaxNumberLength) {
        throw ConversionError(text);
    }
    const std::optional<DecimalText> number = SplitNumber(rest);
    const std::optional<double> value = number ? Convert(*number) : std::nullopt;
    if (!value) {
        throw ConversionError(text);
    }
    return *value;
}

double TextToValue(std::string_view text) {
    return text.empty() ? 0.0 : ParseNumber(text);
}

std::string ResultToText(double value) {
    if (auto special = NonFiniteText(value)) {
        return *special;
    }
    // The digits of the value in thousandths, rounded on the fourth decimal.
    DecimalDigits decimal = SeventeenDigits(value);
    const int kept = decimal.pointPosition + 3;
    std::string thousandths = decimal.digits;
    if (kept < 0) {
        thousandths.clear();
    } else {
        RoundToDigits(thousandths, static_cast<std::size_t>(kept));
    }
    if (thousandths.size() < 4) {
        thousandths.insert(0, 4 - thousandths.size(), '0');
    }
    const std::size_t integerDigits = thousandths.size() - 3;
    std::string text = std::signbit(value) ? "-" : "";
    text += std::string_view(thousandths).substr(0, integerDigits);
    text += CurrentSeparators().decimal;
    text += std::string_view(thousandths).substr(integerDigits);
    return text;
}

std::string ValueToText(double value) {
    if (auto special = NonFiniteText(value)) {
        return *special;
    }
    // Negative zero is written like zero: the program never means a signed zero here.
    if (value == 0.0) {
        return "0";
    }
    DecimalDigits decimal = SeventeenDigits(value);
    if (RoundToDigits(decimal.digits, 15)) {
        decimal.digits.pop_back();
        ++decimal.pointPosition;
    }
    RemoveTrailingZeros(decimal.digits);
    std::string& digits = decimal.digits;
    const int exponent = decimal.pointPosition - 1;

    std::string text = value < 0 ? "-" : "";
    if (exponent >= -5 && exponent <= 14) {
        if (exponent >= 0) {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() < integerDigits) {
                digits.resize(integerDigits, '0');
            }
            text += WithFraction(digits.substr(0, integerDigits), digits.substr(integerDigits));
        } else {
            text += WithFraction(
                "0", std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits);
        }
    } else {
        text += WithFraction(digits.substr(0, 1), digits.substr(1));
        text += 'E';
        text += IntegerText(exponent);
    }
    return text;
}

}  // namespace circuits
