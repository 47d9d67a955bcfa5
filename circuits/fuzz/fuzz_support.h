#pragma once
// What the fuzz targets share: stopping on a broken property with its evidence, the two
// separator sets of English and German regional settings, and a "C" locale of their own for the
// reference conversions of the C library, which the program itself never uses.

#include <locale.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "circuits/number_text.h"

namespace fuzz {

// Created once and kept for the whole run, whatever locale the process has.
inline locale_t CLocale() {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return cLocale;
}

// A text with every byte outside printable ASCII escaped, so a report shows blanks, control
// characters and broken UTF-8 as they are.
inline std::string Escaped(std::string_view text) {
    std::string escaped = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
            constexpr std::string_view kHex = "0123456789abcdef";
            escaped += "\\x";
            escaped += kHex[byte / 16];
            escaped += kHex[byte % 16];
        } else {
            escaped += c;
        }
    }
    return escaped + "\"";
}

// libFuzzer keeps the input that made the target abort and prints this report above it.
[[noreturn]] inline void Fail(std::string_view property, const std::string& evidence) {
    std::fprintf(stderr, "\nProperty broken: %.*s\n%s\n", static_cast<int>(property.size()),
                 property.data(), evidence.c_str());
    std::abort();
}

// snprintf under the "C" locale, for evidence and for the targets' reference texts.
template <typename... Values>
std::string CFormatted(const char* format, Values... values) {
    char text[128];
    const locale_t previous = uselocale(CLocale());
    std::snprintf(text, sizeof text, format, values...);
    uselocale(previous);
    return text;
}

// A double as C99 hexadecimal and with 17 significant digits, exact either way.
inline std::string Exactly(double value) {
    return CFormatted("%a (%.17g)", value, value);
}

// The evidence is a callable, so its text is only put together when the property is broken.
template <typename Evidence>
void Require(bool holds, std::string_view property, const Evidence& evidence) {
    if (!holds) {
        Fail(property, evidence());
    }
}

// The conversion error's whole message for a text as typed, NUL characters of the text included.
inline std::string ConversionMessage(std::string_view text) {
    return "\"" + std::string(text) + "\" is an invalid float";
}

// Even selector: "." decimal and "," thousands; odd selector: "," decimal and "." thousands.
inline const circuits::Separators& UseSeparators(std::uint8_t selector) {
    circuits::SetSeparators(selector % 2 == 0 ? circuits::Separators{".", ","}
                                              : circuits::Separators{",", "."});
    return circuits::CurrentSeparators();
}

}  // namespace fuzz
