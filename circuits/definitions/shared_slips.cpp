/*
 * Builds the records of typical mistakes as lists of steps; nothing is calculated here. WorkedSlip
 * fills the common fields, and SolvedAgain extends it by copying the circuit's own steps behind
 * any changes to the given values. The model, material and unit slips then set the one field that
 * marks them. Because results and steps are copied at the call, a definition has to fill them
 * before it asks for its slips.
 */
#include "circuits/definitions/shared_slips.h"

#include <utility>

namespace circuits::shared {

namespace {

// Keeps the order of the quantities. The result holds views, not copies, so the symbol texts must
// outlive it.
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
    Slip slip = SolvedAgain(c, name, sentence);
    // The pair is the exercise's model, then the one the student took: IdealInsteadOfPractical
    // stores {kModelPractical, kModelIdeal}.
    slip.models = {{model, taken}};
    return slip;
}

// A slip of the unit the two currents were typed in: it moves the digits.
Slip CurrentsInUnit(std::string_view name, std::string_view sentence, const Quantity& ID,
                    const Quantity& IR, Term (*typed)(const Quantity&)) {
    // Each step reads only the current it replaces, so the order of the two does not matter.
    // `typed` is a plain function pointer: a lambda passed for it cannot capture.
    Slip slip = WorkedSlip(name, sentence, {ID.sheet.quantity, IR.sheet.quantity},
                           {ID.Is(typed(ID)), IR.Is(typed(IR))});
    slip.inUnit = true;
    return slip;
}

}  // namespace

// Leaves models, inUnit, otherMaterial and completeModelSteps at their defaults; callers that need
// them set them on the returned slip.
Slip WorkedSlip(std::string_view name, std::string_view sentence,
                std::vector<std::string_view> quantities, std::vector<Step> steps) {
    Slip slip;
    slip.name = name;
    slip.sentence = sentence;
    slip.quantities = std::move(quantities);
    slip.steps = std::move(steps);
    return slip;
}

Slip SolvedAgain(const CircuitDefinition& c, std::string_view name, std::string_view sentence,
                 std::vector<Step> before) {
    // `before` goes in as a copy because the complete model's list below needs it again.
    Slip slip = WorkedSlip(name, sentence, Symbols(c.results), before);
    // The circuit's steps follow `before`, so they already read the changed given values.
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
    Slip slip = SolvedAgain(c, "OtherMaterial",
                            "The forward voltage {VF} of the other material was used: silicon and "
                            "germanium were swapped.");
    // The ideal diode has no forward voltage to mix up.
    slip.models = {{kModelPractical, kModelPractical}, {kModelComplete, kModelComplete}};
    // The copied steps name VF but no material, so this flag is what sets the slip apart from
    // solving the circuit correctly.
    slip.otherMaterial = true;
    return slip;
}

// The only model slip here for an exercise set under the ideal model.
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
    // A current of 0.0093 A belongs in the box as 9.3; typed as 0.0093 and read as mA it becomes
    // 0.0000093 A, hence the division by 1000.
    return CurrentsInUnit("CurrentInAmperes",
                          "The current was typed in A where the box asks for mA.", ID, IR,
                          [](const Quantity& I) { return I.AsTerm() / Term::Number(1000); });
}

// The number of microamperes typed into a box that asks for mA.
Slip CurrentInMicroamperes(const Quantity& ID, const Quantity& IR) {
    // The same 0.0093 A typed as 9300 is read as 9300 mA, or 9.3 A, hence the factor 1000.
    return CurrentsInUnit("CurrentInMicroamperes",
                          "The current was typed in µA where the box asks for mA.", ID, IR,
                          [](const Quantity& I) { return I.AsTerm() * Term::Number(1000); });
}

// VDSwapped keeps the old VD, which the second step overwrites. From VD = 0.7 and VR = 9.3 the
// steps give VD = 9.3, then VR = 0.7; without it both would end at 9.3.
Slip VoltagesSwapped(const Quantity& VD, const Quantity& VR) {
    return WorkedSlip("VoltagesSwapped",
                      "The diode voltage {VD} and the resistor voltage {VR} were swapped.",
                      {VD.sheet.quantity, VR.sheet.quantity},
                      {Intermediate("VDSwapped", VD.AsTerm()), VD.Is(VR.AsTerm()),
                       VR.Is(Term::Intermediate("VDSwapped"))});
}

// Every result with its sign turned round; a result of 0 stays, and is then never named.
Slip SignTurned(const CircuitDefinition& c) {
    // Needs only c.results, not the steps; each step negates its own result and touches no other.
    std::vector<Step> turned;
    for (const Quantity& result : c.results) {
        turned.push_back(result.Is(Term::Number(-1) * result.AsTerm()));
    }
    return WorkedSlip("SignTurned", "The value was typed with its sign turned round.",
                      Symbols(c.results), std::move(turned));
}

}  // namespace circuits::shared
