#include "circuits/slips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "circuits/answers.h"
#include "circuits/arithmetic.h"
#include "circuits/circuit_definition.h"
#include "circuits/follow_through.h"
#include "circuits/marks.h"
#include "circuits/number_text.h"
#include "circuits/solver.h"
#include "circuits/terms.h"

namespace circuits {

namespace {

// The slip of that name as the circuit defines it, or nullptr.
const Slip* OwnSlip(const CircuitDefinition* circuit, std::string_view name) {
    if (circuit == nullptr) {
        return nullptr;
    }
    for (const Slip& slip : circuit->slips) {
        if (slip.name == name) {
            return &slip;
        }
    }
    return nullptr;
}

std::string_view OtherMaterial(std::string_view diode) {
    return diode == kSilicon ? kGermanium : kSilicon;
}

// The model the student works under where the slip happens under `model`; nothing elsewhere.
std::optional<int> ModelTakenFor(const Slip& slip, int model) {
    if (slip.models.empty()) {
        return model;
    }
    for (const ModelTaken& each : slip.models) {
        if (each.model == model) {
            return each.taken;
        }
    }
    return std::nullopt;
}

// The student's working under the model taken.
std::span<const Step> SlipStepsUnder(const Slip& slip, int taken) {
    if (IsSimpleModel(taken) || slip.completeModelSteps.empty()) {
        return slip.steps;
    }
    return slip.completeModelSteps;
}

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

const SheetEntry* EntryOf(const CircuitDefinition& circuit, std::string_view quantity) {
    for (const SheetEntry& entry : circuit.resultSheet) {
        if (entry.quantity == quantity) {
            return &entry;
        }
    }
    return nullptr;
}

// The values the slip gives for the entry, in the box's unit: its own, and the ones a student gets
// who carries on with the slip's earlier values rounded to the decimals shown.
std::vector<double> SlippedCandidates(const Slip& slip, const CircuitDefinition& circuit,
                                      const TCircuitValues& values, const TCircuitValues& slipped,
                                      const SheetEntry& entry) {
    std::vector<double> candidates = {slipped.*entry.field * entry.scale};
    for (const FollowFormula& formula : circuit.followFormulas) {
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
    static const std::vector<Slip> slips = [] {
        std::vector<Slip> all;
        for (int circuit = 1; circuit <= kCircuitCount; ++circuit) {
            for (const Slip& slip : FindCircuit(circuit)->slips) {
                if (std::none_of(all.begin(), all.end(),
                                 [&](const Slip& s) { return s.name == slip.name; })) {
                    all.push_back(slip);
                }
            }
        }
        return all;
    }();
    return slips;
}

std::optional<TCircuitValues> SlippedResults(const Slip& slip, int model, std::string_view diode,
                                             const TCircuitValues& values) {
    const std::optional<int> taken = ModelTakenFor(slip, model);
    if (!taken) {
        return std::nullopt;
    }
    TCircuitValues slipped = values;
    RunSteps(SlipStepsUnder(slip, *taken), *taken,
             slip.otherMaterial ? OtherMaterial(diode) : diode, slipped);
    return slipped;
}

Tokens SlipSentence(const Slip& slip) {
    return Words(slip.sentence);
}

std::optional<double> SlippedValue(const Slip& slip, int circuit, int model, std::string_view diode,
                                   const TCircuitValues& values, const SheetEntry& entry) {
    const Slip* own = OwnSlip(FindCircuit(circuit), slip.name);
    if (own == nullptr || !Affects(*own, entry.quantity)) {
        return std::nullopt;
    }
    try {
        if (const auto slipped = SlippedResults(*own, model, diode, values)) {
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
    const CircuitDefinition* circuit = DefinitionOf(problem);
    if (circuit == nullptr) {
        return diagnoses;
    }
    const std::span<const SheetEntry> sheet = circuit->resultSheet;
    const std::span<const Slip> slips = circuit->slips;
    std::vector<std::optional<TCircuitValues>> slippedResults;
    for (const Slip& slip : slips) {
        try {
            slippedResults.push_back(
                SlippedResults(slip, problem.model, problem.diode, problem.values));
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
             SlippedCandidates(slip, *circuit, problem.values, slipped, sheet[j])) {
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
        for (std::size_t s = 0; s < slips.size(); ++s) {
            const Slip& slip = slips[s];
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
            for (double candidate :
                 SlippedCandidates(slip, *circuit, problem.values, *slippedResults[s], entry)) {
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
