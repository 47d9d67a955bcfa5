// Circuit 1: a forward-biased diode in series with one resistor R.

#include <utility>

#include "circuits/definitions/definitions.h"
#include "circuits/definitions/forward_diode.h"
#include "circuits/definitions/shared_quantities.h"
#include "circuits/definitions/shared_slips.h"
#include "circuits/exercise.h"

namespace circuits {

namespace {

// Fits forward::ConductionCheck to the two-argument form that c.notes pairs with a list of steps;
// its third argument stays empty for this circuit.
std::optional<SolutionNote> CheckOfConduction(const SolutionFacts& facts,
                                              std::span<const Step> offSteps) {
    return forward::ConductionCheck(facts, offSteps, {});
}

CircuitDefinition Make() {
    using namespace shared;
    const Quantity VS = DiodeSourceVoltage();
    const Quantity R = LimitingResistance();
    const Quantity RDyn = DynamicResistance();
    const Quantity VD = DiodeVoltage();
    const Quantity VR = ResistanceVoltage();
    const Quantity ID = DiodeCurrentInMilliamperes();
    const Quantity IR = ResistanceCurrentInMilliamperes();
    const Term VF = Term::ForwardVoltage();

    CircuitDefinition c;
    c.title = "Forward-biased diode circuit (1 resistor)";
    c.description =
        "Determination of the forward voltage and the forward current of a forward-biased diode "
        "circuit";
    c.picture = "d1.jpg";
    c.usesDiodeModels = true;
    c.hasMaterial = true;
    c.given = {VS, R, RDyn};
    c.results = {VD, VR, ID, IR};
    c.comparisonOrder = {0, 1, 2, 3};
    c.checks = {
        Check::Read(VS),
        IsPositive(VS, "Source voltage"),
        Check::Read(R),
        IsPositive(R, "Limiting resistance R"),
        Check::Read(RDyn).UnderCompleteModelOnly(),
        IsPositive(RDyn, "Diode dyn. forward resistance").UnderCompleteModelOnly(),
    };
    // Both models end with these two steps, in this order: VRAcrossR reads the IR that IRIsID has
    // just set.
    const Step IRIsID = IR.Is(ID.AsTerm()).Titled("current through {R}");
    const Step VRAcrossR = VR.Is(IR.AsTerm() * R.AsTerm()).Titled("voltage across {R}");
    // VD comes first because ID reads it. With VS = 10 V, VF = 0.7 V and R = 1000 ohm, VD is 0.7
    // V, ID and IR are 0.0093 A and VR is 9.3 V.
    c.simpleModelSteps = {
        VD.Is(VF).Titled("diode voltage"),
        ID.Is((VS.AsTerm() - VD.AsTerm()) / R.AsTerm()).Titled("diode current"),
        IRIsID,
        VRAcrossR,
    };
    // Here ID comes first, since VD now depends on it through RDyn. The same values with RDyn = 10
    // ohm give ID = 9.3 / 1010 = 0.00921 A, VD = 0.792 V and VR = 9.208 V, which again add up to
    // VS.
    c.completeModelSteps = {
        ID.Is((VS.AsTerm() - VF) / (R.AsTerm() + RDyn.AsTerm())).Titled("diode current"),
        VD.Is(ID.AsTerm() * RDyn.AsTerm() + VF).Titled("diode voltage"),
        IRIsID,
        VRAcrossR,
    };
    c.comparison = ModelComparison::ForwardDiode;
    c.typicalCompleteModelValue = TypicalDynamicResistance;
    c.diodeSees = DiodeSource::Given(VS, R);
    c.assumption = forward::Assumption;
    // With the diode off no current flows and the whole source voltage stands across it.
    const std::vector<Step> offSteps = {
        forward::CurrentWhenOff(ID),
        VD.Is(VS.AsTerm()).Titled("diode voltage with the diode off"),
    };
    c.notes = {{CheckOfConduction, offSteps}};
    // VD first (VF, or from the current under the complete model), the rest from it.
    c.workingOrder = {"VD", "VR", "ID", "IR"};
    // Each pair names a result and one it can be worked out from; the source stands earlier in
    // workingOrder.
    c.followSources = {{"VR", "VD"}, {"ID", "VD"}, {"ID", "VR"}, {"IR", "VR"}, {"IR", "ID"}};
    // The makers that take c copy from it as it stands now, so the results and both step lists
    // must be complete by this line.
    c.slips = {
        IdealInsteadOfPractical(c), PracticalInsteadOfComplete(c), OtherMaterial(c),
        CurrentInAmperes(ID, IR),   VoltagesSwapped(VD, VR),       PracticalInsteadOfIdeal(c),
        IdealInsteadOfComplete(c),  CurrentInMicroamperes(ID, IR), SignTurned(c),
    };
    c.draw = SeriesDiodeDraw("RDyn");
    // Where a range set has redrawDiodeOff, DrawCircuitExercise solves each draw and starts over
    // unless ID comes out above 0.
    c.diodeMustConduct = true;
    c.materialLabel = kNarrowPictureMaterialLabel;
    return Defined(std::move(c));
}

}  // namespace

const CircuitDefinition& SeriesDiodeCircuit() {
    static const CircuitDefinition circuit = Make();
    return circuit;
}

}  // namespace circuits
