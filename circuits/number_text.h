#pragma once
// Numbers to and from the texts the user types and reads. The decimal and thousands separators
// come from the user's regional settings once at start; nothing here depends on the C locale.

#include <stdexcept>
#include <string>
#include <string_view>

namespace circuits {

// A separator may be more than one byte of UTF-8 (some locales group with U+202F).
struct Separators {
    std::string decimal = ".";
    std::string thousands = ",";
};

// Set once at start-up (tests set them directly); used by all four conversions.
void SetSeparators(Separators separators);
const Separators& CurrentSeparators();

// A text that is not a number; what() is "\"<text as handed in>\" is an invalid float".
class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(std::string_view text);
    // The whole message: what() is a C string and ends at a NUL character of the text, which a
    // box can hold when it was pasted into it.
    const std::string& message() const { return message_; }

  private:
    std::string message_;
};

// Strict conversion of a whole text into a number: optional sign, digits with at most one
// decimal separator, optional exponent; blanks only at the ends; no thousands separator.
double ParseNumber(std::string_view text);

// An empty text reads as 0; every other text goes to ParseNumber.
double TextToValue(std::string_view text);

// A computed result: fixed point with exactly three decimals ("4.300", "-0.000").
std::string ResultToText(double value);

// A value the program supplies: general notation, up to 15 significant digits ("4.3", "1E-6").
std::string ValueToText(double value);

// A value as a teacher writes it: four significant figures, trailing zeros dropped, never an
// exponent. A value in V, A, W or Ω takes the unit prefix that reads best: a current or a power
// below 1 A or 1 W the one that leaves 1 to 999.9 ("188 mA", "2 µA"), a voltage or a resistance
// only below 0.1 V or 0.1 Ω the one that leaves 0.1 to 999.9 ("0.7 V", "2.4 mV"); from 10000 up the
// one that leaves 1 to 999.9 ("47 kΩ"), and 1000 to 9999 keep their unit ("1010 Ω"). Any other
// unit ("%", none) is kept as it is. Pico and tera are the furthest prefixes.
struct ReadableQuantity {
    std::string number;  // "10.64", with the user's decimal separator
    std::string unit;    // "mA"
};
ReadableQuantity ReadableText(double value, std::string_view unit);

}  // namespace circuits
