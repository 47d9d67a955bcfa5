#include "circuits/definitions/shared_slips.h"

#include <utility>

namespace circuits::shared {

namespace {

std::vector<std::string_view> Symbols(const std::vector<Quantity>& quantities) {
    std::vector<std::string_view> symbols;
    for (const Quantity& quantity : quantities) {
        symbols.push_back(quantity.sheet.quantity);
    }
    return symbols;
}

// The circuit solved under another model than the exercise's.
Slip UnderModel(const CircuitDefinition& c, int model, int taken, std::string_view name,
                std::string_view sentence) {
    Slip slip = SolvedAgain(c);
    slip.name = name;
    slip.sentence = sentence;
    slip.models = {{model, taken}};
    return slip;
}

// A slip of the unit the two currents were typed in.
Slip CurrentsInUnit(const Quantity& ID, const Quantity& IR) {
    Slip slip;
    slip.quantities = {ID.sheet.quantity, IR.sheet.quantity};
    slip.inUnit = true;
    return slip;
}

}  // namespace

Slip SolvedAgain(const CircuitDefinition& c, std::vector<Step> before) {
    Slip slip;
    slip.quantities = Symbols(c.results);
    slip.steps = before;
    slip.steps.insert(slip.steps.end(), c.simpleModelSteps.begin(), c.simpleModelSteps.end());
    if (UsesDiodeModels(c)) {
        slip.completeModelSteps = std::move(before);
        slip.completeModelSteps.insert(slip.completeModelSteps.end(), c.completeModelSteps.begin(),
                                       c.completeModelSteps.end());
    }
    return slip;
}

Slip IdealInsteadOfPractical(const CircuitDefinition& c) {
    return UnderModel(c, kModelPractical, kModelIdeal, "IdealInsteadOfPractical",
                      "The ideal model was used instead of the practical one: the forward voltage "
                      "{VF} was forgotten.");
}

Slip PracticalInsteadOfComplete(const CircuitDefinition& c) {
    return UnderModel(c, kModelComplete, kModelPractical, "PracticalInsteadOfComplete",
                      "The practical model was used instead of the complete one: the dynamic "
                      "resistance {RDyn} was forgotten.");
}

Slip OtherMaterial(const CircuitDefinition& c) {
    Slip slip = SolvedAgain(c);
    slip.name = "OtherMaterial";
    slip.sentence =
        "The forward voltage {VF} of the other material was used: silicon and germanium were "
        "swapped.";
    // The ideal diode has no forward voltage to mix up.
    slip.models = {{kModelPractical, kModelPractical}, {kModelComplete, kModelComplete}};
    slip.otherMaterial = true;
    return slip;
}

Slip PracticalInsteadOfIdeal(const CircuitDefinition& c) {
    return UnderModel(c, kModelIdeal, kModelPractical, "PracticalInsteadOfIdeal",
                      "The practical model was used instead of the ideal one: the forward voltage "
                      "{VF} was taken where the ideal diode has none.");
}

Slip IdealInsteadOfComplete(const CircuitDefinition& c) {
    return UnderModel(c, kModelComplete, kModelIdeal, "IdealInsteadOfComplete",
                      "The ideal model was used instead of the complete one: the forward voltage "
                      "{VF} and the diode's own resistance or reverse current were forgotten.");
}

// The number of amperes typed into a box that asks for mA, read there as mA.
Slip CurrentInAmperes(const Quantity& ID, const Quantity& IR) {
    Slip slip = CurrentsInUnit(ID, IR);
    slip.steps = {ID.Is(ID.AsTerm() / Term::Number(1000)), IR.Is(IR.AsTerm() / Term::Number(1000))};
    slip.name = "CurrentInAmperes";
    slip.sentence = "The current was typed in A where the box asks for mA.";
    return slip;
}

// The number of microamperes typed into a box that asks for mA.
Slip CurrentInMicroamperes(const Quantity& ID, const Quantity& IR) {
    Slip slip = CurrentsInUnit(ID, IR);
    slip.steps = {ID.Is(ID.AsTerm() * Term::Number(1000)), IR.Is(IR.AsTerm() * Term::Number(1000))};
    slip.name = "CurrentInMicroamperes";
    slip.sentence = "The current was typed in µA where the box asks for mA.";
    return slip;
}

Slip VoltagesSwapped(const Quantity& VD, const Quantity& VR) {
    Slip slip;
    slip.name = "VoltagesSwapped";
    slip.sentence = "The diode voltage {VD} and the resistor voltage {VR} were swapped.";
    slip.quantities = {VD.sheet.quantity, VR.sheet.quantity};
    slip.steps = {Intermediate("VDSwapped", VD.AsTerm()), VD.Is(VR.AsTerm()),
                  VR.Is(Term::Intermediate("VDSwapped"))};
    return slip;
}

// Every result with its sign turned round; a result of 0 stays, and is then never named.
Slip SignTurned(const CircuitDefinition& c) {
    Slip slip;
    slip.name = "SignTurned";
    slip.sentence = "The value was typed with its sign turned round.";
    slip.quantities = Symbols(c.results);
    for (const Quantity& result : c.results) {
        slip.steps.push_back(result.Is(Term::Number(-1) * result.AsTerm()));
    }
    return slip;
}

}  // namespace circuits::shared
