// Fuzz target: the calculation path on arbitrary box texts, for every circuit and model.
// Input: four header bytes, then the texts of the given-value boxes separated by "|" in the order
// edVS, edVS2, edR1, edR2, edVLamp, edILamp, edIDVS1, edID, edComplete:
//   byte 0: circuit, (byte - '1') mod 5 + 1;   byte 1: model, (byte - '1') mod 3 + 1;
//   byte 2: material, 'S' "Si", 'G' "Ge", anything else the empty material;
//   byte 3: the separators, even ('D') for "." decimal and "," thousands, odd ('C') for "," and
//   ".".
// Example: "32SD10||1000" is circuit 3, practical model, silicon, VS 10, R 1000.
//
// Properties: ValidateValues + CalcCircuit end in exactly one of: a message of the validation
// list for this circuit and model, whose condition holds and whose box has the focus; the
// conversion error of the last box read; an arithmetic fault with its exact text; or results
// from values that satisfy every condition the solver relies on. Results shown as the main
// window shows them and typed back as answers are marked right whenever every result is below
// 1e9 in magnitude; CheckAnswers fails only on a shown text that cannot be read back.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "circuits/answers.h"
#include "circuits/arithmetic.h"
#include "circuits/circuit_problem.h"
#include "circuits/fuzz/fuzz_support.h"
#include "circuits/number_text.h"
#include "circuits/result_display.h"
#include "circuits/result_sheet.h"
#include "circuits/solver.h"
#include "circuits/tests/fake_window.h"
#include "circuits/validation.h"

namespace {

using V = circuits::TCircuitValues;

constexpr std::string_view kGivenBoxes[] = {"edVS",    "edVS2",   "edR1", "edR2",      "edVLamp",
                                            "edILamp", "edIDVS1", "edID", "edComplete"};

struct Problem {
    int circuit = 1;
    int model = 2;
    std::string diode;
    FakeWindow window;
};

Problem ProblemFromInput(const std::uint8_t* data, std::size_t size) {
    Problem problem;
    problem.circuit = static_cast<std::uint8_t>(data[0] - '1') % 5 + 1;
    problem.model = static_cast<std::uint8_t>(data[1] - '1') % 3 + 1;
    problem.diode = data[2] == 'S' ? "Si" : data[2] == 'G' ? "Ge" : "";
    fuzz::UseSeparators(data[3]);
    std::string_view texts(reinterpret_cast<const char*>(data + 4), size - 4);
    for (std::string_view box : kGivenBoxes) {
        const std::size_t end = texts.find('|');
        problem.window.texts[std::string(box)] = std::string(texts.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        texts.remove_prefix(end + 1);
    }
    return problem;
}

// A box the input left out reads as empty, as FakeWindow::Text gives it.
std::string BoxText(const Problem& problem, std::string_view box) {
    const auto it = problem.window.texts.find(std::string(box));
    return it == problem.window.texts.end() ? std::string() : it->second;
}

std::string Describe(const Problem& problem) {
    std::string text = "circuit " + fuzz::CFormatted("%d", problem.circuit) + ", model " +
                       fuzz::CFormatted("%d", problem.model) + ", material " +
                       fuzz::Escaped(problem.diode) + ", separator " +
                       fuzz::Escaped(circuits::CurrentSeparators().decimal) + ", boxes:";
    for (const auto& [box, boxText] : problem.window.texts) {
        text += " " + box + "=" + fuzz::Escaped(boxText);
    }
    return text;
}

// The boxes a passed validation has read, in order, with the field each one went into.
struct BoxField {
    std::string_view box;
    double V::*field;
};

std::vector<BoxField> ReadOrder(int circuit, int model) {
    switch (circuit) {
        case 4:
            return {{"edVS", &V::rVS},
                    {"edVS2", &V::rVS2},
                    {"edVLamp", &V::rVL},
                    {"edILamp", &V::rIL},
                    {"edIDVS1", &V::rIZ1}};
        case 5:
            return {{"edVS", &V::rVS}, {"edVS2", &V::rPIV}, {"edID", &V::rID}};
        default:
            break;
    }
    std::vector<BoxField> order = {{"edVS", &V::rVS}, {"edR1", &V::rR1}};
    if (circuit == 2) {
        order.push_back({"edR2", &V::rR2});
    }
    if (model == circuits::kModelComplete) {
        order.push_back({"edComplete", circuit == 3 ? &V::rIRev : &V::rRDyn});
    }
    return order;
}

// The boxes read so far are, in order, the first `count` of those a passed validation reads.
bool ReadInOrder(const Problem& problem, std::size_t count) {
    const std::vector<BoxField> order = ReadOrder(problem.circuit, problem.model);
    const std::vector<std::string>& reads = problem.window.reads;
    if (reads.size() != count || count > order.size()) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (reads[i] != order[i].box) {
            return false;
        }
    }
    return true;
}

// How many boxes a validation has read once it has read `box`.
std::size_t ReadCountUpTo(const Problem& problem, std::string_view box) {
    const std::vector<BoxField> order = ReadOrder(problem.circuit, problem.model);
    std::size_t count = 1;
    while (count < order.size() && order[count - 1].box != box) {
        ++count;
    }
    return count;
}

// A message of the validation list: the circuits it belongs to ("c" when only under the complete
// model), the box that gets the focus, the last box read before it, and the condition it
// reports: `value` not above 0, or, with a `limit`, `value` not below the limit.
struct Rejection {
    std::string_view message;
    std::string_view circuits;
    std::string_view focus;
    std::string_view lastRead;
    double V::*value;
    double V::*limit;
};

constexpr Rejection kRejections[] = {
    {"Source voltage must be greater than 0", "1235", "edVS", "edVS", &V::rVS, nullptr},
    {"Minimum source voltage must be greater than 0", "4", "edVS", "edVS", &V::rVS, nullptr},
    {"Maximum source voltage must be greater than 0", "4", "edVS2", "edVS2", &V::rVS2, nullptr},
    {"Minimum voltage must be less than maximum voltage", "4", "edVS", "edVS2", &V::rVS1, &V::rVS2},
    {"Lamp voltage must be greater than 0", "4", "edVLamp", "edIDVS1", &V::rVL, nullptr},
    {"Lamp voltage must be less than minimum source voltage", "4", "edVLamp", "edIDVS1", &V::rVL,
     &V::rVS1},
    {"Lamp current must be greater than 0", "4", "edILamp", "edIDVS1", &V::rIL, nullptr},
    {"Zener diode current must be greater than 0", "4", "edIDVS1", "edIDVS1", &V::rIZ1, nullptr},
    {"Diode breakdown voltage must be greater than 0", "5", "edVS2", "edID", &V::rPIV, nullptr},
    {"Diode breakdown voltage must be less than source voltage", "5", "edVS", "edID", &V::rPIV,
     &V::rVS},
    {"Maximum circuit current must be greater than 0", "5", "edID", "edID", &V::rID, nullptr},
    {"Limiting resistance R must be greater than 0", "13", "edR1", "edR1", &V::rR1, nullptr},
    {"Resistance R₁ must be greater than 0", "2", "edR1", "edR1", &V::rR1, nullptr},
    {"Resistance R₂ must be greater than 0", "2", "edR2", "edR2", &V::rR2, nullptr},
    {"Diode dyn. forward resistance must be greater than 0", "12c", "edComplete", "edComplete",
     &V::rRDyn, nullptr},
    {"Diode reverse current must be greater than 0", "3c", "edComplete", "edComplete", &V::rIRev,
     nullptr},
};

void CheckRejection(const Problem& problem, const std::string& message, const V& values) {
    const auto evidence = [&] {
        return Describe(problem) + ": message " + fuzz::Escaped(message) + ", focus " +
               fuzz::Escaped(problem.window.focus);
    };
    for (const Rejection& rejection : kRejections) {
        if (rejection.message != message) {
            continue;
        }
        const bool forCircuit = rejection.circuits.find(static_cast<char>('0' + problem.circuit)) !=
                                std::string_view::npos;
        const bool completeOnly = rejection.circuits.back() == 'c';
        fuzz::Require(forCircuit && (!completeOnly || problem.model == circuits::kModelComplete),
                      "the message belongs to the circuit and model", evidence);
        fuzz::Require(problem.window.focus == rejection.focus, "the focus on the message's box",
                      evidence);
        fuzz::Require(ReadInOrder(problem, ReadCountUpTo(problem, rejection.lastRead)),
                      "the boxes up to the check read in order, none after it", evidence);
        const double value = values.*rejection.value;
        fuzz::Require(rejection.limit ? value >= values.*rejection.limit : value <= 0,
                      "the message's condition holds", evidence);
        return;
    }
    fuzz::Fail("a message of the validation list", evidence());
}

// Beside every value being positive, the orderings the solver's divisors rely on.
bool SolverConditionsHold(int circuit, const V& v) {
    switch (circuit) {
        case 4:
            return v.rVS1 == v.rVS && v.rVS1 < v.rVS2 && v.rVL < v.rVS1;
        case 5:
            return v.rPIV < v.rVS;
        default:
            return true;
    }
}

void CheckAccepted(const Problem& problem, const V& values) {
    const auto evidence = [&] { return Describe(problem); };
    fuzz::Require(problem.window.focus.empty(), "no focus move without a message", evidence);
    const std::vector<BoxField> order = ReadOrder(problem.circuit, problem.model);
    fuzz::Require(ReadInOrder(problem, order.size()), "every box of the circuit read in order",
                  evidence);
    for (const BoxField& read : order) {
        const double typed = circuits::TextToValue(BoxText(problem, read.box));
        fuzz::Require(
            std::bit_cast<std::uint64_t>(values.*read.field) == std::bit_cast<std::uint64_t>(typed),
            "each box read into its field", evidence);
        fuzz::Require(values.*read.field > 0, "every value read is positive", evidence);
    }
    fuzz::Require(SolverConditionsHold(problem.circuit, values),
                  "the values meet the solver's conditions", evidence);
}

void CheckConversionFailure(const Problem& problem, const circuits::ConversionError& error) {
    const auto evidence = [&] {
        return Describe(problem) + ": raised " + fuzz::Escaped(error.what());
    };
    fuzz::Require(!problem.window.reads.empty() && problem.window.focus.empty(),
                  "a conversion error of a box read, the focus unmoved", evidence);
    fuzz::Require(ReadInOrder(problem, problem.window.reads.size()),
                  "the boxes up to the failed one read in order", evidence);
    const std::string text = BoxText(problem, problem.window.reads.back());
    fuzz::Require(error.message() == fuzz::ConversionMessage(text),
                  "the conversion error names the last box read", evidence);
}

void CheckArithmeticFault(const Problem& problem, const circuits::ArithmeticError& error) {
    using Kind = circuits::ArithmeticError::Kind;
    const std::string_view text = error.what();
    const bool exact =
        (error.kind() == Kind::DivisionByZero && text == "Division by zero") ||
        (error.kind() == Kind::InvalidOperation && text == "Invalid floating point operation") ||
        (error.kind() == Kind::Overflow && text == "Floating point overflow");
    fuzz::Require(exact, "an arithmetic fault with its exact text",
                  [&] { return Describe(problem) + ": raised " + fuzz::Escaped(text); });
}

bool ReadsBack(const std::string& text) {
    try {
        circuits::ParseNumber(text);
        return true;
    } catch (const circuits::ConversionError&) {
        return false;
    }
}

// The results as the main window writes them, through its result sheet.
void CheckShownResultsAreRight(Problem& problem, const V& values) {
    try {
        circuits::ShowResults(problem.circuit, values, problem.window);
    } catch (const circuits::ArithmeticError& error) {
        // Only a current beyond the largest double divided by 1000 overflows when shown in mA.
        const double largest = std::numeric_limits<double>::max() / 1000;
        fuzz::Require(error.kind() == circuits::ArithmeticError::Kind::Overflow &&
                          (std::fabs(values.rID) > largest || std::fabs(values.rIR) > largest),
                      "showing a current in mA overflows only beyond the range",
                      [&] { return Describe(problem) + ": raised " + error.what(); });
        return;
    }
    bool allBelowLimit = true;
    bool allReadBack = true;
    for (const circuits::SheetEntry& entry : circuits::ResultSheet(problem.circuit)) {
        const std::string& text = problem.window.texts[std::string(entry.box)];
        allBelowLimit = allBelowLimit && std::fabs(values.*entry.field) < 1e9;
        allReadBack = allReadBack && ReadsBack(text);
    }
    const auto evidence = [&] { return Describe(problem); };
    std::optional<bool> right;
    try {
        right = circuits::CheckAnswers(problem.circuit, values, problem.window);
    } catch (const circuits::ConversionError& error) {
        // "+Inf" and texts of 256 characters or more are not numbers to type back.
        fuzz::Require(!allReadBack, "the shown results read back as answers",
                      [&] { return evidence() + ": raised " + fuzz::Escaped(error.what()); });
        return;
    } catch (const std::exception& error) {
        // The answers read back are finite and no result is not-a-number, so no comparison can
        // fault.
        fuzz::Fail("CheckAnswers compares the shown results without a fault",
                   evidence() + ": raised " + fuzz::Escaped(error.what()));
    }
    fuzz::Require(allReadBack, "a result that cannot be typed back is not marked", evidence);
    fuzz::Require(*right || !allBelowLimit, "the shown results are marked right", evidence);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    Problem problem = ProblemFromInput(data, size);
    V values;
    std::string message;
    try {
        message = circuits::ValidateValues(problem.circuit, problem.model, values, problem.window);
    } catch (const circuits::ConversionError& error) {
        CheckConversionFailure(problem, error);
        return 0;
    } catch (const std::exception& error) {
        // ParseNumber gives no not-a-number, so no comparison of the checks can fault.
        fuzz::Fail("validation ends in a message, a conversion error or nothing",
                   Describe(problem) + ": raised " + fuzz::Escaped(error.what()));
    }
    if (!message.empty()) {
        CheckRejection(problem, message, values);
        return 0;
    }
    CheckAccepted(problem, values);
    try {
        circuits::CalcCircuit(problem.circuit, problem.model, problem.diode, values);
    } catch (const circuits::ArithmeticError& error) {
        CheckArithmeticFault(problem, error);
        return 0;
    } catch (const std::exception& error) {
        fuzz::Fail("the solver raises arithmetic faults only",
                   Describe(problem) + ": raised " + fuzz::Escaped(error.what()));
    }
    CheckShownResultsAreRight(problem, values);
    return 0;
}
