// Circuit 3: a reverse-biased diode in series with a resistor R.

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
    const Quantity R = LimitingResistance();
    // Held in µA as typed, so its box shows the record value unscaled.
    const Quantity IRev =
        Quantity::Shown({"IRev", "edComplete", &V::rIRev, "µA", 1}, "Diode reverse current", "IRev")
            .PrintedAs("Reverse current IRev")
            .UnderCompleteModelOnly();
    const Quantity VD = DiodeVoltage();
    const Quantity VR = ResistanceVoltage();
    const Quantity ID = DiodeCurrentInMilliamperes();
    const Quantity IR = ResistanceCurrentInMilliamperes();

    CircuitDefinition c;
    c.title = "Reversed-biased diode circuit";
    c.description =
        "Determination of the reverse voltage and the reverse current of a reverse-biased diode "
        "circuit";
    c.picture = "d3.jpg";
    c.usesDiodeModels = true;
    c.hasMaterial = true;
    c.given = {VS, R, IRev};
    c.results = {VD, VR, ID, IR};
    c.comparisonOrder = {0, 1, 2, 3};
    c.checks = {
        Check::Read(VS),
        IsPositive(VS, "Source voltage"),
        Check::Read(R),
        IsPositive(R, "Limiting resistance R"),
        Check::Read(IRev).UnderCompleteModelOnly(),
        IsPositive(IRev, "Diode reverse current").UnderCompleteModelOnly(),
    };
    // Without a reverse current the whole source voltage stands across the diode.
    c.simpleModelSteps = {
        ID.Is(Term::Number(0)),
        IR.Is(ID.AsTerm()),
        VD.Is(VS.AsTerm()),
        VR.Is(Term::Number(0)),
    };
    // The reverse current is in µA; the circuit is solved in amperes.
    c.completeModelSteps = {
        ID.Is(IRev.AsTerm() * Term::Number(0.000001)),
        IR.Is(ID.AsTerm()),
        VR.Is(R.AsTerm() * IR.AsTerm()),
        VD.Is(VS.AsTerm() - VR.AsTerm()),
    };
    // The current first, then the voltage it drops across R, then the diode's.
    c.workingOrder = {"ID", "IR", "VR", "VD"};
    c.followSources = {{"IR", "ID"}, {"VR", "IR"}, {"VR", "ID"}, {"VD", "VR"}};
    Slip reverseCurrentForgotten =
        SolvedAgain(c, "ReverseCurrentForgotten",
                    "The practical model was used instead of the complete one: the reverse current "
                    "{IRev} was forgotten.");
    reverseCurrentForgotten.models = {{kModelComplete, kModelPractical}};
    // Circuit 3 gives no dynamic resistance, so under the complete model a forward-biased reading
    // can only be the practical one.
    Slip reverseAsForward =
        SolvedAgain(SeriesDiodeCircuit(), "ReverseAsForward",
                    "The diode was treated as forward-biased, but it is reverse-biased and lets "
                    "almost no current through.");
    reverseAsForward.models = {{kModelIdeal, kModelIdeal},
                               {kModelPractical, kModelPractical},
                               {kModelComplete, kModelPractical}};
    c.slips = {
        IdealInsteadOfPractical(c), std::move(reverseCurrentForgotten), CurrentInAmperes(ID, IR),
        VoltagesSwapped(VD, VR),    std::move(reverseAsForward),        PracticalInsteadOfIdeal(c),
        IdealInsteadOfComplete(c),  CurrentInMicroamperes(ID, IR),      SignTurned(c),
    };
    return Defined(std::move(c));
}

}  // namespace

const CircuitDefinition& ReverseDiodeCircuit() {
    static const CircuitDefinition circuit = Make();
    return circuit;
}

}  // namespace circuits
