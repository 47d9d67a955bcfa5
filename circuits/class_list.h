#pragma once
// A class list as a teacher keeps it: a UTF-8 text file with one student's name a line. Blank
// lines are ignored and the blanks around a name dropped; a byte order mark at the start and the
// carriage returns of Windows line ends are allowed.

#include <string>
#include <string_view>
#include <vector>

namespace circuits {

// Names longer than this (in characters) do not fit the sheet's header.
inline constexpr int kClassListMaxName = 60;

// Reads the names from the file's content into names and returns an empty text, or returns the
// reason the list is refused, naming the line ("Line 3 of the class list is not UTF-8 text.")
// and leaves names as they were. At least one name and at most kWorksheetMaxStudents.
std::string ReadClassList(std::string_view content, std::vector<std::string>& names);

}  // namespace circuits
