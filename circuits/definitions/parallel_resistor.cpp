// Circuit 2: a forward-biased diode in series with R1, with R2 parallel to the diode.

#include <algorithm>
#include <utility>

#include "circuits/definitions/definitions.h"
#include "circuits/definitions/forward_diode.h"
#include "circuits/definitions/shared_quantities.h"
#include "circuits/definitions/shared_slips.h"
#include "circuits/exercise.h"
#include "circuits/number_text.h"
#include "circuits/solver.h"

namespace circuits {

namespace {

// The exact solution beside the program's two passes of the complete model, and how far apart
// they are.
std::optional<SolutionNote> ExactSolution(const SolutionFacts& facts,
                                          std::span<const Step> exactSteps) {
    if (IsSimpleModel(facts.Model())) {
        return std::nullopt;
    }
    SolutionNote note;
    note.kind = NoteKind::ExactSolution;
    note.text = Words(
        "The method above is the program's: a first estimate, then one more pass. The exact "
        "solution sees the source and the two resistors from the diode as one source {VTh} "
        "behind one resistance {RTh}:");
    note.steps = facts.Worked(exactSteps);
    note.deviations = facts.DeviationsFrom(note.steps);
    if (const std::optional<FurthestDeviation> furthest = facts.Furthest(note.deviations)) {
        note.summary = Joined({Words("The two-pass values lie at most "),
                               {furthest->percent},
                               Words(" from the exact ones, the furthest being "),
                               {furthest->deviation->symbol},
                               Words(".")});
    }
    return note;
}

// The two passes of the complete model can give a positive ID where the diode sees less than
// VF: the exact solution decides, as it does for every other model.
Tokens OffAlthoughConducting(const SolutionFacts& facts) {
    if (IsSimpleModel(facts.Model())) {
        return {};
    }
    // Only a comparison: plain arithmetic, where an overflow to infinity compares as it should.
    const TCircuitValues& v = facts.Values();
    const double seen = v.rVS / (v.rR1 + v.rR2) * v.rR2;
    if (!(seen < facts.ForwardVoltage())) {
        return {};
    }
    return Joined({
        facts.ResultIs("ID"),
        Words(" > 0 from the two passes, but the diode sees {VTh} = "),
        {facts.Written("VTh", seen)},
        Words(", below {VF} = "),
        {facts.Written("VF", facts.ForwardVoltage())},
        Words(": the exact {ID} < 0 contradicts the assumption, and the diode is off. The "
              "result boxes keep the two-pass values; with the diode off, as it really is:"),
    });
}

std::optional<SolutionNote> CheckOfConduction(const SolutionFacts& facts,
                                              std::span<const Step> offSteps) {
    return forward::ConductionCheck(facts, offSteps, OffAlthoughConducting(facts));
}

std::string NoR2AtLeastR1(const CircuitRanges& ranges) {
    const double r1 = Largest(ranges.Values("R1"));
    if (Largest(ranges.Values("R2")) < r1) {
        return "no R2 is at least R1 = " + ValueToText(r1) + ", and R2 must not be less than R1";
    }
    return {};
}

// The smallest R2 that can follow some R1, after the largest divisor.
std::string NoRDynUpToAFifthOfR2(const CircuitRanges& ranges) {
    const auto r1 = ranges.Values("R1");
    const auto r2 = ranges.Values("R2");
    double smallestR2 = Largest(r2);
    for (double value : r2) {
        if (value >= Smallest(r1)) {
            smallestR2 = std::min(smallestR2, value);
        }
    }
    const std::vector<double>& divisors = ranges.set.parallelDivisors;
    const double divisor = divisors.empty() ? 1 : Largest(divisors);
    if (Smallest(ranges.Values("RDyn")) > smallestR2 / divisor / 5) {
        return "no RDyn is at most R2 / 5 with R2 = " + ValueToText(smallestR2 / divisor) +
               ", and RDyn must not exceed a fifth of R2";
    }
    return {};
}

CircuitDefinition Make() {
    using namespace shared;
    using V = TCircuitValues;
    const Quantity VS = DiodeSourceVoltage();
    const Quantity R1 = Quantity::Shown({"R1", "edR1", &V::rR1, "Ω", 1}, "Resistance R1", "R1", '1')
                            .Described("resistance in series with the diode")
                            .DrawnFrom(ExerciseResistances());
    const Quantity R2 = Quantity::Shown({"R2", "edR2", &V::rR2, "Ω", 1}, "Resistance R2", "R2", '2')
                            .Described("resistance parallel to the diode")
                            .DrawnFrom(ExerciseResistances());
    const Quantity RDyn = DynamicResistance();
    const Quantity VD = DiodeVoltage();
    // The resistance voltage and current are those of R1, and the window says so.
    Quantity VR = ResistanceVoltage();
    VR.caption = "Resistance voltage VR1";
    VR.subscript = '1';
    VR.name = "VR1";
    const Quantity ID = DiodeCurrentInMilliamperes();
    Quantity IR = ResistanceCurrentInMilliamperes();
    IR.caption = "Resistance current IR1";
    IR.subscript = '1';
    IR.name = "IR1";
    const Term VF = Term::ForwardVoltage();
    const Term I1 = Term::Intermediate("I1");
    const Term I2 = Term::Intermediate("I2");

    CircuitDefinition c;
    c.title = "Forward-biased diode circuit (2 resistors)";
    c.description =
        "Determination of the forward voltage and the forward current of a forward-biased diode "
        "circuit (with parallel resistor)";
    c.picture = "d2.jpg";
    c.usesDiodeModels = true;
    c.hasMaterial = true;
    c.given = {VS, R1, R2, RDyn};
    c.results = {VD, VR, ID, IR};
    c.comparisonOrder = {0, 1, 2, 3};
    c.checks = {
        Check::Read(VS),
        IsPositive(VS, "Source voltage"),
        Check::Read(R1),
        IsPositive(R1, R1.Caption()),
        Check::Read(R2),
        IsPositive(R2, R2.Caption()),
        Check::Read(RDyn).UnderCompleteModelOnly(),
        IsPositive(RDyn, "Diode dyn. forward resistance").UnderCompleteModelOnly(),
    };
    // Every model ends with this pass: the diode voltage splits the source voltage and the
    // currents.
    const std::vector<Step> lastPass = {
        Intermediate("I2", VD.AsTerm() / R2.AsTerm()).Titled("current through {R2}"),
        VR.Is(VS.AsTerm() - VD.AsTerm()).Titled("voltage across {R1}"),
        IR.Is(VR.AsTerm() / R1.AsTerm()).Titled("current through {R1}"),
        ID.Is(IR.AsTerm() - I2).Titled("diode current"),
    };
    c.simpleModelSteps = {VD.Is(VF).Titled("diode voltage")};
    // First estimate: R2 taken as ending at the forward-voltage source. Its diode voltage is
    // final; the last pass makes VR, IR and ID consistent with it.
    c.completeModelSteps = {
        Intermediate("Rt",
                     R2.AsTerm() * RDyn.AsTerm() / (R2.AsTerm() + RDyn.AsTerm()) + R1.AsTerm())
            .Titled("resistance seen by the source, {R2} taken parallel to {RDyn}"),
        Intermediate("I1", (VS.AsTerm() - VF) / Term::Intermediate("Rt"))
            .Titled("first estimate of the current through {R1}"),
        VR.Is(R1.AsTerm() * I1).Titled("first estimate of the voltage across {R1}"),
        Intermediate("I2", (VS.AsTerm() - VR.AsTerm()) / R2.AsTerm())
            .Titled("first estimate of the current through {R2}"),
        ID.Is(I1 - I2).Titled("first estimate of the diode current"),
        VD.Is(ID.AsTerm() * RDyn.AsTerm() + VF).Titled("diode voltage"),
    };
    for (std::vector<Step>* steps : {&c.simpleModelSteps, &c.completeModelSteps}) {
        steps->insert(steps->end(), lastPass.begin(), lastPass.end());
    }

    c.comparison = ModelComparison::ForwardDiode;
    c.typicalCompleteModelValue = TypicalDynamicResistance;
    c.assumption = forward::Assumption;
    // The exact solution sees the source and the resistors from the diode as one source VTh
    // behind one resistance RTh.
    const Step VTh = Intermediate("VTh", VS.AsTerm() * R2.AsTerm() / (R1.AsTerm() + R2.AsTerm()))
                         .Titled("source voltage seen from the diode");
    const Term RTh = Term::Intermediate("RTh");
    const std::vector<Step> exactSteps = {
        VTh,
        Intermediate("RTh", R1.AsTerm() * R2.AsTerm() / (R1.AsTerm() + R2.AsTerm()))
            .Titled("resistance seen from the diode, {R1} parallel to {R2}"),
        ID.Is((Term::Intermediate("VTh") - VF) / (RTh + RDyn.AsTerm()))
            .Titled("exact diode current"),
        VD.Is(ID.AsTerm() * RDyn.AsTerm() + VF).Titled("exact diode voltage"),
        VR.Is(VS.AsTerm() - VD.AsTerm()).Titled("exact voltage across {R1}"),
        IR.Is(VR.AsTerm() / R1.AsTerm()).Titled("exact current through {R1}"),
    };
    // With the diode off, R1 and R2 divide the source voltage and the diode sees VTh.
    const std::vector<Step> offSteps = {
        forward::CurrentWhenOff(ID),
        VTh,
        VD.Is(Term::Intermediate("VTh")).Titled("diode voltage with the diode off"),
        IR.Is(VS.AsTerm() / (R1.AsTerm() + R2.AsTerm()))
            .Titled("current through {R1} with the diode off"),
        VR.Is(R1.AsTerm() * IR.AsTerm()).Titled("voltage across {R1} with the diode off"),
    };
    c.notes = {{ExactSolution, exactSteps}, {CheckOfConduction, offSteps}};
    // The comparison draws the load line of the source the diode sees and puts the exact values
    // beside the two passes.
    c.diodeSees = DiodeSource{exactSteps[0], exactSteps[1]};
    c.exactCompleteModelSteps = exactSteps;
    // VD, then the current through R1 and the one that R2 takes past the diode.
    c.workingOrder = {"VD", "VR", "ID", "IR"};
    c.followSources = {{"VR", "VD"}, {"ID", "VD"}, {"ID", "VR"}, {"IR", "VR"}, {"IR", "VD"}};
    // The diode seen behind R1 parallel to R2, but driven by VS instead of VTh.
    const auto theveninFromVS = [&](const Term& RDynTaken) {
        return std::vector<Step>{
            exactSteps[1],
            ID.Is((VS.AsTerm() - VF) / (RTh + RDynTaken)),
            VD.Is(ID.AsTerm() * RDynTaken + VF),
            VR.Is(VS.AsTerm() - VD.AsTerm()),
            IR.Is(VR.AsTerm() / R1.AsTerm()),
        };
    };
    Slip sourceForThevenin =
        WorkedSlip("SourceForThevenin",
                   "The source voltage {VS} was used where the Thevenin voltage {VTh} belongs: the "
                   "diode sees {R1} and {R2} as a divider.",
                   {"VD", "VR", "ID", "IR"}, theveninFromVS(Term::Number(0)));
    sourceForThevenin.completeModelSteps = theveninFromVS(RDyn.AsTerm());
    c.slips = {
        IdealInsteadOfPractical(c),
        PracticalInsteadOfComplete(c),
        OtherMaterial(c),
        CurrentInAmperes(ID, IR),
        VoltagesSwapped(VD, VR),
        SolvedAgain(SeriesDiodeCircuit(), "WithoutR2",
                    "The circuit was solved without {R2}: the current that {R2} takes past the "
                    "diode was left out."),
        PracticalInsteadOfIdeal(c),
        IdealInsteadOfComplete(c),
        CurrentInMicroamperes(ID, IR),
        SolvedAgain(c, "ResistorsSwapped", "The resistors {R1} and {R2} were swapped.",
                    {Intermediate("R1Swapped", R1.AsTerm()), R1.Is(R2.AsTerm()),
                     R2.Is(Term::Intermediate("R1Swapped"))}),
        std::move(sourceForThevenin),
        SignTurned(c),
    };
    // R2 is never less than R1; one time in two both are tenths. The dynamic resistance stays
    // small beside R2.
    c.draw = {
        DrawStep::Pick({"VS", "R1"}),
        DrawStep::PickUntil(
            {"R2"}, [](const V& v) { return v.rR2 >= v.rR1; }, NoR2AtLeastR1),
        DrawStep::Divisor({"R1", "R2"}, {1, 10}),
        DrawStep::Material(),
        DrawStep::PickUntil(
            {"RDyn"}, [](const V& v) { return v.rRDyn <= v.rR2 / 5; }, NoRDynUpToAFifthOfR2)
            .UnderCompleteModelOnly(),
    };
    c.diodeMustConduct = true;
    // The picture is 450 pixels wide and draws its diode further right and higher.
    c.materialLabel = {350, 257};
    return Defined(std::move(c));
}

}  // namespace

const CircuitDefinition& ParallelResistorCircuit() {
    static const CircuitDefinition circuit = Make();
    return circuit;
}

}  // namespace circuits
