// Circuit 5: a diode of given breakdown voltage (PIV) in series with R; the program finds the
// minimum R for a given maximum current.

#include <algorithm>
#include <utility>

#include "circuits/definitions/definitions.h"
#include "circuits/definitions/shared_quantities.h"
#include "circuits/definitions/shared_slips.h"
#include "circuits/number_text.h"
#include "circuits/solution_facts.h"

namespace circuits {

namespace {

// Gives the sentence that replaces a conduction test in this circuit: the diode is taken to stand
// exactly at PIV, so VD is known before anything is computed. The voltage comes from the given
// values because VD is merely a copy of PIV.
Tokens Assumption(const SolutionFacts& facts) {
    return Joined({Words("Assumption: the diode conducts in breakdown, at {VD} = {PIV} = "),
                   {facts.Given("PIV")},
                   Words(".")});
}

// Always yields a note, since the statement holds for each solved problem. The span of steps stays
// unused: the definition pairs this function with an empty list, as there is nothing further to
// work out.
std::optional<SolutionNote> LeastResistance(const SolutionFacts& facts, std::span<const Step>) {
    SolutionNote note;
    note.kind = NoteKind::Breakdown;
    note.text = Joined({
        Words("{R} is the least resistance that keeps the current at {IMax} = "),
        {facts.Given("IMax")},
        Words(" or below: a larger one lets less current through."),
    });
    return note;
}

// A source voltage above the breakdown voltage but at most ten times it, whose resistor voltage
// differs from the diode voltage, and that needs a resistance of at least 50 ohm.
bool IsFairProblem(double VS, double PIV, double IMax) {
    // With PIV = 100 V and VS = 300 V, IMax = 4 A gives 200 / 4 = 50 Ω and just passes, while 4.5
    // A gives about 44 Ω and fails. VS = 200 V is refused because VD and VR would both be 100 V,
    // so swapping them, or computing R from PIV, would give the right numbers.
    return VS > PIV && VS != 2 * PIV && VS <= 10 * PIV && (VS - PIV) / IMax >= 50;
}

// Tells whether some breakdown voltage in the ranges could leave the draw without a matching VS
// and IMax. It stops at the first such PIV and names it with its material.
std::string NoFairProblem(const CircuitRanges& ranges) {
    // The smallest current gives the largest (VS − PIV) / IMax, so a source that fails the 50 Ω
    // rule here fails it at each larger current too. One current is therefore enough to test.
    const double smallestCurrent = Smallest(ranges.Values("IMax"));
    const auto sources = ranges.Values("VS");
    for (std::string_view material : {kSilicon, kGermanium}) {
        for (double piv : ranges.Values("PIV", material)) {
            if (std::none_of(sources.begin(), sources.end(),
                             [&](double vs) { return IsFairProblem(vs, piv, smallestCurrent); })) {
                return "no VS and IMax suit PIV = " + ValueToText(piv) + " V (" +
                       std::string(material) +
                       "); VS must exceed PIV, differ from 2 × PIV, be at most 10 × PIV, and "
                       "(VS − PIV) / IMax must be at least 50 Ω";
            }
        }
    }
    return {};
}

CircuitDefinition Make() {
    using namespace shared;
    using V = TCircuitValues;
    const Quantity VS = SourceVoltage().DrawnFrom(100, 1000, 100);
    const Quantity PIV =
        Quantity::Shown({"PIV", "edVS2", &V::rPIV, "V", 1}, "Breakdown voltage VD", "PIV")
            .Described("breakdown voltage of the diode")
            .DrawnFrom({50, 100, 200, 400, 600}, kSilicon)
            .DrawnFrom({50, 60, 80, 100, 120}, kGermanium);
    // The maximum current is kept in the record's rID, the field that holds the diode current in
    // other circuits. That is why the draw below passes v.rID where IsFairProblem expects IMax.
    const Quantity IMax =
        Quantity::Shown({"IMax", "edID", &V::rID, "A", 1}, "Max. circuit current", "IMax")
            .PrintedAs("Max. circuit current IMax")
            .Described("maximum circuit current")
            .DrawnFrom(0.5, 10, 0.5);
    const Quantity VD = DiodeVoltage();
    const Quantity VR = ResistanceVoltage();
    const Quantity R = Quantity::Shown({"R", "edR1", &V::rR1, "Ω", 1}, "Min. resistance R", "R");

    CircuitDefinition c;
    c.title = "Diode breakdown voltage (PIV)";
    c.description =
        "Determination of a suitable resistance to avoid diode (with given PIV) to break down";
    // The circuit is that of the reverse-biased diode, so it is drawn with its picture.
    c.picture = ReverseDiodeCircuit().picture;
    // The material enters none of the formulas here; it selects the table from which PIV is drawn.
    c.hasMaterial = true;
    c.given = {VS, PIV, IMax};
    c.results = {VD, VR, R};
    c.comparisonOrder = {2, 0, 1};
    // Each value is read before a test uses it. PIV below VS keeps the resistor voltage above
    // zero, and a positive IMax keeps the division for R valid.
    c.checks = {
        Check::Read(VS),
        IsPositive(VS, "Source voltage"),
        Check::Read(PIV),
        Check::Read(IMax),
        IsPositive(PIV, "Diode breakdown voltage"),
        Check::Less(PIV.sheet.field, VS.sheet.field, VS.sheet.box,
                    "Diode breakdown voltage must be less than source voltage"),
        IsPositive(IMax, "Maximum circuit current"),
    };
    // The order matters, as each step uses the result before it. VS = 300 V, PIV = 100 V and IMax
    // = 2 A give VD = 100 V, VR = 200 V and R = 100 Ω.
    c.simpleModelSteps = {
        VD.Is(PIV.AsTerm()).Titled("diode voltage, the breakdown voltage"),
        VR.Is(VS.AsTerm() - VD.AsTerm()).Titled("voltage across {R}"),
        R.Is(VR.AsTerm() / IMax.AsTerm()).Titled("minimum resistance"),
    };
    c.nothingToCompare =
        "The breakdown-voltage circuit has nothing to compare: its diode blocks at its breakdown "
        "voltage whatever the model.";
    c.assumption = Assumption;
    c.notes = {{LeastResistance, {}}};
    // The diode holds PIV, R drops the rest at the maximum current.
    c.workingOrder = {"VD", "VR", "R"};
    // Each pair names a value and an earlier one it depends on. R depends on VD through VR,
    // although its own step divides VR alone.
    c.followSources = {{"VR", "VD"}, {"R", "VR"}, {"R", "VD"}};
    c.slips = {
        VoltagesSwapped(VD, VR),
        WorkedSlip("RWithoutPIV",
                   "{R} was computed from {VS} alone: the breakdown voltage {PIV} across the diode "
                   "was forgotten.",
                   {"R"}, {R.Is(VS.AsTerm() / IMax.AsTerm())}),
        WorkedSlip("RFromPIV",
                   "{R} was computed from the breakdown voltage {PIV} instead of the voltage {VS} "
                   "− {PIV} across it.",
                   {"R"}, {R.Is(PIV.AsTerm() / IMax.AsTerm())}),
        SignTurned(c),
    };
    // The breakdown voltage is drawn from its material's table.
    c.draw = {
        DrawStep::Material(),
        DrawStep::Pick({"PIV"}),
        DrawStep::PickUntil(
            {"VS", "IMax"}, [](const V& v) { return IsFairProblem(v.rVS, v.rPIV, v.rID); },
            NoFairProblem),
    };
    c.materialLabel = ReverseDiodeCircuit().materialLabel;
    return Defined(std::move(c));
}

}  // namespace

const CircuitDefinition& BreakdownVoltageCircuit() {
    // Built at the first call and shared by all later ones. Make calls ReverseDiodeCircuit for the
    // picture and label, so that definition must never call back here: re-entering the
    // initialization of a static is undefined.
    static const CircuitDefinition circuit = Make();
    return circuit;
}

}  // namespace circuits
