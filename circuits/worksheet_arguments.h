#pragma once
// The worksheet's settings read from texts, as a teacher's script writes them on the command line.
// Each reader sets its value and returns an empty text, or returns the one-line reason the text is
// refused and leaves the value as it was.

#include <cstdint>
#include <string>
#include <string_view>

#include "circuits/worksheet.h"

namespace circuits {

// A whole number from 1 to 100.
std::string ReadWorksheetCount(std::string_view text, int& count);

// Circuit numbers from 1 to 5 separated by commas ("1,2,4"); at least one.
std::string ReadWorksheetCircuits(std::string_view text, ExerciseCircuits& circuits);

// "ideal", "practical" or "complete".
std::string ReadWorksheetModel(std::string_view text, int& model);

// A whole number from 0 to 2^64 - 1; 0 asks for a fresh seed.
std::string ReadWorksheetSeed(std::string_view text, std::uint64_t& seed);

// A whole number from 1 to 500: the number of students, or the variant of one student's sheet.
std::string ReadWorksheetStudents(std::string_view text, int& students);
std::string ReadWorksheetVariant(std::string_view text, int& variant);

// "a4" or "letter".
std::string ReadWorksheetPaper(std::string_view text, PaperSize& paper);

}  // namespace circuits
