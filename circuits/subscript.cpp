#include "circuits/subscript.h"

#include <string_view>

namespace circuits {

std::string WithSubscript(std::string text, char digit) {
    const std::string_view subscript = digit == '1' ? "₁" : digit == '2' ? "₂" : "";
    if (subscript.empty()) {
        return text;
    }
    // The first occurrence of the digit counts whether plain or already lowered, which is what
    // makes a second application change nothing.
    const std::size_t plain = text.find(digit);
    const std::size_t lowered = text.find(subscript);
    if (plain != std::string::npos && (lowered == std::string::npos || plain < lowered)) {
        text.replace(plain, 1, subscript);
    }
    return text;
}

}  // namespace circuits
