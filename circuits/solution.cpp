#include "circuits/solution.h"

#include <cmath>
#include <optional>
#include <utility>

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"
#include "circuits/result_sheet.h"
#include "circuits/solver.h"
#include "circuits/thevenin.h"

namespace circuits {

namespace {

// How tightly a part of a formula binds, for the parentheses of the text. A negative number put
// in binds loosest of all, so that "× (-0.5)" and "− (-0.5)" keep their parentheses.
enum Rank { kSigned = 0, kSum = 1, kProduct = 2, kAtom = 3 };

// A part of a formula: its value, computed with the solver's checked operations in the solver's
// order, and its text twice, in symbols and with the numbers put in.
struct Term {
    double value = 0;
    Tokens symbols;
    int symbolRank = kAtom;
    Tokens numbers;
    int numberRank = kAtom;
};

Tokens Wrapped(const Tokens& tokens, bool wrap) {
    return wrap ? Joined({{OperatorToken(kOpen)}, tokens, {OperatorToken(kClose)}}) : tokens;
}

// `ordered`: the operation is a difference or a quotient, where a right operand of the same rank
// needs its parentheses.
Tokens JoinedSides(const Tokens& left, int leftRank, std::string_view op, Rank rank, bool ordered,
                   const Tokens& right, int rightRank) {
    const bool wrapRight = rightRank < rank || (ordered && rightRank == rank);
    return Joined({Wrapped(left, leftRank < rank), {OperatorToken(op)}, Wrapped(right, wrapRight)});
}

Term Combined(const Term& a, std::string_view op, Rank rank, bool ordered, const Term& b,
              double value) {
    Term term;
    term.value = value;
    term.symbols = JoinedSides(a.symbols, a.symbolRank, op, rank, ordered, b.symbols, b.symbolRank);
    term.symbolRank = rank;
    term.numbers = JoinedSides(a.numbers, a.numberRank, op, rank, ordered, b.numbers, b.numberRank);
    term.numberRank = rank;
    return term;
}

Term operator+(const Term& a, const Term& b) {
    return Combined(a, kPlus, kSum, false, b, Add(a.value, b.value));
}
Term operator-(const Term& a, const Term& b) {
    return Combined(a, kMinus, kSum, true, b, Sub(a.value, b.value));
}
Term operator*(const Term& a, const Term& b) {
    return Combined(a, kTimes, kProduct, false, b, Mul(a.value, b.value));
}
Term operator/(const Term& a, const Term& b) {
    return Combined(a, kDivided, kProduct, true, b, Div(a.value, b.value));
}

Token WrittenNumber(double written, std::string_view unit) {
    return NumberToken(ValueToText(written), written, unit);
}

int RankOf(const Token& number) {
    return number.text.starts_with('-') ? kSigned : kAtom;
}

// The unit a quantity of the record is held in, by its letter.
std::string_view RecordUnit(std::string_view name) {
    if (name == "PIV" || name.starts_with('V')) {
        return "V";
    }
    if (name.starts_with('I')) {
        return "A";
    }
    if (name.starts_with('P')) {
        return "W";
    }
    return "Ω";
}

// A quantity known at this point: `value` computes on, `written` (in `unit`) is put in.
Term Known(std::string_view name, double value, double written, std::string_view unit) {
    Term term;
    term.value = value;
    term.symbols = {SymbolToken(name)};
    term.numbers = {WrittenNumber(written, unit)};
    term.numberRank = RankOf(term.numbers.front());
    return term;
}

Term Known(std::string_view name, double value) {
    return Known(name, value, value, RecordUnit(name));
}

// A number of the method itself, the same in both texts.
Term Constant(double value) {
    Term term;
    term.value = value;
    term.numbers = {WrittenNumber(value, "")};
    term.symbols = term.numbers;
    return term;
}

const SheetEntry* ResultEntry(int circuit, std::string_view name) {
    for (const SheetEntry& entry : ResultSheet(circuit)) {
        if (entry.quantity == name) {
            return &entry;
        }
    }
    return nullptr;
}

// The box and unit a result is shown in; a quantity without a box of its own is shown as its
// kind is: the currents of circuits 1 to 3 in mA like ID, everything else in its record unit.
SheetEntry DisplayOf(int circuit, std::string_view name) {
    if (const SheetEntry* entry = ResultEntry(circuit, name)) {
        return *entry;
    }
    if (circuit <= 3 && name.starts_with('I')) {
        return *ResultEntry(circuit, "ID");
    }
    return SheetEntry{name, "", nullptr, RecordUnit(name), 1};
}

class StepList {
  public:
    explicit StepList(int circuit) : circuit_(circuit) {}

    // One step: `name` is found as `expression`; later steps use it by its symbol.
    Term Find(std::string_view name, std::string_view what, const Term& expression) {
        const SheetEntry display = DisplayOf(circuit_, name);
        SolutionStep step;
        step.quantity = std::string(name);
        step.symbol = SymbolToken(name);
        step.what = Words(what);
        step.formula = expression.symbols;
        step.substituted = expression.numbers;
        step.result = ResultToText(InBoxUnit(display, expression.value));
        step.unit = std::string(display.unit);
        step.value = expression.value;
        steps_.push_back(std::move(step));
        return Known(name, expression.value);
    }

    std::vector<SolutionStep>& Steps() { return steps_; }

  private:
    int circuit_;
    std::vector<SolutionStep> steps_;
};

std::string_view ModelName(int model) {
    return IsSimpleModel(model) ? aModelNames[model] : aModelNames[kModelComplete];
}

std::string_view MaterialName(std::string_view diode) {
    return diode == kSilicon ? "silicon" : "germanium";
}

// What each given value is, in words.
constexpr std::pair<std::string_view, std::string_view> kGivenDescriptions[] = {
    {"VS", "source voltage"},
    {"R", "limiting resistance"},
    {"R1", "resistance in series with the diode"},
    {"R2", "resistance parallel to the diode"},
    {"RDyn", "dynamic forward resistance of the diode"},
    {"IRev", "reverse current of the diode"},
    {"VS1", "minimum source voltage"},
    {"VS2", "maximum source voltage"},
    {"VL", "lamp voltage"},
    {"IL", "lamp current"},
    {"IZ1", "zener current at {VS1}"},
    {"PIV", "breakdown voltage of the diode"},
    {"IMax", "maximum circuit current"},
};

std::string GivenDescription(std::string_view name) {
    for (const auto& [given, description] : kGivenDescriptions) {
        if (given == name) {
            return std::string(description);
        }
    }
    return "";
}

GivenValue Given(std::string_view name, std::string what, double written, std::string_view unit) {
    GivenValue given;
    given.quantity = std::string(name);
    given.symbol = SymbolToken(name);
    given.what = Words(what);
    given.text = ValueToText(written);
    given.unit = std::string(unit);
    given.value = written;
    return given;
}

std::vector<GivenValue> GivenValues(int circuit, int model, std::string_view diode,
                                    const TCircuitValues& values) {
    std::vector<GivenValue> given;
    for (const SheetEntry& entry : GivenSheet(circuit, model)) {
        given.push_back(Given(entry.quantity, GivenDescription(entry.quantity), values.*entry.field,
                              entry.unit));
    }
    if (circuit == 1 || circuit == 2) {
        const std::string what = model == kModelIdeal
                                     ? "forward voltage, ideal model"
                                     : "forward voltage of " + std::string(MaterialName(diode)) +
                                           ", " + std::string(ModelName(model)) + " model";
        given.push_back(Given("VF", what, ForwardVoltage(model, diode), "V"));
    }
    return given;
}

// The given values as terms of the formulas; the reverse current is put in as typed, in µA, and
// computes on in amperes, as the solver takes it.
struct Knowns {
    Term VS, R, R1, R2, RDyn, IRev, VF, VS1, VS2, VL, IL, IZ1, PIV, IMax;
};

Knowns KnownsOf(int model, std::string_view diode, const TCircuitValues& v) {
    return Knowns{
        Known("VS", v.rVS),
        Known("R", v.rR1),
        Known("R1", v.rR1),
        Known("R2", v.rR2),
        Known("RDyn", v.rRDyn),
        Known("IRev", Mul(v.rIRev, 0.000001), v.rIRev, "µA"),
        Known("VF", ForwardVoltage(model, diode)),
        Known("VS1", v.rVS1),
        Known("VS2", v.rVS2),
        Known("VL", v.rVL),
        Known("IL", v.rIL),
        Known("IZ1", v.rIZ1),
        Known("PIV", v.rPIV),
        Known("IMax", v.rID),
    };
}

void SolveForwardOneResistor(int model, const Knowns& k, StepList& s) {
    Term ID, VD;
    if (IsSimpleModel(model)) {
        VD = s.Find("VD", "diode voltage", k.VF);
        ID = s.Find("ID", "diode current", (k.VS - VD) / k.R);
    } else {
        ID = s.Find("ID", "diode current", (k.VS - k.VF) / (k.R + k.RDyn));
        VD = s.Find("VD", "diode voltage", ID * k.RDyn + k.VF);
    }
    const Term IR = s.Find("IR", "current through {R}", ID);
    s.Find("VR", "voltage across {R}", IR * k.R);
}

void SolveForwardTwoResistors(int model, const Knowns& k, StepList& s) {
    Term VD;
    if (IsSimpleModel(model)) {
        VD = s.Find("VD", "diode voltage", k.VF);
    } else {
        const Term Rt = s.Find("Rt", "resistance seen by the source, {R2} taken parallel to {RDyn}",
                               k.R2 * k.RDyn / (k.R2 + k.RDyn) + k.R1);
        const Term I1 =
            s.Find("I1", "first estimate of the current through {R1}", (k.VS - k.VF) / Rt);
        const Term VR = s.Find("VR", "first estimate of the voltage across {R1}", k.R1 * I1);
        const Term I2 =
            s.Find("I2", "first estimate of the current through {R2}", (k.VS - VR) / k.R2);
        const Term ID = s.Find("ID", "first estimate of the diode current", I1 - I2);
        VD = s.Find("VD", "diode voltage", ID * k.RDyn + k.VF);
    }
    const Term I2 = s.Find("I2", "current through {R2}", VD / k.R2);
    const Term VR = s.Find("VR", "voltage across {R1}", k.VS - VD);
    const Term I1 = s.Find("I1", "current through {R1}", VR / k.R1);
    s.Find("IR", "current through {R1}", I1);
    s.Find("ID", "diode current", I1 - I2);
}

void SolveReverse(int model, const Knowns& k, StepList& s) {
    if (IsSimpleModel(model)) {
        const Term ID =
            s.Find("ID", "diode current: a reverse-biased diode lets none through", Constant(0));
        s.Find("IR", "current through {R}", ID);
        s.Find("VD", "diode voltage: the whole source voltage", k.VS);
        s.Find("VR", "voltage across {R}", Constant(0));
    } else {
        const Term ID = s.Find("ID", "diode current: the reverse current", k.IRev);
        const Term IR = s.Find("IR", "current through {R}", ID);
        const Term VR = s.Find("VR", "voltage across {R}", k.R * IR);
        s.Find("VD", "diode voltage", k.VS - VR);
    }
}

void SolveZener(const Knowns& k, StepList& s) {
    const Term IT1 = s.Find("IT1", "total current at {VS1}", k.IL + k.IZ1);
    const Term R = s.Find("R", "series resistance", (k.VS1 - k.VL) / IT1);
    const Term IT2 = s.Find("IT2", "total current at {VS2}", (k.VS2 - k.VL) / R);
    const Term IZ2 = s.Find("IZ2", "zener current at {VS2}", IT2 - k.IL);
    s.Find("PZ", "zener power at {VS2}", k.VL * IZ2);
}

void SolveBreakdown(const Knowns& k, StepList& s) {
    const Term VD = s.Find("VD", "diode voltage: the breakdown voltage", k.PIV);
    const Term VR = s.Find("VR", "voltage across {R}", k.VS - VD);
    s.Find("R", "minimum resistance", VR / k.IMax);
}

void MarkShownSteps(int circuit, std::vector<SolutionStep>& steps) {
    for (const SheetEntry& entry : ResultSheet(circuit)) {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (step->quantity == entry.quantity) {
                step->shown = true;
                break;
            }
        }
    }
}

// A result as its box shows it, as a number of a sentence.
Token ShownNumber(int circuit, std::string_view name, const TCircuitValues& values) {
    const SheetEntry& entry = *ResultEntry(circuit, name);
    return NumberToken(ShownResult(entry, values), InBoxUnit(entry, values.*entry.field),
                       entry.unit);
}

// How far the two-pass value lies from the exact one, relative to it; nothing where it is 0.
std::optional<double> RelativeDeviation(double twoPass, double exact) {
    if (exact == 0) {
        return std::nullopt;
    }
    return Div(std::fabs(Sub(twoPass, exact)), std::fabs(exact));
}

Deviation DeviationOf(const SheetEntry& entry, double twoPass, double exact) {
    Deviation d;
    d.quantity = std::string(entry.quantity);
    d.symbol = SymbolToken(entry.quantity);
    d.twoPass = ResultToText(InBoxUnit(entry, twoPass));
    d.exact = ResultToText(InBoxUnit(entry, exact));
    d.difference = ResultToText(InBoxUnit(entry, std::fabs(Sub(twoPass, exact))));
    d.unit = std::string(entry.unit);
    if (const std::optional<double> relative = RelativeDeviation(twoPass, exact)) {
        d.percent = ResultToText(Mul(*relative, 100));
    }
    d.twoPassValue = twoPass;
    d.exactValue = exact;
    return d;
}

// The exact solution of circuit 2 beside the program's two passes, and how far apart they are.
std::optional<SolutionNote> ExactSolutionNote(const Knowns& k, const TCircuitValues& values) {
    SolutionNote note;
    note.kind = NoteKind::ExactSolution;
    note.text = Words(
        "The method above is the program's: a first estimate, then one more pass. The exact "
        "solution sees the source and the two resistors from the diode as one source {VTh} "
        "behind one resistance {RTh}:");
    StepList s(2);
    const Term VTh =
        s.Find("VTh", "source voltage seen from the diode", k.VS * k.R2 / (k.R1 + k.R2));
    const Term RTh = s.Find("RTh", "resistance seen from the diode, {R1} parallel to {R2}",
                            k.R1 * k.R2 / (k.R1 + k.R2));
    const Term ID = s.Find("ID", "exact diode current", (VTh - k.VF) / (RTh + k.RDyn));
    const Term VD = s.Find("VD", "exact diode voltage", ID * k.RDyn + k.VF);
    const Term VR = s.Find("VR", "exact voltage across {R1}", k.VS - VD);
    s.Find("IR", "exact current through {R1}", VR / k.R1);
    note.steps = std::move(s.Steps());

    const TheveninSolution exact =
        SolveCircuit2Exact(k.VS.value, k.R1.value, k.R2.value, k.VF.value, k.RDyn.value);
    const std::pair<std::string_view, double> exactValues[] = {
        {"VD", exact.VD}, {"VR", exact.VR}, {"ID", exact.ID}, {"IR", exact.IR}};
    double largest = -1;
    std::string furthest;
    std::string furthestPercent;
    for (const auto& [name, value] : exactValues) {
        const SheetEntry& entry = *ResultEntry(2, name);
        Deviation d = DeviationOf(entry, values.*entry.field, value);
        const std::optional<double> relative = RelativeDeviation(d.twoPassValue, d.exactValue);
        if (relative && *relative > largest) {
            largest = *relative;
            furthest = d.quantity;
            furthestPercent = d.percent;
        }
        note.deviations.push_back(std::move(d));
    }
    if (!furthest.empty()) {
        note.summary =
            Joined({Words("The two-pass values lie at most "),
                    {NumberToken(furthestPercent, Mul(largest, 100), "%")},
                    Words(" from the exact ones, the furthest being {" + furthest + "}.")});
    }
    return note;
}

// Below VF the model's formula drives the current backwards through the diode.
std::optional<SolutionNote> DiodeOffNote(int circuit, const Knowns& k,
                                         const TCircuitValues& values) {
    SolutionNote note;
    note.kind = NoteKind::DiodeWouldBeOff;
    Term source = k.VS;
    std::string_view sourceName = "VS";
    if (circuit == 2) {
        StepList s(2);
        source = s.Find("VTh", "source voltage seen from the diode", k.VS * k.R2 / (k.R1 + k.R2));
        sourceName = "VTh";
        note.steps = std::move(s.Steps());
    }
    if (!Less(source.value, k.VF.value) || !Less(values.rID, 0)) {
        return std::nullopt;
    }
    const std::string name(sourceName);
    note.text = Joined({
        Words("{" + name + "} = "),
        source.numbers,
        Words(" is below {VF} = "),
        k.VF.numbers,
        Words(": a real diode would be off, with {ID} = 0 and {VD} = {" + name +
              "}. The model's formula gives the negative current {ID} = "),
        {ShownNumber(circuit, "ID", values)},
        Words(" shown above."),
    });
    return note;
}

SolutionNote BreakdownNote(const Knowns& k) {
    SolutionNote note;
    note.kind = NoteKind::Breakdown;
    note.text = Joined({
        Words("The diode is taken to conduct in breakdown, at {VD} = {PIV} = "),
        k.PIV.numbers,
        Words(": {R} is the least resistance that keeps the current at {IMax} = "),
        k.IMax.numbers,
        Words(" or below."),
    });
    return note;
}

// A note whose own numbers fault is left out: the solution itself stands without it.
template <typename BuildNote>
void AddNote(std::vector<SolutionNote>& notes, BuildNote build) {
    try {
        if (std::optional<SolutionNote> note = build()) {
            notes.push_back(std::move(*note));
        }
    } catch (const ArithmeticError&) {
    }
}

}  // namespace

Solution BuildSolution(int circuit, int model, std::string_view diode,
                       const TCircuitValues& values) {
    Solution solution;
    solution.circuit = circuit;
    solution.model = model;
    solution.diode = std::string(diode);
    if (circuit < 1 || circuit > kCircuitCount) {
        return solution;
    }
    solution.given = GivenValues(circuit, model, diode, values);
    const Knowns k = KnownsOf(model, diode, values);
    StepList s(circuit);
    switch (circuit) {
        case 1:
            SolveForwardOneResistor(model, k, s);
            break;
        case 2:
            SolveForwardTwoResistors(model, k, s);
            break;
        case 3:
            SolveReverse(model, k, s);
            break;
        case 4:
            SolveZener(k, s);
            break;
        default:
            SolveBreakdown(k, s);
            break;
    }
    solution.steps = std::move(s.Steps());
    MarkShownSteps(circuit, solution.steps);

    if (circuit == 2 && !IsSimpleModel(model)) {
        AddNote(solution.notes, [&] { return ExactSolutionNote(k, values); });
    }
    if ((circuit == 1 || circuit == 2) && model != kModelIdeal) {
        AddNote(solution.notes, [&] { return DiodeOffNote(circuit, k, values); });
    }
    if (circuit == 5) {
        solution.notes.push_back(BreakdownNote(k));
    }
    return solution;
}

}  // namespace circuits
