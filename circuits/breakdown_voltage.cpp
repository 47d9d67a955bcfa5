/*
 * Turns breakdown voltage text into a number by two routes, one for typed values and one for list
 * texts, and picks the question an unusually high value raises.
 */
#include "circuits/breakdown_voltage.h"

#include <cmath>

#include "circuits/arithmetic.h"
#include "circuits/diode_catalogue.h"
#include "circuits/number_text.h"

namespace circuits {

double TypedBreakdownVoltage(std::string_view text) {
    const double piv = TextToValue(text);
    if (!std::isfinite(piv)) {
        throw ConversionError(text);
    }
    return piv;
}

std::string_view PIVQuestion(std::string_view material, double piv) {
    // Exactly 1000 asks nothing, and a piv that is not a number makes Greater throw.
    if (material == kSiliconName && Greater(piv, 1000)) {
        return "Use PIV > 1000V for silicon diode ?";
    }
    if (material == kGermaniumName && Greater(piv, 400)) {
        return "Use PIV > 400V for germanium diode ?";
    }
    return {};
}

double BreakdownVoltageOfText(std::string text) {
    // "  50 V" becomes "50V" here and "50" below.
    std::erase(text, ' ');
    if (const std::size_t unit = text.find('V'); unit != std::string::npos) {
        text.erase(unit, 1);
    }
    return ParseNumber(text);
}

}  // namespace circuits
