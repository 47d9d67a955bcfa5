// Circuit 2: a forward-biased diode in series with R1, with R2 parallel to the diode.

#include <utility>

#include "circuits/definitions/definitions.h"
#include "circuits/definitions/shared_quantities.h"
#include "circuits/definitions/shared_slips.h"

namespace circuits {

namespace {

CircuitDefinition Make() {
    using namespace shared;
    using V = TCircuitValues;
    const Quantity VS = SourceVoltage();
    const Quantity R1 =
        Quantity::Shown({"R1", "edR1", &V::rR1, "Ω", 1}, "Resistance R1", "R1", '1');
    const Quantity R2 =
        Quantity::Shown({"R2", "edR2", &V::rR2, "Ω", 1}, "Resistance R2", "R2", '2');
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
        Intermediate("I2", VD.AsTerm() / R2.AsTerm()),
        VR.Is(VS.AsTerm() - VD.AsTerm()),
        Intermediate("I1", VR.AsTerm() / R1.AsTerm()),
        IR.Is(I1),
        ID.Is(I1 - I2),
    };
    c.simpleModelSteps = {VD.Is(VF)};
    // First estimate: R2 taken as ending at the forward-voltage source. Its diode voltage is
    // final; the last pass makes VR, IR and ID consistent with it.
    c.completeModelSteps = {
        Intermediate("Rt",
                     R2.AsTerm() * RDyn.AsTerm() / (R2.AsTerm() + RDyn.AsTerm()) + R1.AsTerm()),
        Intermediate("I1", (VS.AsTerm() - VF) / Term::Intermediate("Rt")),
        VR.Is(R1.AsTerm() * I1),
        Intermediate("I2", (VS.AsTerm() - VR.AsTerm()) / R2.AsTerm()),
        ID.Is(I1 - I2),
        VD.Is(ID.AsTerm() * RDyn.AsTerm() + VF),
    };
    for (std::vector<Step>* steps : {&c.simpleModelSteps, &c.completeModelSteps}) {
        steps->insert(steps->end(), lastPass.begin(), lastPass.end());
    }
    // VD, then the current through R1 and the one that R2 takes past the diode.
    c.workingOrder = {"VD", "VR", "ID", "IR"};
    c.followSources = {{"VR", "VD"}, {"ID", "VD"}, {"ID", "VR"}, {"IR", "VR"}, {"IR", "VD"}};
    // The Thevenin solution: the diode sees VTh behind R1 parallel to R2.
    const Term R12 = Term::Intermediate("R12");
    const Term VTh = Term::Intermediate("VTh");
    const Term RTh = Term::Intermediate("RTh");
    const Step sumOfResistances = Intermediate("R12", R1.AsTerm() + R2.AsTerm());
    const Step theveninResistance = Intermediate("RTh", R1.AsTerm() * R2.AsTerm() / R12);
    c.exactCompleteModelSteps = {
        sumOfResistances,
        Intermediate("VTh", VS.AsTerm() * R2.AsTerm() / R12),
        theveninResistance,
        ID.Is((VTh - VF) / (RTh + RDyn.AsTerm())),
        VD.Is(ID.AsTerm() * RDyn.AsTerm() + VF),
        VR.Is(VS.AsTerm() - VD.AsTerm()),
        IR.Is(VR.AsTerm() / R1.AsTerm()),
    };
    // The diode seen behind R1 parallel to R2, but driven by VS instead of VTh.
    const auto theveninFromVS = [&](const Term& RDynTaken) {
        return std::vector<Step>{
            sumOfResistances,
            theveninResistance,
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
    return Defined(std::move(c));
}

}  // namespace

const CircuitDefinition& ParallelResistorCircuit() {
    static const CircuitDefinition circuit = Make();
    return circuit;
}

}  // namespace circuits
