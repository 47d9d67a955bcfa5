// Fuzz target: ReadRangeFile on arbitrary bytes, as a teacher's file of value ranges.
//
// Properties: the file is either read into a set or refused with a reason, never both and never
// neither; a reason names its line ("line N: ...") unless it is about the whole file; a set that
// was read passes CheckRangeSet, keeps every quantity of every circuit with at least one value
// greater than 0, and draws an exercise of each circuit whose given values all lie in its ranges.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "circuits/circuit_definition.h"
#include "circuits/exercise.h"
#include "circuits/fuzz/fuzz_support.h"
#include "circuits/random_draw.h"
#include "circuits/range_file.h"
#include "circuits/result_sheet.h"

namespace {

bool NamesItsLine(std::string_view reason) {
    if (reason.substr(0, 5) != "line ") {
        return false;
    }
    std::size_t digits = 5;
    while (digits < reason.size() && reason[digits] >= '0' && reason[digits] <= '9') {
        ++digits;
    }
    return digits > 5 && reason.substr(digits, 2) == ": " && reason.size() > digits + 2;
}

bool InRange(const circuits::RangeSet& set, int circuit, std::string_view quantity,
             std::string_view material, double value) {
    const auto values = set.Values(circuit, quantity, material);
    return std::find(values.begin(), values.end(), value) != values.end();
}

void CheckDraws(const circuits::RangeSet& set, const std::string& evidence) {
    for (int circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
        circuits::ExerciseCircuits only{};
        only[static_cast<std::size_t>(circuit)] = true;
        circuits::RandomDraw draw(static_cast<std::uint64_t>(circuit));
        const circuits::DrawnExercise e =
            circuits::DrawExercise(only, circuits::kModelComplete, set, std::ref(draw));
        for (const circuits::SheetEntry& entry :
             circuits::GivenSheet(circuit, circuits::kModelComplete)) {
            const double value = e.values.*entry.field;
            const circuits::CircuitDefinition& definition = *circuits::FindCircuit(circuit);
            const circuits::Quantity& quantity =
                *circuits::FindQuantity(definition, entry.quantity);
            const std::string_view material =
                circuits::IsDrawnByMaterial(quantity) ? std::string_view(e.diode) : "";
            // A divided quantity is one of its values over one of the set's divisors.
            bool inRange = InRange(set, circuit, entry.quantity, material, value);
            if (circuits::IsDividedOnDraw(definition, entry.quantity)) {
                for (const double divisor : set.parallelDivisors) {
                    inRange =
                        inRange || InRange(set, circuit, entry.quantity, material, value * divisor);
                }
            }
            if (!inRange) {
                fuzz::Fail("a drawn value outside its range", evidence);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    const circuits::RangeFileReading read = circuits::ReadRangeFile("fuzz.toml", content);
    const std::string evidence = fuzz::Escaped(content) + "\n" + read.error;
    if (read.set.has_value() == !read.error.empty()) {
        fuzz::Fail("exactly one of a set and a reason", evidence);
    }
    if (!read.set) {
        const bool wholeFile = read.error == "the file is larger than 64 KiB";
        if (!wholeFile && !NamesItsLine(read.error)) {
            fuzz::Fail("a reason names its line", evidence);
        }
        return 0;
    }
    if (!circuits::CheckRangeSet(*read.set).reason.empty()) {
        fuzz::Fail("a set read passes its check", evidence);
    }
    for (const circuits::QuantityRange& range : read.set->ranges) {
        if (range.values.empty() || std::any_of(range.values.begin(), range.values.end(),
                                                [](double v) { return !(v > 0); })) {
            fuzz::Fail("every range holds values greater than 0", evidence);
        }
    }
    CheckDraws(*read.set, evidence);
    return 0;
}
