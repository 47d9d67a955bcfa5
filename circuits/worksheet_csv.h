#pragma once
// The answer key as a table for a teacher's gradebook: one row per student, exercise and asked
// quantity, after a row of column names. RFC 4180: fields separated by commas, a field that holds
// a comma, a quote or a line break put in quotes with its quotes doubled, every row ended by CRLF.

#include <string>
#include <string_view>
#include <vector>

#include "circuits/worksheet.h"

namespace circuits {

// One field as it stands in a row.
std::string CsvField(std::string_view text);

// "student,variant,exercise,circuit,quantity,unit,value" and its line end.
std::string KeyCsvHeader();

// The rows of one sheet: the student's name (empty for the sheet without one) and variant, the
// exercise's number and circuit, each asked quantity's caption and unit and its result as the key
// shows it.
std::string KeyCsvRows(const WorksheetStudent* student,
                       const std::vector<WorksheetExercise>& exercises);

}  // namespace circuits
