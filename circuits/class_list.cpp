/*
 * Turns the bytes of a class list into names, one line at a time, and stops at the first line it
 * has to refuse. Each line is cut at its line feed, trimmed, checked as UTF-8 and measured in one
 * pass, then added to a local list. The caller's vector is replaced only once the whole content
 * has passed.
 */
#include "circuits/class_list.h"

#include <cstddef>
#include <utility>

#include "circuits/number_text.h"
#include "circuits/worksheet.h"

namespace circuits {

namespace {

// Why a line is refused: it is not UTF-8 (a stray or missing continuation byte, an overlong form,
// a surrogate, a code point past U+10FFFF), or it holds a control character.
enum class LineFault { None, NotUtf8, Control };

// Counts the line's characters on the way.
LineFault CheckLine(std::string_view line, int& characters) {
    characters = 0;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        std::size_t length = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
        } else {
            // Bytes that cannot begin a character end here: 0x80 to 0xBF only continue one, 0xC0
            // and 0xC1 could begin only overlong forms, and 0xF5 upwards would pass U+10FFFF.
            return LineFault::NotUtf8;
        }
        // Has to come before the loop below, which reads line[i + k] without a bounds check of its
        // own.
        if (i + length > line.size()) {
            return LineFault::NotUtf8;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(line[i + k]);
            if ((next & 0xC0) != 0x80) {
                return LineFault::NotUtf8;
            }
            // Each continuation byte adds six bits: for C3 A9 the lead leaves 0x03, and 0x03 << 6
            // | 0x29 gives 0xE9, the letter é.
            point = (point << 6) | (next & 0x3F);
        }
        // Two-byte forms need no test here, since the lowest lead let through, 0xC2, already gives
        // 0x80.
        const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
        if (overlong || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return LineFault::NotUtf8;
        }
        // A tab between two words is refused here; only tabs at the ends are gone by now, dropped
        // by Trimmed.
        if (point < 0x20 || point == 0x7F || (point >= 0x80 && point < 0xA0)) {
            return LineFault::Control;
        }
        ++characters;
        i += length;
    }
    return LineFault::None;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

std::string LineReason(int line, std::string_view what) {
    return "Line " + ValueToText(line) + " of the class list " + std::string(what) + ".";
}

}  // namespace

std::string ReadClassList(std::string_view content, std::vector<std::string>& names) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        content.remove_prefix(kByteOrderMark.size());
    }
    std::vector<std::string> read;
    int number = 0;
    while (!content.empty()) {
        // Blank lines count too, so the number in a message matches the line in a text editor.
        ++number;
        const std::size_t end = content.find('\n');
        const std::string_view name = Trimmed(content.substr(0, end));
        // Without a final line feed, end is npos: the substr above took all the rest, and emptying
        // content ends the loop.
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        int characters = 0;
        switch (CheckLine(name, characters)) {
            case LineFault::NotUtf8:
                return LineReason(number, "is not UTF-8 text");
            case LineFault::Control:
                return LineReason(number, "holds a control character");
            case LineFault::None:
                break;
        }
        if (characters > kClassListMaxName) {
            return LineReason(number,
                              "is longer than " + ValueToText(kClassListMaxName) + " characters");
        }
        if (name.empty()) {
            continue;
        }
        // Tested after blank lines are skipped, so a full list may still end in empty lines.
        if (static_cast<int>(read.size()) == kWorksheetMaxStudents) {
            return LineReason(number, "is a name past the " + ValueToText(kWorksheetMaxStudents) +
                                          " a class list may hold");
        }
        read.emplace_back(name);
    }
    if (read.empty()) {
        return "The class list holds no name.";
    }
    names = std::move(read);
    return {};
}

}  // namespace circuits
