#include "circuits/answers.h"

#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"

namespace circuits {

namespace {

struct AnswerBox {
    std::string_view box;
    double TCircuitValues::*result;
    bool inMilliamperes;  // circuits 1 to 3 show and take their currents in mA
};

// An answer sheet lists its boxes in the order they are read; the comparisons then run in their
// own order, given as positions in that list.
constexpr std::array<AnswerBox, 4> kDiodeBoxes = {{
    {"edVD", &TCircuitValues::rVD, false},
    {"edVR", &TCircuitValues::rVR, false},
    {"edID", &TCircuitValues::rID, true},
    {"edIR", &TCircuitValues::rIR, true},
}};
constexpr std::array<std::size_t, 4> kDiodeComparisons = {0, 1, 2, 3};

constexpr std::array<AnswerBox, 5> kZenerBoxes = {{
    {"edR1", &TCircuitValues::rR1, false},
    {"edPZ", &TCircuitValues::rPZ, false},
    {"edITVS1", &TCircuitValues::rIT1, false},
    {"edID", &TCircuitValues::rIZ2, false},
    {"edIR", &TCircuitValues::rIT2, false},
}};
constexpr std::array<std::size_t, 5> kZenerComparisons = {0, 1, 2, 4, 3};

constexpr std::array<AnswerBox, 3> kBreakdownBoxes = {{
    {"edVD", &TCircuitValues::rVD, false},
    {"edVR", &TCircuitValues::rVR, false},
    {"edR1", &TCircuitValues::rR1, false},
}};
constexpr std::array<std::size_t, 3> kBreakdownComparisons = {2, 0, 1};

bool CheckSheet(std::span<const AnswerBox> boxes, std::span<const std::size_t> comparisons,
                const TCircuitValues& values, const WindowAccess& window) {
    // Every box is read before the first comparison, so a text that is not a number is reported
    // even when an earlier answer is already wrong.
    std::vector<double> answers;
    for (const AnswerBox& box : boxes) {
        const double answer = TextToValue(window.Text(box.box));
        answers.push_back(box.inMilliamperes ? Div(answer, 1000) : answer);
    }
    for (std::size_t i : comparisons) {
        if (!IsWithinTolerance(values.*boxes[i].result, answers[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsWithinTolerance(double result, double answer) {
    return Less(std::fabs(Sub(result, answer)), kAnswerTolerance);
}

bool CheckAnswers(int circuit, const TCircuitValues& values, const WindowAccess& window) {
    switch (circuit) {
        case 1:
        case 2:
        case 3:
            return CheckSheet(kDiodeBoxes, kDiodeComparisons, values, window);
        case 4:
            return CheckSheet(kZenerBoxes, kZenerComparisons, values, window);
        case 5:
            return CheckSheet(kBreakdownBoxes, kBreakdownComparisons, values, window);
        default:
            return false;
    }
}

}  // namespace circuits
