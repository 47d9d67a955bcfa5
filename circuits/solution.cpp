#include "circuits/solution.h"

#include <cmath>
#include <optional>
#include <utility>

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"
#include "circuits/quantity_captions.h"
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

// A number put in, four figures with its prefixed unit; `value` is in the record's unit.
Token WrittenNumber(double value, std::string_view unit) {
    ReadableQuantity text = ReadableText(value, unit);
    return NumberToken(std::move(text.number), value, text.unit);
}

int RankOf(const Token& number) {
    return number.text.starts_with('-') ? kSigned : kAtom;
}

// The unit a quantity of the record is held in, by its letter; the reverse current is computed
// on in amperes.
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

// A quantity known at this point, under the window's symbol for it in the circuit.
Term Known(int circuit, std::string_view name, double value) {
    Term term;
    term.value = value;
    term.symbols = {SymbolToken(QuantitySymbol(circuit, name))};
    term.numbers = {WrittenNumber(value, RecordUnit(name))};
    term.numberRank = RankOf(term.numbers.front());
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

bool IsSingleSymbol(const Tokens& tokens) {
    return tokens.size() == 1 && tokens.front().kind == TokenKind::Symbol;
}

class StepList {
  public:
    explicit StepList(int circuit) : circuit_(circuit) {}

    // One step: `name` is found as `expression`; later steps use it by its symbol.
    Term Find(std::string_view name, std::string_view what, const Term& expression) {
        SolutionStep& step = Add(name, what, expression.value);
        step.formula = expression.symbols;
        if (!IsSingleSymbol(expression.symbols)) {
            step.substituted = expression.numbers;
        }
        return Known(circuit_, name, expression.value);
    }

    // One step whose value the model fixes at zero, said as a sentence.
    Term Fix(std::string_view name, std::string_view what, std::string_view reason) {
        SolutionStep& step = Add(name, what, 0);
        step.reason = Words(reason);
        return Known(circuit_, name, 0);
    }

    std::vector<SolutionStep>& Steps() { return steps_; }

  private:
    SolutionStep& Add(std::string_view name, std::string_view what, double value) {
        SolutionStep& step = steps_.emplace_back();
        step.quantity = std::string(name);
        step.symbol = SymbolToken(QuantitySymbol(circuit_, name));
        step.what = Words(what);
        ReadableQuantity text = ReadableText(value, RecordUnit(name));
        step.result = std::move(text.number);
        step.unit = std::move(text.unit);
        step.value = value;
        return step;
    }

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

// `value` as the record holds it; `inBaseUnit` the same in V, A, Ω or W.
GivenValue Given(int circuit, std::string_view name, std::string what, double value,
                 double inBaseUnit) {
    GivenValue given;
    given.quantity = std::string(name);
    given.symbol = SymbolToken(QuantitySymbol(circuit, name));
    given.what = Words(what);
    ReadableQuantity text = ReadableText(inBaseUnit, RecordUnit(name));
    given.text = std::move(text.number);
    given.unit = std::move(text.unit);
    given.value = value;
    return given;
}

// The reverse current is typed in µA and computed on in amperes, as the solver takes it.
double ReverseCurrent(const TCircuitValues& v) {
    return Mul(v.rIRev, 0.000001);
}

std::vector<GivenValue> GivenValues(int circuit, int model, std::string_view diode,
                                    const TCircuitValues& values) {
    std::vector<GivenValue> given;
    for (const SheetEntry& entry : GivenSheet(circuit, model)) {
        const double value = values.*entry.field;
        given.push_back(Given(circuit, entry.quantity, GivenDescription(entry.quantity), value,
                              entry.quantity == "IRev" ? ReverseCurrent(values) : value));
    }
    if (circuit == 1 || circuit == 2) {
        const std::string what = model == kModelIdeal
                                     ? "forward voltage, ideal model"
                                     : "forward voltage of " + std::string(MaterialName(diode)) +
                                           ", " + std::string(ModelName(model)) + " model";
        const double VF = ForwardVoltage(model, diode);
        given.push_back(Given(circuit, "VF", what, VF, VF));
    }
    return given;
}

// The given values as terms of the formulas.
struct Knowns {
    Term VS, R, R1, R2, RDyn, IRev, VF, VS1, VS2, VL, IL, IZ1, PIV, IMax;
};

Knowns KnownsOf(int circuit, int model, std::string_view diode, const TCircuitValues& v) {
    const auto known = [circuit](std::string_view name, double value) {
        return Known(circuit, name, value);
    };
    return Knowns{
        known("VS", v.rVS),
        known("R", v.rR1),
        known("R1", v.rR1),
        known("R2", v.rR2),
        known("RDyn", v.rRDyn),
        known("IRev", ReverseCurrent(v)),
        known("VF", ForwardVoltage(model, diode)),
        known("VS1", v.rVS1),
        known("VS2", v.rVS2),
        known("VL", v.rVL),
        known("IL", v.rIL),
        known("IZ1", v.rIZ1),
        known("PIV", v.rPIV),
        known("IMax", v.rID),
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
    const Term IR = s.Find("IR", "current through {R1}", VR / k.R1);
    s.Find("ID", "diode current", IR - I2);
}

void SolveReverse(int model, const Knowns& k, StepList& s) {
    if (IsSimpleModel(model)) {
        const Term ID =
            s.Fix("ID", "diode current",
                  model == kModelIdeal ? "an ideal diode in reverse conducts no current"
                                       : "under the practical model a diode in reverse conducts no "
                                         "current");
        s.Find("IR", "current through {R}", ID);
        s.Find("VD", "diode voltage, the whole source voltage", k.VS);
        s.Fix("VR", "voltage across {R}", "no current flows through {R}");
    } else {
        const Term ID = s.Find("ID", "diode current, the reverse current", k.IRev);
        const Term IR = s.Find("IR", "current through {R}", ID);
        const Term VR = s.Find("VR", "voltage across {R}", k.R * IR);
        s.Find("VD", "diode voltage", k.VS - VR);
    }
}

void SolveZener(const Knowns& k, StepList& s) {
    const Term IT1 = s.Find("IT1", "total current at {VS1}", k.IL + k.IZ1);
    const Term R = s.Find("R", "largest series resistance", (k.VS1 - k.VL) / IT1);
    const Term IT2 = s.Find("IT2", "total current at {VS2}", (k.VS2 - k.VL) / R);
    const Term IZ2 = s.Find("IZ2", "zener current at {VS2}", IT2 - k.IL);
    s.Find("PZ", "zener power at {VS2}", k.VL * IZ2);
    s.Find("PR", "power in {R} at {VS2}", (k.VS2 - k.VL) * IT2);
    // Below it R lets less than IL through: the zener current is gone and the lamp voltage falls.
    s.Find("VSmin", "source voltage below which the zener stops regulating", k.VL + k.IL * R);
}

void SolveBreakdown(const Knowns& k, StepList& s) {
    const Term VD = s.Find("VD", "diode voltage, the breakdown voltage", k.PIV);
    const Term VR = s.Find("VR", "voltage across {R}", k.VS - VD);
    s.Find("R", "minimum resistance", VR / k.IMax);
}

void MarkShownSteps(int circuit, std::vector<SolutionStep>& steps) {
    // The last step of each result is the one whose value its box shows.
    for (const SheetEntry& entry : ResultSheet(circuit)) {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (step->quantity == entry.quantity) {
                step->shown = true;
                step->shownResult = ResultToText(InBoxUnit(entry, step->value));
                step->shownUnit = std::string(entry.unit);
                break;
            }
        }
    }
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
    d.symbol = SymbolToken(QuantitySymbol(2, entry.quantity));
    d.twoPass = ResultToText(InBoxUnit(entry, twoPass));
    d.unit = std::string(entry.unit);
    const std::string_view unit = RecordUnit(entry.quantity);
    ReadableQuantity exactText = ReadableText(exact, unit);
    d.exact = std::move(exactText.number);
    d.exactUnit = std::move(exactText.unit);
    ReadableQuantity difference = ReadableText(std::fabs(Sub(twoPass, exact)), unit);
    d.difference = std::move(difference.number);
    d.differenceUnit = std::move(difference.unit);
    if (const std::optional<double> relative = RelativeDeviation(twoPass, exact)) {
        d.percent = ReadableText(Mul(*relative, 100), "%").number;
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
        note.summary = Joined({Words("The two-pass values lie at most "),
                               {NumberToken(furthestPercent, Mul(largest, 100), "%")},
                               Words(" from the exact ones, the furthest being {" +
                                     QuantitySymbol(2, furthest) + "}.")});
    }
    return note;
}

// A result as its box shows it, as a number of a sentence; a value too small to show in the box
// is written with its four figures instead, so that "> 0" never follows a zero.
Token ResultNumber(int circuit, std::string_view name, const TCircuitValues& values) {
    const SheetEntry& entry = *ResultEntry(circuit, name);
    const double value = values.*entry.field;
    const std::string shown = ShownResult(entry, values);
    if (value != 0 && shown.find_first_of("123456789") == std::string::npos) {
        return WrittenNumber(value, RecordUnit(name));
    }
    Token number = NumberToken(shown, InBoxUnit(entry, value), entry.unit);
    number.shown = true;
    return number;
}

Tokens SymbolIs(int circuit, std::string_view name, const Token& number) {
    return {SymbolToken(QuantitySymbol(circuit, name)), OperatorToken(kEquals), number};
}

// Circuits 1 and 2 assume that the diode conducts; the sign of ID says whether it does. Where it
// does not, the boxes keep the model's values, and the note gives what the circuit really does.
SolutionNote ConductionCheck(int circuit, int model, const Knowns& k, const TCircuitValues& values,
                             bool theveninStepGiven) {
    SolutionNote note;
    const double ID = values.rID;
    // The two passes of circuit 2's complete model can give a positive ID where the diode sees
    // less than VF: the exact solution decides, as it does for every other model.
    // Only a comparison: plain arithmetic, where an overflow to infinity compares as it should.
    const double seen = k.VS.value / (k.R1.value + k.R2.value) * k.R2.value;
    const bool exactlyOff = circuit == 2 && !IsSimpleModel(model) && seen < k.VF.value;
    if (!Less(ID, 0) && !exactlyOff) {
        note.kind = NoteKind::DiodeConducts;
        note.text = ID == 0
                        ? Words(
                              "{ID} = 0: the diode is just at the edge of conduction, where on and "
                              "off give the same values.")
                        : Joined({SymbolIs(circuit, "ID", ResultNumber(circuit, "ID", values)),
                                  Words(" > 0: the diode conducts, as assumed.")});
        return note;
    }
    note.kind = NoteKind::DiodeIsOff;
    if (Less(ID, 0)) {
        note.text = Joined({
            Words("{ID} < 0 contradicts the assumption: the diode is off. The model's formula "
                  "gives {ID} = "),
            {ResultNumber(circuit, "ID", values)},
            Words(", which the result boxes keep; with the diode off, as it really is:"),
        });
    } else {
        note.text = Joined({
            SymbolIs(circuit, "ID", ResultNumber(circuit, "ID", values)),
            Words(" > 0 from the two passes, but the diode sees {VTh} = "),
            {WrittenNumber(seen, "V")},
            Words(", below {VF} = "),
            k.VF.numbers,
            Words(": the exact {ID} < 0 contradicts the assumption, and the diode is off. The "
                  "result boxes keep the two-pass values; with the diode off, as it really is:"),
        });
    }
    StepList s(circuit);
    s.Fix("ID", "diode current with the diode off", "a diode that is off conducts no current");
    Term source = k.VS;
    std::string_view sourceName = "VS";
    if (circuit == 2) {
        const Term divider = k.VS * k.R2 / (k.R1 + k.R2);
        // Under the complete model the exact solution above has found VTh already.
        source = theveninStepGiven ? Known(2, "VTh", divider.value)
                                   : s.Find("VTh", "source voltage seen from the diode", divider);
        sourceName = "VTh";
    }
    s.Find("VD", "diode voltage with the diode off", source);
    if (circuit == 2) {
        const Term IR =
            s.Find("IR", "current through {R1} with the diode off", k.VS / (k.R1 + k.R2));
        s.Find("VR", "voltage across {R1} with the diode off", k.R1 * IR);
    }
    note.steps = std::move(s.Steps());
    const std::string name(sourceName);
    note.summary =
        Joined({Words("{VD} = {" + name + "} = "), source.numbers, Words(" stays below {VF} = "),
                k.VF.numbers, Words(": the diode is indeed off.")});
    return note;
}

// Circuit 3 counts VD and ID in the reverse direction; a positive VD is the reverse bias.
SolutionNote ReverseBiasCheck(const TCircuitValues& values) {
    SolutionNote note;
    const Tokens VD = SymbolIs(3, "VD", ResultNumber(3, "VD", values));
    if (Greater(values.rVD, 0)) {
        note.kind = NoteKind::ReverseBiased;
        note.text = Joined({VD, Words(" > 0: the diode is reverse-biased, as assumed.")});
    } else if (values.rVD == 0) {
        note.kind = NoteKind::NotReverseBiased;
        note.text = Words(
            "{VD} = 0: the source leaves no voltage across the diode, so it is not "
            "reverse-biased at all.");
    } else {
        note.kind = NoteKind::NotReverseBiased;
        note.text = Joined({
            VD,
            Words(" < 0 contradicts the assumption: {R} × {IRev} is more than {VS}, so the source "
                  "cannot drive the whole reverse current through {R}. A real diode then takes "
                  "less than {IRev} and keeps {VD} between 0 and {VS}; the result boxes keep the "
                  "model's values."),
        });
    }
    return note;
}

SolutionNote BreakdownNote(const Knowns& k) {
    SolutionNote note;
    note.kind = NoteKind::Breakdown;
    note.text = Joined({
        Words("{R} is the least resistance that keeps the current at {IMax} = "),
        k.IMax.numbers,
        Words(" or below: a larger one lets less current through."),
    });
    return note;
}

Tokens Assumption(int circuit, const Knowns& k) {
    switch (circuit) {
        case 1:
        case 2:
            return Words(
                "Assumption: the diode conducts (it is forward-biased). The last step "
                "checks it.");
        case 3:
            return Words(
                "Sign convention: {VD} and {ID} are counted in the diode's reverse "
                "direction, {VD} as the voltage of the cathode above the anode and {ID} "
                "as the current into the cathode. Assumption: the diode is "
                "reverse-biased, {VD} > 0. The last step checks it.");
        case 4:
            return Words(
                "Assumption: the zener diode regulates, holding the lamp at {VL} at every "
                "source voltage from {VS1} to {VS2}.");
        default:
            return Joined({Words("Assumption: the diode conducts in breakdown, at {VD} = {PIV} = "),
                           k.PIV.numbers, Words(".")});
    }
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
    const Knowns k = KnownsOf(circuit, model, diode, values);
    solution.rounding = Words(
        "Each step works on with the unrounded values of the steps before it; they are written "
        "here to four significant figures.");
    solution.assumption = Assumption(circuit, k);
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

    const bool exactNote = circuit == 2 && !IsSimpleModel(model);
    if (exactNote) {
        AddNote(solution.notes, [&] { return ExactSolutionNote(k, values); });
    }
    if (circuit == 1 || circuit == 2) {
        const bool theveninStepGiven =
            exactNote && !solution.notes.empty() && !solution.notes.front().steps.empty();
        AddNote(solution.notes, [&] {
            return std::optional(ConductionCheck(circuit, model, k, values, theveninStepGiven));
        });
    }
    if (circuit == 3) {
        solution.notes.push_back(ReverseBiasCheck(values));
    }
    if (circuit == 5) {
        solution.notes.push_back(BreakdownNote(k));
    }
    return solution;
}

}  // namespace circuits
