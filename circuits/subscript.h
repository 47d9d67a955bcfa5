#pragma once

#include <string>

namespace circuits {

// Replaces the first plain '1' or '2' of a caption by its subscript ("R1" -> "R₁"). It works on
// the text as it stands, so applying it twice changes nothing.
std::string WithSubscript(std::string text, char digit);

}  // namespace circuits
