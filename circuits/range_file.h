#pragma once
// A teacher's file of value ranges, in TOML: each [[range]] names its circuit and quantity by their
// symbols and gives its values; every quantity it does not name keeps its designed range. help2.txt
// shows the format with a complete example.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "circuits/value_ranges.h"

namespace circuits {

// Largest file read.
inline constexpr std::size_t kMaxRangeFileBytes = 64 * 1024;

struct RangeFileReading {
    std::optional<RangeSet> set;  // none when the file was refused
    std::string error;            // "line 7: from must not be greater than to"
};

// The set a file's content describes, named after the file's name (without its folder) and a
// fingerprint of the content, so two files of one name but different ranges are told apart.
RangeFileReading ReadRangeFile(std::string_view fileName, std::string_view content);

// Reads the file at path and then its content as above; a file that cannot be read, or is larger
// than kMaxRangeFileBytes, is refused.
RangeFileReading LoadRangeFile(const std::string& path);

// Eight hexadecimal digits standing for the content.
std::string Fingerprint(std::string_view content);

}  // namespace circuits
