// Circuit 3: a reverse-biased diode in series with a resistor R.

#include <utility>

#include "circuits/definitions/definitions.h"
#include "circuits/definitions/shared_quantities.h"

namespace circuits {

namespace {

CircuitDefinition Make() {
    using namespace shared;
    using V = TCircuitValues;
    const Quantity VS = DiodeSourceVoltage();
    const Quantity R = LimitingResistance();
    // Held in µA as typed, so its box shows the record value unscaled.
    const Quantity IRev =
        Quantity::Shown({"IRev", "edComplete", &V::rIRev, "µA", 1}, "Diode reverse current", "IRev")
            .PrintedAs("Reverse current IRev")
            .UnderCompleteModelOnly()
            .DrawnFrom(1, 2, 0.1);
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
    // A reverse-biased diode never conducts, so no set asks it to.
    c.draw = SeriesDiodeDraw("IRev");
    c.materialLabel = kNarrowPictureMaterialLabel;
    return Defined(std::move(c));
}

}  // namespace

const CircuitDefinition& ReverseDiodeCircuit() {
    static const CircuitDefinition circuit = Make();
    return circuit;
}

}  // namespace circuits
