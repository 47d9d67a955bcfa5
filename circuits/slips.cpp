#include "circuits/slips.h"

#include <array>
#include <cmath>
#include <utility>

#include "circuits/answers.h"
#include "circuits/arithmetic.h"
#include "circuits/marks.h"
#include "circuits/number_text.h"
#include "circuits/solver.h"

namespace circuits {

namespace {

using Values = std::optional<TCircuitValues>;

bool IsDiodeCircuit(int circuit) {
    return circuit >= 1 && circuit <= 3;
}

bool IsForwardCircuit(int circuit) {
    return circuit == 1 || circuit == 2;
}

TCircuitValues SolvedAs(int circuit, int model, std::string_view diode, TCircuitValues values) {
    CalcCircuit(circuit, model, diode, values);
    return values;
}

Values IdealInsteadOfPractical(int circuit, int model, std::string_view diode,
                               const TCircuitValues& values) {
    if (!IsDiodeCircuit(circuit) || model != kModelPractical) {
        return std::nullopt;
    }
    return SolvedAs(circuit, kModelIdeal, diode, values);
}

Values PracticalInsteadOfComplete(int circuit, int model, std::string_view diode,
                                  const TCircuitValues& values) {
    if (!IsForwardCircuit(circuit) || IsSimpleModel(model)) {
        return std::nullopt;
    }
    return SolvedAs(circuit, kModelPractical, diode, values);
}

Values ReverseCurrentForgotten(int circuit, int model, std::string_view diode,
                               const TCircuitValues& values) {
    if (circuit != 3 || IsSimpleModel(model)) {
        return std::nullopt;
    }
    return SolvedAs(circuit, kModelPractical, diode, values);
}

Values OtherMaterial(int circuit, int model, std::string_view diode, const TCircuitValues& values) {
    if (!IsForwardCircuit(circuit) || model == kModelIdeal) {
        return std::nullopt;
    }
    return SolvedAs(circuit, model, diode == kSilicon ? kGermanium : kSilicon, values);
}

// The solver's results with one change, where the slip can happen at all.
template <typename Change>
Values Changed(bool applies, const TCircuitValues& values, Change change) {
    if (!applies) {
        return std::nullopt;
    }
    TCircuitValues v = values;
    change(v);
    return v;
}

// The number of amperes typed into a box that asks for mA, read there as mA.
Values CurrentInAmperes(int circuit, int, std::string_view, const TCircuitValues& values) {
    return Changed(IsDiodeCircuit(circuit), values, [](TCircuitValues& v) {
        v.rID = Div(v.rID, 1000);
        v.rIR = Div(v.rIR, 1000);
    });
}

// The number of milliamperes typed into a box that asks for A.
Values CurrentInMilliamperes(int circuit, int, std::string_view, const TCircuitValues& values) {
    return Changed(circuit == 4, values, [](TCircuitValues& v) {
        v.rIT1 = Mul(v.rIT1, 1000);
        v.rIZ2 = Mul(v.rIZ2, 1000);
        v.rIT2 = Mul(v.rIT2, 1000);
    });
}

Values VoltagesSwapped(int circuit, int, std::string_view, const TCircuitValues& values) {
    return Changed(IsDiodeCircuit(circuit) || circuit == 5, values,
                   [](TCircuitValues& v) { std::swap(v.rVD, v.rVR); });
}

Values WithoutR2(int circuit, int model, std::string_view diode, const TCircuitValues& values) {
    return Changed(circuit == 2, values, [&](TCircuitValues& v) {
        CalcCircuit1(model, diode, v.rVS, v.rR1, v.rRDyn, v.rVD, v.rVR, v.rID, v.rIR);
    });
}

// Circuit 3 gives no dynamic resistance, so under the complete model a forward-biased reading
// can only be the practical one.
Values ReverseAsForward(int circuit, int model, std::string_view diode,
                        const TCircuitValues& values) {
    const int forwardModel = model == kModelIdeal ? kModelIdeal : kModelPractical;
    return Changed(circuit == 3, values, [&](TCircuitValues& v) {
        CalcCircuit1(forwardModel, diode, v.rVS, v.rR1, 0, v.rVD, v.rVR, v.rID, v.rIR);
    });
}

Values IT1FromVS2(int circuit, int, std::string_view, const TCircuitValues& values) {
    return Changed(circuit == 4, values,
                   [](TCircuitValues& v) { v.rIT1 = Div(Sub(v.rVS2, v.rVL), v.rR1); });
}

Values IZ2AsIT2(int circuit, int, std::string_view, const TCircuitValues& values) {
    return Changed(circuit == 4, values, [](TCircuitValues& v) { v.rIZ2 = v.rIT2; });
}

Values PZFromTotalCurrent(int circuit, int, std::string_view, const TCircuitValues& values) {
    return Changed(circuit == 4, values, [](TCircuitValues& v) { v.rPZ = Mul(v.rVL, v.rIT2); });
}

Values PZFromCurrentAtVS1(int circuit, int, std::string_view, const TCircuitValues& values) {
    return Changed(circuit == 4, values, [](TCircuitValues& v) { v.rPZ = Mul(v.rVL, v.rIZ1); });
}

Values RWithoutPIV(int circuit, int, std::string_view, const TCircuitValues& values) {
    return Changed(circuit == 5, values, [](TCircuitValues& v) { v.rR1 = Div(v.rVS, v.rID); });
}

constexpr std::array<std::string_view, 4> kDiodeResults = {"VD", "VR", "ID", "IR"};
constexpr std::array<std::string_view, 2> kCurrents = {"ID", "IR"};
constexpr std::array<std::string_view, 3> kZenerCurrents = {"IT1", "IZ2", "IT2"};
constexpr std::array<std::string_view, 2> kVoltages = {"VD", "VR"};
constexpr std::array<std::string_view, 1> kIT1 = {"IT1"};
constexpr std::array<std::string_view, 1> kIZ2 = {"IZ2"};
constexpr std::array<std::string_view, 1> kPZ = {"PZ"};
constexpr std::array<std::string_view, 1> kR = {"R"};

constexpr std::array<Slip, 14> kSlips = {{
    {"IdealInsteadOfPractical",
     "The ideal model was used instead of the practical one: the forward voltage {VF} was "
     "forgotten.",
     kDiodeResults, IdealInsteadOfPractical},
    {"PracticalInsteadOfComplete",
     "The practical model was used instead of the complete one: the dynamic resistance {RDyn} "
     "was forgotten.",
     kDiodeResults, PracticalInsteadOfComplete},
    {"ReverseCurrentForgotten",
     "The practical model was used instead of the complete one: the reverse current {IRev} was "
     "forgotten.",
     kDiodeResults, ReverseCurrentForgotten},
    {"OtherMaterial",
     "The forward voltage {VF} of the other material was used: silicon and germanium were "
     "swapped.",
     kDiodeResults, OtherMaterial},
    {"CurrentInAmperes", "The current was typed in A where the box asks for mA.", kCurrents,
     CurrentInAmperes},
    {"CurrentInMilliamperes", "The current was typed in mA where the box asks for A.",
     kZenerCurrents, CurrentInMilliamperes},
    {"VoltagesSwapped", "The diode voltage {VD} and the resistor voltage {VR} were swapped.",
     kVoltages, VoltagesSwapped},
    {"WithoutR2",
     "The circuit was solved without {R2}: the current that {R2} takes past the diode was left "
     "out.",
     kDiodeResults, WithoutR2},
    {"ReverseAsForward",
     "The diode was treated as forward-biased, but it is reverse-biased and lets almost no "
     "current through.",
     kDiodeResults, ReverseAsForward},
    {"IT1FromVS2",
     "{IT1} was computed from the maximum source voltage {VS2} instead of the minimum {VS1}.", kIT1,
     IT1FromVS2},
    {"IZ2AsIT2",
     "The total current {IT2} was taken as the zener current {IZ2}: the lamp current {IL} was "
     "not subtracted.",
     kIZ2, IZ2AsIT2},
    {"PZFromTotalCurrent",
     "{PZ} was computed from the total current {IT2} instead of the zener current {IZ2}.", kPZ,
     PZFromTotalCurrent},
    {"PZFromCurrentAtVS1",
     "{PZ} was computed from the zener current {IZ1} at {VS1} instead of {IZ2} at {VS2}.", kPZ,
     PZFromCurrentAtVS1},
    {"RWithoutPIV",
     "{R} was computed from {VS} alone: the breakdown voltage {PIV} across the diode was "
     "forgotten.",
     kR, RWithoutPIV},
}};

bool Affects(const Slip& slip, std::string_view quantity) {
    for (std::string_view affected : slip.quantities) {
        if (affected == quantity) {
            return true;
        }
    }
    return false;
}

// The typed number against the slip's, both in the box's unit. Plain arithmetic: a diagnosis is
// advice beside the verdict and must not fault where the verdict did not.
bool MatchesTyped(double typed, double slipped) {
    const double distance = std::fabs(typed - slipped);
    return distance < kAnswerTolerance || distance <= 0.005 * std::fabs(slipped);
}

}  // namespace

std::span<const Slip> Slips() {
    return kSlips;
}

Tokens SlipSentence(const Slip& slip) {
    return Words(slip.sentence);
}

std::optional<double> SlippedValue(const Slip& slip, int circuit, int model, std::string_view diode,
                                   const TCircuitValues& values, const SheetEntry& entry) {
    if (!Affects(slip, entry.quantity)) {
        return std::nullopt;
    }
    try {
        if (const Values slipped = slip.slipped(circuit, model, diode, values)) {
            return (*slipped).*entry.field;
        }
    } catch (const ArithmeticError&) {
        // Values of extreme magnitude: a slip that cannot be computed explains nothing.
    }
    return std::nullopt;
}

std::vector<SlipDiagnosis> DiagnoseSlips(int circuit, int model, std::string_view diode,
                                         const TCircuitValues& values,
                                         std::span<const double> typed) {
    std::vector<SlipDiagnosis> diagnoses;
    const auto sheet = ResultSheet(circuit);
    for (std::size_t i = 0; i < sheet.size() && i < typed.size(); ++i) {
        const SheetEntry& entry = sheet[i];
        const double result = values.*entry.field;
        if (IsWithinToleranceQuietly(result, InRecordUnit(entry, typed[i]))) {
            continue;
        }
        for (const Slip& slip : kSlips) {
            const std::optional<double> slipped =
                SlippedValue(slip, circuit, model, diode, values, entry);
            // A slip whose value would be marked right cannot explain a wrong answer.
            if (!slipped || IsWithinToleranceQuietly(result, *slipped)) {
                continue;
            }
            // Plain product: a slipped value too large for mA is simply matched by no answer.
            const double slippedInBox = *slipped * entry.scale;
            if (MatchesTyped(typed[i], slippedInBox)) {
                diagnoses.push_back(
                    SlipDiagnosis{entry, &slip, *slipped, ResultToText(slippedInBox)});
            }
        }
    }
    return diagnoses;
}

}  // namespace circuits
