#include "circuits/slips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "circuits/answers.h"
#include "circuits/arithmetic.h"
#include "circuits/follow_through.h"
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

Values PracticalInsteadOfIdeal(int circuit, int model, std::string_view diode,
                               const TCircuitValues& values) {
    if (!IsDiodeCircuit(circuit) || model != kModelIdeal) {
        return std::nullopt;
    }
    return SolvedAs(circuit, kModelPractical, diode, values);
}

Values IdealInsteadOfComplete(int circuit, int model, std::string_view diode,
                              const TCircuitValues& values) {
    if (!IsDiodeCircuit(circuit) || model != kModelComplete) {
        return std::nullopt;
    }
    return SolvedAs(circuit, kModelIdeal, diode, values);
}

// The number of microamperes typed into a box that asks for mA.
Values CurrentInMicroamperes(int circuit, int, std::string_view, const TCircuitValues& values) {
    return Changed(IsDiodeCircuit(circuit), values, [](TCircuitValues& v) {
        v.rID = Mul(v.rID, 1000);
        v.rIR = Mul(v.rIR, 1000);
    });
}

Values ResistorsSwapped(int circuit, int model, std::string_view diode,
                        const TCircuitValues& values) {
    if (circuit != 2) {
        return std::nullopt;
    }
    TCircuitValues v = values;
    std::swap(v.rR1, v.rR2);
    CalcCircuit(circuit, model, diode, v);
    return v;
}

// The diode seen behind R1 parallel to R2, but driven by VS instead of VTh.
Values SourceForThevenin(int circuit, int model, std::string_view diode,
                         const TCircuitValues& values) {
    return Changed(circuit == 2, values, [&](TCircuitValues& v) {
        const double VF = ForwardVoltage(model, diode);
        const double RDyn = IsSimpleModel(model) ? 0 : v.rRDyn;
        const double RTh = Div(Mul(v.rR1, v.rR2), Add(v.rR1, v.rR2));
        v.rID = Div(Sub(v.rVS, VF), Add(RTh, RDyn));
        v.rVD = Add(Mul(v.rID, RDyn), VF);
        v.rVR = Sub(v.rVS, v.rVD);
        v.rIR = Div(v.rVR, v.rR1);
    });
}

Values SourcesSwapped(int circuit, int model, std::string_view diode,
                      const TCircuitValues& values) {
    if (circuit != 4) {
        return std::nullopt;
    }
    TCircuitValues v = values;
    std::swap(v.rVS1, v.rVS2);
    CalcCircuit(circuit, model, diode, v);
    return v;
}

// R from the lamp current alone; what follows from R is worked out from it.
Values IZ1ForgottenInR(int circuit, int, std::string_view, const TCircuitValues& values) {
    return Changed(circuit == 4, values, [](TCircuitValues& v) {
        v.rR1 = Div(Sub(v.rVS1, v.rVL), v.rIL);
        v.rIT2 = Div(Sub(v.rVS2, v.rVL), v.rR1);
        v.rIZ2 = Sub(v.rIT2, v.rIL);
        v.rPZ = Mul(v.rVL, v.rIZ2);
    });
}

Values PZFromVS2(int circuit, int, std::string_view, const TCircuitValues& values) {
    return Changed(circuit == 4, values, [](TCircuitValues& v) { v.rPZ = Mul(v.rVS2, v.rIZ2); });
}

Values IT1AsIZ1(int circuit, int, std::string_view, const TCircuitValues& values) {
    return Changed(circuit == 4, values, [](TCircuitValues& v) { v.rIT1 = v.rIZ1; });
}

Values RFromPIV(int circuit, int, std::string_view, const TCircuitValues& values) {
    return Changed(circuit == 5, values, [](TCircuitValues& v) { v.rR1 = Div(v.rPIV, v.rID); });
}

// Every result with its sign turned round; a result of 0 stays, and is then never named.
Values SignTurned(int circuit, int, std::string_view, const TCircuitValues& values) {
    return Changed(!ResultSheet(circuit).empty(), values, [circuit](TCircuitValues& v) {
        for (const SheetEntry& entry : ResultSheet(circuit)) {
            v.*entry.field = -(v.*entry.field);
        }
    });
}

constexpr std::array<std::string_view, 4> kDiodeResults = {"VD", "VR", "ID", "IR"};
constexpr std::array<std::string_view, 2> kCurrents = {"ID", "IR"};
constexpr std::array<std::string_view, 3> kZenerCurrents = {"IT1", "IZ2", "IT2"};
constexpr std::array<std::string_view, 2> kVoltages = {"VD", "VR"};
constexpr std::array<std::string_view, 1> kIT1 = {"IT1"};
constexpr std::array<std::string_view, 1> kIZ2 = {"IZ2"};
constexpr std::array<std::string_view, 1> kPZ = {"PZ"};
constexpr std::array<std::string_view, 1> kR = {"R"};
constexpr std::array<std::string_view, 5> kZenerResults = {"R", "PZ", "IT1", "IZ2", "IT2"};
constexpr std::array<std::string_view, 4> kFromR = {"R", "PZ", "IZ2", "IT2"};
constexpr std::array<std::string_view, 9> kAnyResult = {"VD", "VR",  "ID",  "IR", "R",
                                                        "PZ", "IT1", "IZ2", "IT2"};

constexpr std::array<Slip, 25> kSlips = {{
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
     CurrentInAmperes, true},
    {"CurrentInMilliamperes", "The current was typed in mA where the box asks for A.",
     kZenerCurrents, CurrentInMilliamperes, true},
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
    {"PracticalInsteadOfIdeal",
     "The practical model was used instead of the ideal one: the forward voltage {VF} was taken "
     "where the ideal diode has none.",
     kDiodeResults, PracticalInsteadOfIdeal},
    {"IdealInsteadOfComplete",
     "The ideal model was used instead of the complete one: the forward voltage {VF} and the "
     "diode's own resistance or reverse current were forgotten.",
     kDiodeResults, IdealInsteadOfComplete},
    {"CurrentInMicroamperes", "The current was typed in µA where the box asks for mA.", kCurrents,
     CurrentInMicroamperes, true},
    {"ResistorsSwapped", "The resistors {R1} and {R2} were swapped.", kDiodeResults,
     ResistorsSwapped},
    {"SourceForThevenin",
     "The source voltage {VS} was used where the Thevenin voltage {VTh} belongs: the diode sees "
     "{R1} and {R2} as a divider.",
     kDiodeResults, SourceForThevenin},
    {"SourcesSwapped", "The minimum and the maximum source voltage {VS1} and {VS2} were swapped.",
     kZenerResults, SourcesSwapped},
    {"IZ1ForgottenInR",
     "{R} was computed from the lamp current {IL} alone: the zener current {IZ1} was forgotten.",
     kFromR, IZ1ForgottenInR},
    {"PZFromVS2", "{PZ} was computed from {VS2} instead of the lamp voltage {VL}.", kPZ, PZFromVS2},
    {"IT1AsIZ1",
     "The zener current {IZ1} was taken as the total current {IT1}: the lamp current {IL} was "
     "not added.",
     kIT1, IT1AsIZ1},
    {"RFromPIV",
     "{R} was computed from the breakdown voltage {PIV} instead of the voltage {VS} − {PIV} "
     "across it.",
     kR, RFromPIV},
    {"SignTurned", "The value was typed with its sign turned round.", kAnyResult, SignTurned},
}};

bool Affects(const Slip& slip, std::string_view quantity) {
    for (std::string_view affected : slip.quantities) {
        if (affected == quantity) {
            return true;
        }
    }
    return false;
}

// The typed number against the slip's, both in the box's unit: within the marking tolerance of
// 0.001, the number as typed. Plain arithmetic: a diagnosis is advice beside the verdict and must
// not fault where the verdict did not.
double Distance(double typed, double slipped) {
    return std::fabs(typed - slipped);
}

bool MatchesTyped(double typed, double slipped) {
    return Distance(typed, slipped) < kAnswerTolerance;
}

// A value as the box shows it, read back in the record's unit: what a student carries on with.
double AsShown(const SheetEntry& entry, double recordValue) {
    return ParseNumber(ResultToText(recordValue * entry.scale)) / entry.scale;
}

const SheetEntry* EntryOf(int circuit, std::string_view quantity) {
    for (const SheetEntry& entry : ResultSheet(circuit)) {
        if (entry.quantity == quantity) {
            return &entry;
        }
    }
    return nullptr;
}

// The values the slip gives for the entry, in the box's unit: its own, and the ones a student gets
// who carries on with the slip's earlier values rounded to the decimals shown.
std::vector<double> SlippedCandidates(const Slip& slip, int circuit, const TCircuitValues& values,
                                      const TCircuitValues& slipped, const SheetEntry& entry) {
    std::vector<double> candidates = {slipped.*entry.field * entry.scale};
    for (const FollowFormula& formula : FollowFormulas(circuit)) {
        const SheetEntry* source = EntryOf(circuit, formula.source);
        if (formula.quantity != entry.quantity || source == nullptr ||
            !Affects(slip, formula.source) || slipped.*source->field == values.*source->field) {
            continue;
        }
        // Only where the slip's own value is worked out from that earlier value by the formula: a
        // slip in typing (a sign, a unit) carries nothing on.
        const auto unrounded = FollowedValue(formula, values, slipped.*source->field);
        const double own = slipped.*entry.field;
        if (!unrounded || std::fabs(*unrounded - own) > 1e-9 * std::max(1.0, std::fabs(own))) {
            continue;
        }
        try {
            if (const auto followed =
                    FollowedValue(formula, values, AsShown(*source, slipped.*source->field))) {
                candidates.push_back(*followed * entry.scale);
            }
        } catch (const ConversionError&) {
            // A slipped value too large to show has no rounded form.
        }
    }
    return candidates;
}

struct Match {
    const Slip* slip;
    double slipped;    // in the record's unit
    double candidate;  // the matching value, in the box's unit
    double distance;
};

// Of the slips that match one answer, the nearest; several only when each of them gives exactly
// the number typed, as "Calculation" would show it, or when they give one and the same value.
std::vector<Match> Nearest(std::vector<Match> matches, double typed) {
    if (matches.size() < 2) {
        return matches;
    }
    const std::string shownTyped = ResultToText(typed);
    std::vector<Match> exact;
    for (const Match& m : matches) {
        if (ResultToText(m.candidate) == shownTyped) {
            exact.push_back(m);
        }
    }
    if (exact.size() >= 2) {
        return exact;
    }
    // Slips that give one value are equally near, and neither is the nearer.
    const double nearest =
        std::min_element(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
            return a.distance < b.distance;
        })->distance;
    std::erase_if(matches, [&](const Match& m) {
        return m.distance > nearest + 1e-12 * std::max(1.0, std::fabs(typed));
    });
    return matches;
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

std::vector<SlipDiagnosis> DiagnoseSlips(MarkingRule rule, const MarkedProblem& problem,
                                         std::span<const TypedAnswer> answers,
                                         std::span<const ValueMark> marks) {
    std::vector<SlipDiagnosis> diagnoses;
    const auto sheet = ResultSheet(problem.circuit);
    std::vector<std::optional<TCircuitValues>> slippedResults;
    for (const Slip& slip : kSlips) {
        try {
            slippedResults.push_back(
                slip.slipped(problem.circuit, problem.model, problem.diode, problem.values));
        } catch (const ArithmeticError&) {
            // Values of extreme magnitude: a slip that cannot be computed explains nothing.
            slippedResults.emplace_back();
        }
    }
    const std::size_t count = std::min({sheet.size(), answers.size(), marks.size()});
    // Whether the answer at j agrees with the slip: right, empty, the slip's value itself, or a
    // value the slip does not change.
    // Strictly, a value right by the rule agrees only where the slip leaves it right.
    const auto agrees = [&](const Slip& slip, const TCircuitValues& slipped, std::size_t j,
                            bool strictly) {
        const double trueValue = problem.values.*sheet[j].field;
        if (IsRightBy(rule, sheet[j], trueValue, slipped.*sheet[j].field * sheet[j].scale)) {
            return true;
        }
        if ((marks[j].right && !strictly) || answers[j].Empty()) {
            return true;
        }
        for (double candidate :
             SlippedCandidates(slip, problem.circuit, problem.values, slipped, sheet[j])) {
            if (MatchesTyped(answers[j].number, candidate)) {
                return true;
            }
        }
        return false;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const SheetEntry& entry = sheet[i];
        // A right value is never blamed, and an empty box is no answer, not a slip.
        if (marks[i].right || answers[i].Empty()) {
            continue;
        }
        const double typed = answers[i].number;
        const double result = problem.values.*entry.field;
        std::vector<Match> matches;
        for (std::size_t s = 0; s < kSlips.size(); ++s) {
            const Slip& slip = kSlips[s];
            if (!Affects(slip, entry.quantity) || !slippedResults[s]) {
                continue;
            }
            const double slipped = (*slippedResults[s]).*entry.field;
            // A slip that leaves the value right by the rule changes nothing worth naming.
            if (IsRightBy(rule, entry, result, slipped * entry.scale)) {
                continue;
            }
            // A slip of the method moves every value it touches: where another of them was typed
            // wrong in some other way, the match here is chance.
            // A typed value as near the true value as the slip's could be either: then every other
            // value the slip moves must be the slip's too.
            const bool nearTrue = MatchesTyped(typed, result * entry.scale);
            bool consistent = true;
            for (std::size_t j = 0; j < count && consistent; ++j) {
                consistent = j == i || !Affects(slip, sheet[j].quantity) ||
                             agrees(slip, *slippedResults[s], j, nearTrue);
            }
            if (!consistent) {
                continue;
            }
            std::optional<Match> best;
            for (double candidate : SlippedCandidates(slip, problem.circuit, problem.values,
                                                      *slippedResults[s], entry)) {
                // A unit slip that gives 0.000 leaves no digits to know it by.
                if (slip.inUnit && ResultToText(std::fabs(candidate)) == ResultToText(0)) {
                    continue;
                }
                if (MatchesTyped(typed, candidate) &&
                    (!best || Distance(typed, candidate) < best->distance)) {
                    best = Match{&slip, slipped, candidate, Distance(typed, candidate)};
                }
            }
            if (best) {
                matches.push_back(*best);
            }
        }
        for (const Match& m : Nearest(std::move(matches), typed)) {
            diagnoses.push_back(SlipDiagnosis{entry, m.slip, m.slipped, ResultToText(m.candidate)});
        }
    }
    return diagnoses;
}

std::vector<SlipDiagnosis> DiagnoseSlips(int circuit, int model, std::string_view diode,
                                         const TCircuitValues& values,
                                         std::span<const double> typed) {
    // The numbers alone say nothing of an empty box: each counts as typed.
    std::vector<TypedAnswer> answers;
    std::vector<ValueMark> marks;
    const auto sheet = ResultSheet(circuit);
    for (std::size_t i = 0; i < sheet.size() && i < typed.size(); ++i) {
        answers.push_back(TypedAnswer{"typed", typed[i]});
        marks.push_back(
            ValueMark{sheet[i],
                      typed[i],
                      IsRightBy(MarkingRule::Designed, sheet[i], values.*sheet[i].field, typed[i]),
                      {}});
    }
    return DiagnoseSlips(MarkingRule::Designed, {circuit, model, diode, values}, answers, marks);
}

}  // namespace circuits
