// Circuit 2: a forward-biased diode in series with R1, with R2 parallel to the diode.

#include <algorithm>
#include <utility>

#include "circuits/definitions/definitions.h"
#include "circuits/definitions/shared_quantities.h"
#include "circuits/number_text.h"

namespace circuits {

namespace {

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
                            .DrawnFrom(ExerciseResistances());
    const Quantity R2 = Quantity::Shown({"R2", "edR2", &V::rR2, "Ω", 1}, "Resistance R2", "R2", '2')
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
