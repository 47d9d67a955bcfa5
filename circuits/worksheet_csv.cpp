/*
 * Builds the answer key as CSV text: KeyCsvRows makes a row from each asked line, and Row escapes
 * the fields through CsvField and ends the row. The header and the rows of several sheets can be
 * joined as they are, since each row brings its own line end.
 */
#include "circuits/worksheet_csv.h"

#include <initializer_list>

#include "circuits/number_text.h"

namespace circuits {

namespace {

constexpr std::string_view kRowEnd = "\r\n";

std::string Row(std::initializer_list<std::string_view> fields) {
    std::string row;
    const char* separator = "";
    for (std::string_view field : fields) {
        row += separator;
        row += CsvField(field);
        separator = ",";
    }
    row += kRowEnd;
    return row;
}

}  // namespace

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    // The text a,"b" becomes "a,""b""": an opening quote, each inner quote twice, then the closing
    // quote.
    std::string field = "\"";
    for (char c : text) {
        if (c == '"') {
            field += '"';
        }
        field += c;
    }
    field += '"';
    return field;
}

std::string KeyCsvHeader() {
    return Row({"student", "variant", "exercise", "circuit", "quantity", "unit", "value"});
}

std::string KeyCsvRows(const WorksheetStudent* student,
                       const std::vector<WorksheetExercise>& exercises) {
    const std::string name = student == nullptr ? std::string() : student->name;
    // No student means variant 1, the same choice DrawSheet makes.
    const std::string variant = ValueToText(student == nullptr ? 1 : student->variant);
    std::string rows;
    for (const WorksheetExercise& exercise : exercises) {
        const std::string number = ValueToText(exercise.number);
        const std::string circuit = ValueToText(exercise.circuit);
        for (const WorksheetLine& line : exercise.asked) {
            // The fields must stay in the order of the names in KeyCsvHeader.
            rows += Row({name, variant, number, circuit, line.caption, line.unit, line.value});
        }
    }
    return rows;
}

}  // namespace circuits
