#include "circuits/follow_through.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "circuits/arithmetic.h"
#include "circuits/circuit_definition.h"
#include "circuits/solver.h"

namespace circuits {

namespace {

using Kind = Term::Kind;

// A value a step computes or a term reads: a record field, or an intermediate by name.
struct Ref {
    RecordField field = nullptr;
    std::string_view name;

    bool operator==(const Ref& other) const {
        return field != nullptr ? field == other.field
                                : other.field == nullptr && name == other.name;
    }
};

bool IsBinary(Kind kind) {
    return kind == Kind::Sum || kind == Kind::Difference || kind == Kind::Product ||
           kind == Kind::Quotient;
}

bool IsReference(const Term& term) {
    return term.kind() == Kind::Quantity || term.kind() == Kind::Intermediate;
}

Ref RefOf(const Term& term) {
    return term.kind() == Kind::Quantity ? Ref{term.field(), term.name()}
                                         : Ref{nullptr, term.name()};
}

Ref RefOf(const Step& step) {
    return {step.field, step.name};
}

Term Combined(Kind kind, const Term& a, const Term& b) {
    switch (kind) {
        case Kind::Sum:
            return a + b;
        case Kind::Difference:
            return a - b;
        case Kind::Product:
            return a * b;
        default:
            return a / b;
    }
}

// The steps solved for one value from another: every step is an equation among the results, the
// intermediates and the given values, and the search finds the value from the source through
// them, each equation used once, a step solved backwards where the value stands in its term.
class Equations {
  public:
    Equations(std::span<const Step> steps, const Term& source) : source_(source) {
        for (const Step& step : steps) {
            // A step that takes the model's forward voltage is the model's own, not a relation
            // that holds under every model.
            if (!Contains(step.term,
                          [](const Term& t) { return t.kind() == Kind::ForwardVoltage; })) {
                steps_.push_back(step);
            }
        }
        for (const Step& step : steps) {
            computed_.push_back(RefOf(step));
        }
    }

    std::optional<Term> Solve(Ref target) {
        return Express(target, std::vector<bool>(steps_.size()));
    }

  private:
    template <typename Predicate>
    static bool Contains(const Term& term, Predicate predicate) {
        if (predicate(term)) {
            return true;
        }
        return IsBinary(term.kind()) &&
               (Contains(term.left(), predicate) || Contains(term.right(), predicate));
    }

    static int Count(const Term& term, Ref ref) {
        if (IsReference(term)) {
            return RefOf(term) == ref ? 1 : 0;
        }
        return IsBinary(term.kind()) ? Count(term.left(), ref) + Count(term.right(), ref) : 0;
    }

    bool IsUnknown(const Term& term) const {
        return IsReference(term) &&
               std::find(computed_.begin(), computed_.end(), RefOf(term)) != computed_.end();
    }

    // The value as a term of the source and the given values, without the equations used.
    std::optional<Term> Express(Ref target, const std::vector<bool>& used) {
        if (RefOf(source_) == target) {
            return source_;
        }
        for (std::size_t e = 0; e < steps_.size(); ++e) {
            if (used[e]) {
                continue;
            }
            std::vector<bool> using_ = used;
            using_[e] = true;
            const Step& step = steps_[e];
            std::optional<Term> found;
            if (RefOf(step) == target) {
                // Its own step, if it reads anything computed: a constant follows from nothing.
                if (Contains(step.term, [this](const Term& t) { return IsUnknown(t); })) {
                    found = Substituted(step.term, nullptr, using_);
                }
            } else if (Count(step.term, target) == 1) {
                if (const std::optional<Term> value = Express(RefOf(step), using_)) {
                    found = Isolated(step.term, target, *value, using_);
                }
            }
            if (found) {
                return found;
            }
        }
        return std::nullopt;
    }

    // The term with every computed value it reads expressed from the source, `kept` left as is.
    std::optional<Term> Substituted(const Term& term, const Ref* kept,
                                    const std::vector<bool>& used) {
        if (IsUnknown(term)) {
            if (kept != nullptr && RefOf(term) == *kept) {
                return term;
            }
            return Express(RefOf(term), used);
        }
        if (!IsBinary(term.kind())) {
            return term;
        }
        const std::optional<Term> left = Substituted(term.left(), kept, used);
        const std::optional<Term> right =
            left ? Substituted(term.right(), kept, used) : std::nullopt;
        if (!right) {
            return std::nullopt;
        }
        return Combined(term.kind(), *left, *right);
    }

    // The one `target` in `term` solved from `term` = `value`.
    std::optional<Term> Isolated(const Term& term, Ref target, const Term& value,
                                 const std::vector<bool>& used) {
        if (IsReference(term) && RefOf(term) == target) {
            return value;
        }
        if (!IsBinary(term.kind())) {
            return std::nullopt;
        }
        const bool inLeft = Count(term.left(), target) == 1;
        const std::optional<Term> other =
            Substituted(inLeft ? term.right() : term.left(), nullptr, used);
        if (!other) {
            return std::nullopt;
        }
        const Kind kind = term.kind();
        if (inLeft) {
            // a + b = v: a = v − b; a − b = v: a = v + b; a × b = v: a = v / b; a / b = v: a = v ×
            // b.
            const Kind inverse = kind == Kind::Sum          ? Kind::Difference
                                 : kind == Kind::Difference ? Kind::Sum
                                 : kind == Kind::Product    ? Kind::Quotient
                                                            : Kind::Product;
            return Isolated(term.left(), target, Combined(inverse, value, *other), used);
        }
        // a + b = v: b = v − a; a − b = v: b = a − v; a × b = v: b = v / a; a / b = v: b = a / v.
        switch (kind) {
            case Kind::Sum:
                return Isolated(term.right(), target, value - *other, used);
            case Kind::Difference:
                return Isolated(term.right(), target, *other - value, used);
            case Kind::Product:
                return Isolated(term.right(), target, value / *other, used);
            default:
                return Isolated(term.right(), target, *other / value, used);
        }
    }

    Term source_;
    std::vector<Step> steps_;
    std::vector<Ref> computed_;
};

const Quantity& ResultOf(const CircuitDefinition& circuit, std::string_view symbol) {
    for (const Quantity& result : circuit.results) {
        if (result.sheet.quantity == symbol) {
            return result;
        }
    }
    throw std::logic_error("follow source names no result: " + std::string(symbol));
}

std::optional<Term> FormulaFromSteps(const CircuitDefinition& circuit, const Quantity& quantity,
                                     const Quantity& source) {
    for (const std::vector<Step>* steps :
         {&circuit.simpleModelSteps, &circuit.completeModelSteps}) {
        if (const auto term =
                Equations(*steps, source.AsTerm()).Solve({quantity.sheet.field, quantity.name})) {
            return term;
        }
    }
    return std::nullopt;
}

// Where the quantity stands in the working order; past its end if it is not there.
std::size_t WorkingPosition(const CircuitDefinition& circuit, std::string_view quantity) {
    const auto& order = circuit.workingOrder;
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), quantity) -
                                    order.begin());
}

}  // namespace

std::vector<FollowFormula> FindFollowFormulas(const CircuitDefinition& circuit) {
    std::vector<FollowFormula> formulas;
    for (const FollowSource& follow : circuit.followSources) {
        // Two wrong values must never vouch for each other.
        if (WorkingPosition(circuit, follow.quantity) >= circuit.workingOrder.size() ||
            WorkingPosition(circuit, follow.source) >= WorkingPosition(circuit, follow.quantity)) {
            throw std::logic_error(std::string(follow.quantity) + " follows from " +
                                   std::string(follow.source) + " out of the working order");
        }
        const Quantity& quantity = ResultOf(circuit, follow.quantity);
        const Quantity& source = ResultOf(circuit, follow.source);
        const std::optional<Term> term = FormulaFromSteps(circuit, quantity, source);
        if (!term) {
            throw std::logic_error("no steps give " + std::string(follow.quantity) + " from " +
                                   std::string(follow.source));
        }
        formulas.push_back(
            {follow.quantity, follow.source, quantity.sheet.field, source.sheet.field, *term});
    }
    return formulas;
}

std::span<const std::string_view> WorkingOrder(int circuit) {
    const CircuitDefinition* definition = FindCircuit(circuit);
    return definition != nullptr ? std::span<const std::string_view>(definition->workingOrder)
                                 : std::span<const std::string_view>();
}

std::span<const FollowFormula> FollowFormulas(int circuit) {
    const CircuitDefinition* definition = FindCircuit(circuit);
    return definition != nullptr ? std::span<const FollowFormula>(definition->followFormulas)
                                 : std::span<const FollowFormula>();
}

std::optional<double> FollowedValue(const FollowFormula& formula, const TCircuitValues& values,
                                    double source) {
    TCircuitValues v = values;
    v.*formula.sourceField = source;
    // The formula takes no forward voltage, so the model it runs under is none of its business.
    const Step step{formula.quantity, formula.field, formula.term};
    try {
        RunSteps({&step, 1}, kModelPractical, kSilicon, v);
        return v.*formula.field;
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

std::optional<TCircuitValues> ExactResults(const CircuitDefinition& circuit, int model,
                                           std::string_view diode, const TCircuitValues& values) {
    if (model != kModelComplete || circuit.exactCompleteModelSteps.empty()) {
        return std::nullopt;
    }
    TCircuitValues v = values;
    try {
        RunSteps(circuit.exactCompleteModelSteps, model, diode, v);
        return v;
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

}  // namespace circuits
