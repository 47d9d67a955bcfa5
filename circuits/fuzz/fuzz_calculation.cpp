// Fuzz target: the calculation path on arbitrary box texts, for every circuit and model.
// Input: four header bytes, then the texts of the given-value boxes separated by "|" in the order
// edVS, edVS2, edR1, edR2, edVLamp, edILamp, edIDVS1, edID, edComplete:
//   byte 0: circuit, (byte - '1') mod 5 + 1;   byte 1: model, (byte - '1') mod 3 + 1;
//   byte 2: material, 'S' "Si", 'G' "Ge", anything else the empty material;
//   byte 3: ',' for "," decimal and "." thousands, anything else for "." and ",".
// Example: "32S.10|1000" is circuit 3, practical model, silicon, VS 10, R 1000.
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
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answers.h"
#include "arithmetic.h"
#include "circuit_problem.h"
#include "fake_window.h"
#include "fuzz_support.h"
#include "number_text.h"
#include "solver.h"
#include "validation.h"

namespace {

using circuits::TCircuitValues;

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
    fuzz::UseSeparators(data[3] == ',' ? 1 : 0);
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

// A message of the validation list, the box that gets the focus with it, where it can occur
// and the condition on the values read that it reports.
struct Rejection {
    std::string_view message;
    std::string_view focus;
    std::vector<int> circuits;
    bool completeModelOnly;
    std::function<bool(const TCircuitValues&)> holds;
};

const std::vector<Rejection>& Rejections() {
    static const std::vector<Rejection> rejections = {
        {"Source voltage must be greater than 0",
         "edVS",
         {1, 2, 3, 5},
         false,
         [](const TCircuitValues& v) { return v.rVS <= 0; }},
        {"Minimum source voltage must be greater than 0",
         "edVS",
         {4},
         false,
         [](const TCircuitValues& v) { return v.rVS <= 0; }},
        {"Maximum source voltage must be greater than 0",
         "edVS2",
         {4},
         false,
         [](const TCircuitValues& v) { return v.rVS2 <= 0; }},
        {"Minimum voltage must be less than maximum voltage",
         "edVS",
         {4},
         false,
         [](const TCircuitValues& v) { return v.rVS1 >= v.rVS2; }},
        {"Lamp voltage must be greater than 0",
         "edVLamp",
         {4},
         false,
         [](const TCircuitValues& v) { return v.rVL <= 0; }},
        {"Lamp voltage must be less than minimum source voltage",
         "edVLamp",
         {4},
         false,
         [](const TCircuitValues& v) { return v.rVL >= v.rVS1; }},
        {"Lamp current must be greater than 0",
         "edILamp",
         {4},
         false,
         [](const TCircuitValues& v) { return v.rIL <= 0; }},
        {"Zener diode current must be greater than 0",
         "edIDVS1",
         {4},
         false,
         [](const TCircuitValues& v) { return v.rIZ1 <= 0; }},
        {"Diode breakdown voltage must be greater than 0",
         "edVS2",
         {5},
         false,
         [](const TCircuitValues& v) { return v.rPIV <= 0; }},
        {"Diode breakdown voltage must be less than source voltage",
         "edVS",
         {5},
         false,
         [](const TCircuitValues& v) { return v.rPIV >= v.rVS; }},
        {"Maximum circuit current must be greater than 0",
         "edID",
         {5},
         false,
         [](const TCircuitValues& v) { return v.rID <= 0; }},
        {"Limiting resistance R must be greater than 0",
         "edR1",
         {1, 3},
         false,
         [](const TCircuitValues& v) { return v.rR1 <= 0; }},
        {"Resistance R₁ must be greater than 0",
         "edR1",
         {2},
         false,
         [](const TCircuitValues& v) { return v.rR1 <= 0; }},
        {"Resistance R₂ must be greater than 0",
         "edR2",
         {2},
         false,
         [](const TCircuitValues& v) { return v.rR2 <= 0; }},
        {"Diode dyn. forward resistance must be greater than 0",
         "edComplete",
         {1, 2},
         true,
         [](const TCircuitValues& v) { return v.rRDyn <= 0; }},
        {"Diode reverse current must be greater than 0",
         "edComplete",
         {3},
         true,
         [](const TCircuitValues& v) { return v.rIRev <= 0; }},
    };
    return rejections;
}

void CheckRejection(const Problem& problem, const std::string& message,
                    const TCircuitValues& values) {
    const auto evidence = [&] {
        return Describe(problem) + ": message " + fuzz::Escaped(message) + ", focus " +
               fuzz::Escaped(problem.window.focus);
    };
    for (const Rejection& rejection : Rejections()) {
        if (rejection.message != message) {
            continue;
        }
        bool forCircuit = false;
        for (int circuit : rejection.circuits) {
            forCircuit = forCircuit || circuit == problem.circuit;
        }
        fuzz::Require(forCircuit && (!rejection.completeModelOnly ||
                                     problem.model == circuits::kModelComplete),
                      "the message belongs to the circuit and model", evidence);
        fuzz::Require(problem.window.focus == rejection.focus, "the focus on the message's box",
                      evidence);
        fuzz::Require(rejection.holds(values), "the message's condition holds", evidence);
        return;
    }
    fuzz::Fail("a message of the validation list", evidence());
}

// The boxes a passed validation has read, in order, with the field each one went into.
struct BoxField {
    std::string_view box;
    double TCircuitValues::*field;
};

std::vector<BoxField> ReadOrder(int circuit, int model) {
    switch (circuit) {
        case 4:
            return {{"edVS", &TCircuitValues::rVS},
                    {"edVS2", &TCircuitValues::rVS2},
                    {"edVLamp", &TCircuitValues::rVL},
                    {"edILamp", &TCircuitValues::rIL},
                    {"edIDVS1", &TCircuitValues::rIZ1}};
        case 5:
            return {{"edVS", &TCircuitValues::rVS},
                    {"edVS2", &TCircuitValues::rPIV},
                    {"edID", &TCircuitValues::rID}};
        default:
            break;
    }
    std::vector<BoxField> order = {{"edVS", &TCircuitValues::rVS}, {"edR1", &TCircuitValues::rR1}};
    if (circuit == 2) {
        order.push_back({"edR2", &TCircuitValues::rR2});
    }
    if (model == circuits::kModelComplete) {
        order.push_back(
            {"edComplete", circuit == 3 ? &TCircuitValues::rIRev : &TCircuitValues::rRDyn});
    }
    return order;
}

// Beside every value being positive, the orderings the solver's divisors rely on.
bool SolverConditionsHold(int circuit, const TCircuitValues& v) {
    switch (circuit) {
        case 4:
            return v.rVS1 == v.rVS && v.rVS1 < v.rVS2 && v.rVL < v.rVS1;
        case 5:
            return v.rPIV < v.rVS;
        default:
            return true;
    }
}

void CheckAccepted(const Problem& problem, const TCircuitValues& values) {
    const auto evidence = [&] { return Describe(problem); };
    fuzz::Require(problem.window.focus.empty(), "no focus move without a message", evidence);
    const std::vector<BoxField> order = ReadOrder(problem.circuit, problem.model);
    fuzz::Require(problem.window.reads.size() == order.size(), "the boxes of the circuit read",
                  evidence);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const double typed = circuits::TextToValue(BoxText(problem, order[i].box));
        fuzz::Require(problem.window.reads[i] == order[i].box &&
                          std::bit_cast<std::uint64_t>(values.*order[i].field) ==
                              std::bit_cast<std::uint64_t>(typed),
                      "each box read in order into its field", evidence);
        fuzz::Require(values.*order[i].field > 0, "every value read is positive", evidence);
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
    const std::string text = BoxText(problem, problem.window.reads.back());
    fuzz::Require(error.what() == fuzz::ConversionMessage(text),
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

// The results as the main window writes them: the box, the number compared, the number shown.
struct ShownResult {
    std::string_view box;
    double result;
    double shown;
};

std::vector<ShownResult> ShownResults(int circuit, const TCircuitValues& v) {
    switch (circuit) {
        case 4:
            return {{"edR1", v.rR1, v.rR1},
                    {"edPZ", v.rPZ, v.rPZ},
                    {"edITVS1", v.rIT1, v.rIT1},
                    {"edID", v.rIZ2, v.rIZ2},
                    {"edIR", v.rIT2, v.rIT2}};
        case 5:
            return {{"edR1", v.rR1, v.rR1}, {"edVD", v.rVD, v.rVD}, {"edVR", v.rVR, v.rVR}};
        default:
            // The checked product, as the window does: currents are shown in mA.
            return {{"edVD", v.rVD, v.rVD},
                    {"edVR", v.rVR, v.rVR},
                    {"edID", v.rID, circuits::Mul(v.rID, 1000)},
                    {"edIR", v.rIR, circuits::Mul(v.rIR, 1000)}};
    }
}

bool ReadsBack(const std::string& text) {
    try {
        circuits::ParseNumber(text);
        return true;
    } catch (const circuits::ConversionError&) {
        return false;
    }
}

void CheckShownResultsAreRight(Problem& problem, const TCircuitValues& values) {
    std::vector<ShownResult> shown;
    try {
        shown = ShownResults(problem.circuit, values);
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
    for (const ShownResult& result : shown) {
        const std::string text = circuits::ResultToText(result.shown);
        problem.window.SetText(result.box, text);
        allBelowLimit = allBelowLimit && std::fabs(result.result) < 1e9;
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
    TCircuitValues values;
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
