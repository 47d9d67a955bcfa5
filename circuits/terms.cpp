/*
 * Builds formulas as trees of shared nodes, evaluates them on a record and writes them out as
 * tokens. The static functions and the operators make the trees; RunSteps walks them step by step
 * through one Evaluation, which holds the intermediate values between steps. RunAndWriteSteps does
 * the same and also has the Writer put the numbers read into each formula. Evaluation and writing
 * share the leaf kinds, so a new kind needs a case in both.
 */
#include "circuits/terms.h"

#include <stdexcept>
#include <utility>

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"
#include "circuits/solver.h"

namespace circuits {

// The factories fill a node before a Term takes it as a pointer to const. Copies of a Term
// therefore share one node, and a tree can be reused in several steps without one use changing
// another.
struct Term::Node {
    Kind kind = Kind::Number;
    double number = 0;
    std::string_view name;
    RecordField field = nullptr;
    std::vector<Term> parts;  // the two operands of an operation, else none
};

Term::Term(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

namespace {

std::shared_ptr<Term::Node> NodeOf(Term::Kind kind, std::string_view name = {}) {
    auto node = std::make_shared<Term::Node>();
    node->kind = kind;
    node->name = name;
    return node;
}

}  // namespace

Term Term::Number(double value) {
    auto node = NodeOf(Kind::Number);
    node->number = value;
    return Term(std::move(node));
}

Term Term::Quantity(std::string_view name, RecordField field, double scale) {
    auto node = NodeOf(Kind::Quantity, name);
    node->field = field;
    node->number = scale;
    return Term(std::move(node));
}

Term Term::Intermediate(std::string_view name) {
    return Term(NodeOf(Kind::Intermediate, name));
}

Term Term::ForwardVoltage() {
    return Term(NodeOf(Kind::ForwardVoltage, "VF"));
}

// Copying the operands copies only their pointers, so the new node shares both subtrees with the
// terms it was built from.
Term Term::Combined(Kind kind, const Term& a, const Term& b) {
    auto node = NodeOf(kind);
    node->parts = {a, b};
    return Term(std::move(node));
}

Term operator+(const Term& a, const Term& b) {
    return Term::Combined(Term::Kind::Sum, a, b);
}
Term operator-(const Term& a, const Term& b) {
    return Term::Combined(Term::Kind::Difference, a, b);
}
Term operator*(const Term& a, const Term& b) {
    return Term::Combined(Term::Kind::Product, a, b);
}
Term operator/(const Term& a, const Term& b) {
    return Term::Combined(Term::Kind::Quotient, a, b);
}

Term::Kind Term::kind() const {
    return node_->kind;
}
double Term::number() const {
    return node_->number;
}
std::string_view Term::name() const {
    return node_->name;
}
RecordField Term::field() const {
    return node_->field;
}
// Only an operation has operands; on a leaf the checked access throws std::out_of_range.
const Term& Term::left() const {
    return node_->parts.at(0);
}
const Term& Term::right() const {
    return node_->parts.at(1);
}

namespace {

struct Intermediate {
    std::string_view name;
    double value;
};

// Computes terms and stores results for one run of steps. It refers to the caller's record, so a
// stored result is what the next term reads, while intermediate values live in its own list and
// vanish with it.
class Evaluation {
  public:
    Evaluation(int model, std::string_view diode, TCircuitValues& values)
        : model_(model), diode_(diode), values_(values) {}

    double operator()(const Term& term) const {
        switch (term.kind()) {
            case Term::Kind::Number:
                return term.number();
            case Term::Kind::Quantity:
                // A scale of exactly 1 skips the multiplication, so the stored value is passed on
                // untouched. With a scale of 0.000001 a stored 5 is read as 0.000005 through one
                // checked multiplication.
                return term.number() == 1 ? values_.*term.field()
                                          : Mul(values_.*term.field(), term.number());
            case Term::Kind::Intermediate:
                return IntermediateValue(term.name());
            case Term::Kind::ForwardVoltage:
                return circuits::ForwardVoltage(model_, diode_);
            case Term::Kind::Sum:
                return Combine(Add, term);
            case Term::Kind::Difference:
                return Combine(Sub, term);
            case Term::Kind::Product:
                return Combine(Mul, term);
            case Term::Kind::Quotient:
                break;
        }
        return Combine(Div, term);
    }

    // A step with a record field writes there and leaves the list alone. Otherwise a repeated name
    // overwrites its earlier value, so each name occurs at most once in the list and the lookup
    // finds the latest value.
    void Store(const Step& step, double value) {
        if (step.field != nullptr) {
            values_.*step.field = value;
            return;
        }
        for (Intermediate& each : intermediates_) {
            if (each.name == step.name) {
                each.value = value;
                return;
            }
        }
        intermediates_.push_back({step.name, value});
    }

  private:
    double Combine(double (*operation)(double, double), const Term& term) const {
        // Two separate statements fix the order. Written as arguments of one call, the operands
        // could be evaluated in either order, and with them the fault that is raised first when
        // both sides have one.
        const double left = (*this)(term.left());
        const double right = (*this)(term.right());
        return operation(left, right);
    }

    // Compares names by their text, so a term must spell an intermediate value exactly as the step
    // that stores it.
    double IntermediateValue(std::string_view name) const {
        for (const Intermediate& each : intermediates_) {
            if (each.name == name) {
                return each.value;
            }
        }
        // A definition that reads a value before a step gives it is a fault of the program.
        throw std::logic_error("intermediate value read before it is computed");
    }

    int model_;
    std::string_view diode_;
    TCircuitValues& values_;
    std::vector<Intermediate> intermediates_;
};

// Sums and differences bind less tightly than products and quotients.
int Precedence(Term::Kind kind) {
    switch (kind) {
        case Term::Kind::Sum:
        case Term::Kind::Difference:
            return 1;
        case Term::Kind::Product:
        case Term::Kind::Quotient:
            return 2;
        // Leaves rank above both operator levels, so a symbol or a non-negative number never gets
        // parentheses as an operand.
        default:
            return 3;
    }
}

bool IsOperation(Term::Kind kind) {
    return Precedence(kind) < 3;
}

std::string_view OperatorOf(Term::Kind kind) {
    switch (kind) {
        case Term::Kind::Sum:
            return kPlus;
        case Term::Kind::Difference:
            return kMinus;
        case Term::Kind::Product:
            return kTimes;
        default:
            return kDivided;
    }
}

// Writes a term: the operations and their parentheses here, each leaf (a constant, a quantity,
// an intermediate value, VF) by `leaf`.
template <typename LeafWriter>
class Writer {
  public:
    explicit Writer(const LeafWriter& leaf) : leaf_(leaf) {}

    // The caller decides on the parentheses, since only the parent knows the neighbouring
    // operator. For (VS − VD) / R the quotient has rank 2 and the difference on its left rank 1,
    // so the left side is enclosed; R ranks 3 and stays bare.
    void Append(Tokens& tokens, const Term& term, bool parenthesised) const {
        if (parenthesised) {
            tokens.push_back(OperatorToken(kOpen));
        }
        if (!IsOperation(term.kind())) {
            tokens.push_back(leaf_(term));
        } else {
            const int own = Precedence(term.kind());
            Append(tokens, term.left(), Rank(term.left()) < own);
            tokens.push_back(OperatorToken(OperatorOf(term.kind())));
            // a − (b − c) and a / (b × c) keep their parentheses; a + (b + c) needs none.
            const bool grouped =
                term.kind() == Term::Kind::Difference || term.kind() == Term::Kind::Quotient;
            const int right = Rank(term.right());
            // On the right an equal rank matters too. In a − (b − c) both ranks are 1 and the
            // parent is a difference, so the parentheses stay; under a sum the same right side is
            // written without them.
            Append(tokens, term.right(), right < own || (grouped && right == own));
        }
        if (parenthesised) {
            tokens.push_back(OperatorToken(kClose));
        }
    }

  private:
    // A negative number binds loosest of all, so that "× (-0.5)" and "− (-0.5)" keep their
    // parentheses.
    int Rank(const Term& term) const {
        if (IsOperation(term.kind())) {
            return Precedence(term.kind());
        }
        // Writes the leaf just to see its sign, and Append writes it again, so a leaf writer runs
        // twice for an operand and must give the same token both times. Rank 0 lies below every
        // operator, which encloses the number on either side.
        const Token written = leaf_(term);
        return written.kind == TokenKind::Number && written.text.starts_with('-') ? 0 : 3;
    }

    // Held by reference: the leaf writer must outlive the Writer, which it does in Written, where
    // the Writer lasts for one statement.
    const LeafWriter& leaf_;
};

Token ConstantToken(const Term& constant) {
    return NumberToken(ValueToText(constant.number()), constant.number(), "");
}

Token SymbolOf(const Term& term) {
    return term.kind() == Term::Kind::Number ? ConstantToken(term) : SymbolToken(term.name());
}

template <typename LeafWriter>
Tokens Written(const Term& term, const LeafWriter& leaf) {
    Tokens tokens;
    // The whole term starts without parentheses, so a negative number standing alone is written
    // bare.
    Writer<LeafWriter>(leaf).Append(tokens, term, false);
    return tokens;
}

}  // namespace

// Works on a copy, so a definition can chain these calls on a step while the original stays as it
// was.
Step Step::Titled(std::string_view title) const {
    Step step = *this;
    step.what = title;
    return step;
}

Step Step::FixedBecause(std::string_view (*why)(int model)) const {
    Step step = *this;
    step.reason = why;
    return step;
}

void RunSteps(std::span<const Step> steps, int model, std::string_view diode,
              TCircuitValues& values) {
    // One Evaluation serves all the steps; a new one for each step would lose the intermediate
    // values that later steps read.
    Evaluation evaluation(model, diode, values);
    for (const Step& step : steps) {
        evaluation.Store(step, evaluation(step.term));
    }
}

double Evaluate(const Term& term, int model, std::string_view diode, const TCircuitValues& values) {
    // Evaluation needs a record it may write to, so it gets a copy and the caller's stays const.
    // Its list of intermediate values starts empty, so a term that reads one throws
    // std::logic_error.
    TCircuitValues record = values;
    return Evaluation(model, diode, record)(term);
}

std::vector<WorkedStep> RunAndWriteSteps(std::span<const Step> steps, int model,
                                         std::string_view diode, TCircuitValues& values,
                                         NumberWriter write) {
    Evaluation evaluation(model, diode, values);
    // A leaf's value is read as the evaluation reads it: each leaf is one operation at most.
    const auto numberOf = [&](const Term& leaf) {
        // Constants keep the program's number text, while the other leaves go to the caller's
        // writer with their name and their value after scaling.
        return leaf.kind() == Term::Kind::Number ? ConstantToken(leaf)
                                                 : write(leaf.name(), evaluation(leaf));
    };
    std::vector<WorkedStep> worked;
    for (const Step& step : steps) {
        WorkedStep& each = worked.emplace_back();
        // Points into the caller's steps, which must therefore outlive the returned list.
        each.step = &step;
        each.value = evaluation(step.term);
        if (IsOperation(step.term.kind())) {
            each.substituted = Written(step.term, numberOf);
        }
        // Stored only after the term has been written out. If a step read the field it also sets,
        // storing first would show the new value in the formula instead of the one it was computed
        // from.
        evaluation.Store(step, each.value);
    }
    return worked;
}

Tokens TermTokens(const Term& term) {
    return Written(term, SymbolOf);
}

Tokens StepTokens(const Step& step) {
    Tokens tokens = {SymbolToken(step.name), OperatorToken(kEquals)};
    const Tokens right = TermTokens(step.term);
    tokens.insert(tokens.end(), right.begin(), right.end());
    return tokens;
}

}  // namespace circuits
