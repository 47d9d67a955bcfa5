// Circuit 1: a forward-biased diode in series with one resistor R.

#include "circuits/definitions/definitions.h"
#include "circuits/definitions/shared_quantities.h"

namespace circuits {

namespace {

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
    c.simpleModelSteps = {
        VD.Is(VF),
        ID.Is((VS.AsTerm() - VD.AsTerm()) / R.AsTerm()),
        IR.Is(ID.AsTerm()),
        VR.Is(IR.AsTerm() * R.AsTerm()),
    };
    c.completeModelSteps = {
        ID.Is((VS.AsTerm() - VF) / (R.AsTerm() + RDyn.AsTerm())),
        VD.Is(ID.AsTerm() * RDyn.AsTerm() + VF),
        IR.Is(ID.AsTerm()),
        VR.Is(IR.AsTerm() * R.AsTerm()),
    };
    c.draw = SeriesDiodeDraw("RDyn");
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
