#pragma once
// The breakdown voltage (PIV) of circuit 5 as the selection dialog takes it and the main window
// reads it back.

#include <string>
#include <string_view>

namespace circuits {

// A breakdown voltage typed for a "Custom" diode: an empty text reads as 0, as TextToValue reads
// it. A text that is not a number, and one whose number is not finite ("1e400"), throw
// ConversionError: the program could not read the value back from the box it shows it in.
double TypedBreakdownVoltage(std::string_view text);

// The question to ask before a typed breakdown voltage above what the material usually stands
// (strictly above 1000 V for "Silicon", 400 V for "Germanium"), or an empty text. The material is
// the material list's text.
std::string_view PIVQuestion(std::string_view material, double piv);

// The breakdown voltage that "Select" handed over, either a list text such as "  50 V" or a typed
// number: without its blanks and its first "V" it is a number (ParseNumber, so an empty text is no
// number here).
double BreakdownVoltageOfText(std::string text);

}  // namespace circuits
