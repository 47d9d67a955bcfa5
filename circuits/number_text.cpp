#include "circuits/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace circuits {

namespace {

// The separators and what reading a number text needs to know of them, worked out once when
// they are set instead of for every text read.
struct SeparatorSettings {
    Separators separators;
    // A thousands separator in a text refuses it, unless there is none or it is also the
    // decimal separator.
    bool refuseThousands = false;
    // '.' refuses a text unless it is the decimal separator.
    bool refusePoint = false;
    // from_chars reads the text where it stands: its decimal separator is '.' (or there is none).
    bool readInPlace = true;

    SeparatorSettings() { derive(); }

    void derive() {
        const std::string& decimal = separators.decimal;
        const std::string& thousands = separators.thousands;
        refusePoint = decimal != ".";
        // Where '.' groups thousands, refusing '.' refuses them already.
        refuseThousands =
            !thousands.empty() && thousands != decimal && !(refusePoint && thousands == ".");
        readInPlace = decimal.empty() || decimal == ".";
    }
};

SeparatorSettings& StoredSettings() {
    static SeparatorSettings settings;
    return settings;
}

// The first place of `part` in `text`; a one-byte part, the usual separator, is looked for as a
// character, which is much quicker than a search for a string. It keeps ParseNumber within three
// times std::from_chars: bench/core_bench.cpp, BM_ParseNumber and BM_ParseNumberDecimalComma
// against BM_FromChars.
std::size_t Find(std::string_view text, std::string_view part) {
    return part.size() == 1 ? text.find(part.front()) : text.find(part);
}

// An empty separator occurs nowhere (string_view::find would report it at position 0).
bool Contains(std::string_view text, std::string_view part) {
    return !part.empty() && Find(text, part) != std::string_view::npos;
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

// A number text split into its sign and the unsigned rest that from_chars reads.
struct DecimalText {
    bool negative = false;
    std::string_view unsignedText;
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
    std::size_t digits = pos - integerStart;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionStart = ++pos;
        pos = SkipDigits(text, pos);
        digits += pos - fractionStart;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            ++pos;
        }
        const std::size_t exponentStart = pos;
        pos = SkipDigits(text, pos);
        if (pos == exponentStart) {
            return std::nullopt;
        }
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    return number;
}

// The decimal magnitude of a well-formed unsigned number text: value < 10^magnitude and
// >= 10^(magnitude - 1). It tells an overflow from an underflow, which from_chars reports alike,
// so it is only worked out for a value out of range.
long DecimalMagnitude(std::string_view text) {
    std::size_t pos = SkipDigits(text, 0);
    long magnitude = static_cast<long>(pos);
    // Leading zeros, before and after the point, lower the magnitude.
    for (std::size_t i = 0; i < text.size() && (text[i] == '0' || text[i] == '.'); ++i) {
        if (text[i] == '0') {
            --magnitude;
        }
    }
    if (pos < text.size() && text[pos] == '.') {
        pos = SkipDigits(text, pos + 1);
    }
    long exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        const bool negativeExponent = pos < text.size() && text[pos] == '-';
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            ++pos;
        }
        for (; pos < text.size(); ++pos) {
            if (exponent < kExponentLimit) {
                exponent = exponent * 10 + (text[pos] - '0');
            }
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    return magnitude + exponent;
}

// Correctly rounded to nearest; beyond the range an infinity, below it zero, both signed.
std::optional<double> Convert(const DecimalText& number) {
    const char* first = number.unsignedText.data();
    const char* last = first + number.unsignedText.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        value = DecimalMagnitude(number.unsignedText) > 0 ? std::numeric_limits<double>::infinity()
                                                          : 0.0;
    } else if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return number.negative ? -value : value;
}

// Longest text the conversion takes once the padding is gone.
constexpr std::size_t kMaxNumberLength = 255;

// A text with its first decimal separator, one other than '.', written as '.', the separator
// from_chars reads. Typed numbers are short, so the copy is usually kept on the stack; then a
// one-byte separator, the usual one, is found while the text is copied.
class PointText {
  public:
    PointText(std::string_view text, std::string_view decimal) {
        if (decimal.size() == 1 && text.size() <= small_.size()) {
            copyReplacing(text, decimal.front());
            return;
        }
        const std::size_t separator = Find(text, decimal);
        if (separator == std::string_view::npos) {
            view_ = text;
            return;
        }
        large_.reserve(text.size() - decimal.size() + 1);
        large_.append(text.substr(0, separator));
        large_ += '.';
        large_.append(text.substr(separator + decimal.size()));
        view_ = large_;
    }
    PointText(const PointText&) = delete;
    PointText& operator=(const PointText&) = delete;

    std::string_view view() const { return view_; }

  private:
    void copyReplacing(std::string_view text, char decimal) {
        std::size_t i = 0;
        for (; i < text.size() && text[i] != decimal; ++i) {
            small_[i] = text[i];
        }
        if (i < text.size()) {
            small_[i] = '.';
            std::copy(text.begin() + static_cast<std::ptrdiff_t>(i) + 1, text.end(),
                      small_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
        view_ = std::string_view(small_.data(), text.size());
    }

    std::array<char, 64> small_;
    std::string large_;
    std::string_view view_;
};

// The number of a text whose decimal separator is '.'; a failure quotes the text as typed.
double ReadNumber(std::string_view pointText, std::string_view typed) {
    const std::string_view rest = TrimPadding(pointText);
    if (rest.empty() || rest.size() > kMaxNumberLength) {
        throw ConversionError(typed);
    }
    const std::optional<DecimalText> number = SplitNumber(rest);
    const std::optional<double> value = number ? Convert(*number) : std::nullopt;
    if (!value) {
        throw ConversionError(typed);
    }
    return *value;
}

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
    std::array<char, 17> digits{};
    int pointPosition = 0;
};

DecimalDigits SeventeenDigits(double value) {
    // "d.dddddddddddddddde-ddd" at most.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 16);
    DecimalDigits decimal;
    decimal.digits[0] = buffer[0];
    std::copy_n(buffer + 2, decimal.digits.size() - 1, decimal.digits.begin() + 1);
    // The exponent follows the 'e' and its sign, which from_chars only reads when it is '-'.
    const char* exponentText = buffer + 2 + (decimal.digits.size() - 1) + 1;
    if (*exponentText == '+') {
        ++exponentText;
    }
    int exponent = 0;
    std::from_chars(exponentText, result.ptr, exponent);
    decimal.pointPosition = exponent + 1;
    return decimal;
}

// The first `wanted` digits of a number, padded with zeros where it has fewer, rounded by the
// digit that follows: 5 or more rounds the magnitude up. A carry out of the front adds a leading
// "1", so there are then wanted + 1 digits. Kept on the stack: results are formatted often.
class RoundedDigits {
  public:
    // A negative count keeps no digit at all: the number is below half a unit of the last place.
    RoundedDigits(const DecimalDigits& decimal, int wanted)
        : size_(wanted < 0 ? 0 : static_cast<std::size_t>(wanted)) {
        if (wanted < 0) {
            return;
        }
        const std::size_t count = size_;
        char* digits = buffer_.data() + 1;
        const std::size_t known = std::min(count, decimal.digits.size());
        std::copy_n(decimal.digits.begin(), known, digits);
        std::fill(digits + known, digits + count, '0');
        if (count < decimal.digits.size() && decimal.digits[count] >= '5') {
            std::size_t i = count;
            while (i > 0 && digits[i - 1] == '9') {
                digits[--i] = '0';
            }
            if (i > 0) {
                ++digits[i - 1];
            } else {
                buffer_[0] = '1';
                first_ = 0;
                ++size_;
            }
        }
    }

    bool carried() const { return first_ == 0; }
    std::string_view digits() const { return {buffer_.data() + first_, size_}; }

  private:
    // Room for a carry, the digits up to the units of the largest double (10^308) and three
    // decimals.
    static constexpr std::size_t kCapacity = 1 + 309 + 3;
    std::array<char, kCapacity> buffer_;
    std::size_t first_ = 1;
    std::size_t size_;
};

void AppendInteger(std::string& text, int number) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    text.append(buffer, result.ptr);
}

std::string_view WithoutTrailingZeros(std::string_view digits) {
    const std::size_t last = digits.find_last_not_of('0');
    return digits.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// The separator and the fraction digits, unless there are none.
void AppendFraction(std::string& text, std::string_view fraction) {
    if (!fraction.empty()) {
        text += CurrentSeparators().decimal;
        text += fraction;
    }
}

// The prefixes from pico to tera, by the power of ten / 3 they stand for, from -4.
constexpr std::array<std::string_view, 9> kPrefixes = {"p", "n", "µ", "m", "", "k", "M", "G", "T"};
constexpr int kLowestPrefixPower = -12;
constexpr int kHighestPrefixPower = 12;

bool TakesPrefix(std::string_view unit) {
    return unit == "V" || unit == "A" || unit == "W" || unit == "Ω";
}

// The largest multiple of 3 not above n.
int FloorToThree(int n) {
    return n >= 0 ? n / 3 * 3 : -((-n + 2) / 3 * 3);
}

// The power of ten of the prefix for a magnitude of 0.d × 10^pointPosition (after rounding).
// Currents and powers go down from below 1 (188 mA), voltages and resistances only from below 0.1,
// as "0.7 V" is written.
int PrefixPower(int pointPosition, bool downFromOne) {
    int power = 0;
    if (downFromOne && pointPosition <= 0) {
        power = FloorToThree(pointPosition - 1);
    } else if (pointPosition < 0) {
        power = FloorToThree(pointPosition);
    } else if (pointPosition >= 5) {
        power = FloorToThree(pointPosition - 1);
    }
    return std::clamp(power, kLowestPrefixPower, kHighestPrefixPower);
}

std::string InvalidFloatMessage(std::string_view text) {
    return "\"" + std::string(text) + "\" is an invalid float";
}

}  // namespace

void SetSeparators(Separators separators) {
    SeparatorSettings& settings = StoredSettings();
    settings.separators = std::move(separators);
    settings.derive();
}

const Separators& CurrentSeparators() {
    return StoredSettings().separators;
}

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(InvalidFloatMessage(text)), message_(InvalidFloatMessage(text)) {}

double ParseNumber(std::string_view text) {
    const SeparatorSettings& settings = StoredSettings();
    if (settings.refuseThousands && Contains(text, settings.separators.thousands)) {
        throw ConversionError(text);
    }
    if (settings.refusePoint && Contains(text, ".")) {
        throw ConversionError(text);
    }
    if (settings.readInPlace) {
        return ReadNumber(text, text);
    }
    const PointText pointText(text, settings.separators.decimal);
    return ReadNumber(pointText.view(), text);
}

double TextToValue(std::string_view text) {
    return text.empty() ? 0.0 : ParseNumber(text);
}

std::string ResultToText(double value) {
    if (auto special = NonFiniteText(value)) {
        return *special;
    }
    // The digits of the value in thousandths, rounded on the fourth decimal; a value below half
    // a thousandth has none.
    const DecimalDigits decimal = SeventeenDigits(value);
    const RoundedDigits thousandths(decimal, decimal.pointPosition + 3);
    const std::string_view digits = thousandths.digits();
    // At least "0" before the separator and three decimals after it.
    constexpr std::size_t kDecimals = 3;
    const std::size_t padding = digits.size() <= kDecimals ? kDecimals + 1 - digits.size() : 0;
    const std::string& separator = CurrentSeparators().decimal;

    std::string text;
    text.reserve(1 + padding + digits.size() + separator.size());
    if (std::signbit(value)) {
        text += '-';
    }
    text.append(padding, '0');
    text += digits;
    text.insert(text.size() - kDecimals, separator);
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
    const DecimalDigits decimal = SeventeenDigits(value);
    constexpr int kSignificant = 15;
    const RoundedDigits rounded(decimal, kSignificant);
    // A carry makes a sixteenth digit, always a zero, and moves the point one place.
    const std::string_view digits = WithoutTrailingZeros(rounded.digits().substr(0, kSignificant));
    const int exponent = decimal.pointPosition - 1 + (rounded.carried() ? 1 : 0);

    std::string text;
    if (value < 0) {
        text += '-';
    }
    if (exponent >= -5 && exponent <= 14) {
        if (exponent >= 0) {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            text += digits.substr(0, integerDigits);
            if (digits.size() < integerDigits) {
                text.append(integerDigits - digits.size(), '0');
            }
            AppendFraction(text, digits.substr(std::min(integerDigits, digits.size())));
        } else {
            text += '0';
            std::string fraction(static_cast<std::size_t>(-exponent - 1), '0');
            fraction += digits;
            AppendFraction(text, fraction);
        }
    } else {
        text += digits.substr(0, 1);
        AppendFraction(text, digits.substr(1));
        text += 'E';
        AppendInteger(text, exponent);
    }
    return text;
}

ReadableQuantity ReadableText(double value, std::string_view unit) {
    if (auto special = NonFiniteText(value)) {
        return {*special, std::string(unit)};
    }
    if (value == 0.0) {
        return {"0", std::string(unit)};
    }
    constexpr int kSignificant = 4;
    const DecimalDigits decimal = SeventeenDigits(value);
    const RoundedDigits rounded(decimal, kSignificant);
    // A carry makes a fifth digit, always a zero, and moves the point one place.
    const std::string_view digits = WithoutTrailingZeros(rounded.digits().substr(0, kSignificant));
    const int pointPosition = decimal.pointPosition + (rounded.carried() ? 1 : 0);
    const int power =
        TakesPrefix(unit) ? PrefixPower(pointPosition, unit == "A" || unit == "W") : 0;
    // Where the point stands among the digits once the prefix has taken its power.
    const int point = pointPosition - power;

    ReadableQuantity quantity;
    std::string& text = quantity.number;
    if (value < 0) {
        text += '-';
    }
    if (point <= 0) {
        text += '0';
        std::string fraction(static_cast<std::size_t>(-point), '0');
        fraction += digits;
        AppendFraction(text, fraction);
    } else {
        const auto integerDigits = static_cast<std::size_t>(point);
        text += digits.substr(0, integerDigits);
        if (digits.size() < integerDigits) {
            text.append(integerDigits - digits.size(), '0');
        }
        AppendFraction(text, digits.substr(std::min(integerDigits, digits.size())));
    }
    quantity.unit = std::string(kPrefixes[static_cast<std::size_t>(power / 3 + 4)]);
    quantity.unit += unit;
    return quantity;
}

}  // namespace circuits
