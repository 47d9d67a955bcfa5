/*
 * Checks the worksheet's command line texts one setting at a time. The numeric readers share
 * ReadWholeNumber, which accepts plain digits, and add their own limits to it. Values are parsed
 * into locals and assigned after the last check, which keeps the caller's value intact on a
 * refusal.
 */
#include "circuits/worksheet_arguments.h"

#include <charconv>
#include <system_error>

namespace circuits {

namespace {

// The whole text as a number written with decimal digits only: no sign, no blank, no point.
template <typename Number>
bool ReadWholeNumber(std::string_view text, Number& number) {
    // from_chars takes a minus sign for signed types, so "-5" has to be turned away by its first
    // character.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return false;
    }
    Number read{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    // An error covers a number too large for the type; the end test refuses trailing characters,
    // as in "12a" or "1.5". Leading zeros pass, so "007" reads as 7.
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    number = read;
    return true;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A whole number from 1 to the most students a sheet takes, or the reason it is not one.
std::string ReadStudentNumber(std::string_view text, int& number, std::string_view what) {
    int read = 0;
    // The message spells the limits out as digits, so it has to change together with
    // kWorksheetMaxStudents.
    if (!ReadWholeNumber(text, read) || read < 1 || read > kWorksheetMaxStudents) {
        return std::string(what) + " must be a whole number from 1 to 500, not " + Quoted(text) +
               ".";
    }
    number = read;
    return {};
}

}  // namespace

std::string ReadWorksheetCount(std::string_view text, int& count) {
    int read = 0;
    if (!ReadWholeNumber(text, read) || read < kWorksheetMinCount || read > kWorksheetMaxCount) {
        return "The number of exercises must be a whole number from 1 to 100, not " + Quoted(text) +
               ".";
    }
    count = read;
    return {};
}

std::string ReadWorksheetCircuits(std::string_view text, ExerciseCircuits& circuits) {
    if (text.empty()) {
        return "The list of circuits is empty.";
    }
    ExerciseCircuits read{};
    // For "1,2,4" the items are "1", "2" and "4"; the last has no comma after it, which ends the
    // loop. A doubled or trailing comma leaves an empty item, which is refused, while a repeated
    // number just sets its flag again.
    for (std::string_view rest = text;;) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        int circuit = 0;
        if (!ReadWholeNumber(item, circuit) || !IsCircuitNumber(circuit)) {
            return "The circuits must be numbers from 1 to 5 separated by commas, not " +
                   Quoted(text) + ".";
        }
        read[static_cast<std::size_t>(circuit)] = true;
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    circuits = read;
    return {};
}

std::string ReadWorksheetModel(std::string_view text, int& model) {
    for (int candidate = kModelIdeal; candidate <= kModelComplete; ++candidate) {
        // The comparison is exact, so "Ideal" with a capital is refused.
        if (text == aModelNames[static_cast<std::size_t>(candidate)]) {
            model = candidate;
            return {};
        }
    }
    return "The model must be ideal, practical or complete, not " + Quoted(text) + ".";
}

std::string ReadWorksheetSeed(std::string_view text, std::uint64_t& seed) {
    // The type itself is the upper limit: 18446744073709551616 overflows and is refused. The
    // caller's seed can be passed directly because ReadWholeNumber assigns it on success only.
    if (!ReadWholeNumber(text, seed)) {
        return "The seed must be a whole number from 0 to 18446744073709551615, not " +
               Quoted(text) + ".";
    }
    return {};
}

std::string ReadWorksheetStudents(std::string_view text, int& students) {
    return ReadStudentNumber(text, students, "The number of students");
}

std::string ReadWorksheetVariant(std::string_view text, int& variant) {
    return ReadStudentNumber(text, variant, "The variant");
}

std::string ReadWorksheetPaper(std::string_view text, PaperSize& paper) {
    if (text == "a4") {
        paper = PaperSize::A4;
    } else if (text == "letter") {
        paper = PaperSize::Letter;
    } else {
        return "The paper must be a4 or letter, not " + Quoted(text) + ".";
    }
    return {};
}

}  // namespace circuits
