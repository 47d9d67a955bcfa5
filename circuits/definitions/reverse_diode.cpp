// Circuit 3: a reverse-biased diode in series with a resistor R.

#include <utility>

#include "circuits/arithmetic.h"
#include "circuits/definitions/definitions.h"
#include "circuits/definitions/shared_quantities.h"
#include "circuits/definitions/shared_slips.h"
#include "circuits/exercise.h"
#include "circuits/solution_facts.h"
#include "circuits/solver.h"

namespace circuits {

namespace {

// The sign convention is stated first because the later check reads the sign of VD: in this
// circuit a positive value means reverse bias, not conduction.
Tokens Assumption(const SolutionFacts&) {
    return Words(
        "Sign convention: {VD} and {ID} are counted in the diode's reverse direction, {VD} as the "
        "voltage of the cathode above the anode and {ID} as the current into the cathode. "
        "Assumption: the diode is reverse-biased, {VD} > 0. The last step checks it.");
}

// VD and ID are counted in the reverse direction; a positive VD is the reverse bias.
std::optional<SolutionNote> CheckOfReverseBias(const SolutionFacts& facts, std::span<const Step>) {
    SolutionNote note;
    // Without a reverse current VD equals VS, which the checks require to be positive. The zero
    // and negative cases below therefore belong to the complete model, where R × IRev can use up
    // the source voltage.
    const double VD = facts.Values().rVD;
    if (Greater(VD, 0)) {
        note.kind = NoteKind::ReverseBiased;
        note.text =
            Joined({facts.ResultIs("VD"), Words(" > 0: the diode is reverse-biased, as assumed.")});
    } else if (VD == 0) {
        note.kind = NoteKind::NotReverseBiased;
        note.text = Words(
            "{VD} = 0: the source leaves no voltage across the diode, so it is not "
            "reverse-biased at all.");
    } else {
        // For example, VS = 1 V, R = 1 MΩ and IRev = 2 µA give VR = 2 V and VD = −1 V. The note
        // explains the result and does not replace it.
        note.kind = NoteKind::NotReverseBiased;
        note.text = Joined({
            facts.ResultIs("VD"),
            Words(" < 0 contradicts the assumption: {R} × {IRev} is more than {VS}, so the source "
                  "cannot drive the whole reverse current through {R}. A real diode then takes "
                  "less than {IRev} and keeps {VD} between 0 and {VS}; the result boxes keep the "
                  "model's values."),
        });
    }
    return note;
}

// Gives the reason for the fixed zero current, worded for the chosen model. Any model but the
// ideal one gets the practical wording, which suffices because this is attached to the simple
// steps alone.
std::string_view NoCurrentInReverse(int model) {
    return model == kModelIdeal
               ? "an ideal diode in reverse conducts no current"
               : "under the practical model a diode in reverse conducts no current";
}

CircuitDefinition Make() {
    using namespace shared;
    using V = TCircuitValues;
    const Quantity VS = DiodeSourceVoltage();
    // The same resistance serves as the given R, as the load line's resistance and as the factor
    // that turns the reverse current into a voltage.
    const Quantity R = LimitingResistance();
    // Held in µA as typed, so its box shows the record value unscaled; the circuit is solved in
    // amperes.
    const Quantity IRev =
        Quantity::Shown({"IRev", "edComplete", &V::rIRev, "µA", 1}, "Diode reverse current", "IRev")
            .PrintedAs("Reverse current IRev")
            .UnderCompleteModelOnly()
            .Described("reverse current of the diode")
            .ComputedIn(0.000001)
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
    // IRev takes the third place, where the forward circuits have the dynamic resistance. It is
    // read and tested under the complete model only, so the other models must not use it in their
    // steps.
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
        ID.Is(Term::Number(0)).Titled("diode current").FixedBecause(NoCurrentInReverse),
        IR.Is(ID.AsTerm()).Titled("current through {R}"),
        VD.Is(VS.AsTerm()).Titled("diode voltage, the whole source voltage"),
        VR.Is(Term::Number(0))
            .Titled("voltage across {R}")
            .FixedBecause([](int) -> std::string_view { return "no current flows through {R}"; }),
    };
    // The current is known first here, so VD comes last, as what the source has left. With VS = 10
    // V, R = 1000 Ω and IRev = 2 µA, the current is 0.000002 A, VR is 0.002 V and VD is 9.998 V.
    c.completeModelSteps = {
        ID.Is(IRev.AsTerm()).Titled("diode current, the reverse current"),
        IR.Is(ID.AsTerm()).Titled("current through {R}"),
        VR.Is(R.AsTerm() * IR.AsTerm()).Titled("voltage across {R}"),
        VD.Is(VS.AsTerm() - VR.AsTerm()).Titled("diode voltage"),
    };
    c.comparison = ModelComparison::ReverseDiode;
    c.typicalCompleteModelValue = TypicalReverseCurrent;
    // No second resistor stands beside the diode, so it sees VS behind R directly and needs no
    // Thevenin steps as in circuit 2.
    c.diodeSees = DiodeSource::Given(VS, R);
    c.assumption = Assumption;
    c.notes = {{CheckOfReverseBias, {}}};
    // The current first, then the voltage it drops across R, then the diode's.
    c.workingOrder = {"ID", "IR", "VR", "VD"};
    // A value is paired with its indirect source as well: VR follows ID through IR, so a change in
    // ID carries on into VR and then VD.
    c.followSources = {{"IR", "ID"}, {"VR", "IR"}, {"VR", "ID"}, {"VD", "VR"}};
    Slip reverseCurrentForgotten =
        SolvedAgain(c, "ReverseCurrentForgotten",
                    "The practical model was used instead of the complete one: the reverse current "
                    "{IRev} was forgotten.");
    // Each pair holds the problem's model first and the model used by mistake second. This slip
    // exists for complete-model problems alone, since the other models have no reverse current to
    // forget.
    reverseCurrentForgotten.models = {{kModelComplete, kModelPractical}};
    // Circuit 3 gives no dynamic resistance, so under the complete model a forward-biased reading
    // can only be the practical one.
    Slip reverseAsForward =
        SolvedAgain(SeriesDiodeCircuit(), "ReverseAsForward",
                    "The diode was treated as forward-biased, but it is reverse-biased and lets "
                    "almost no current through.");
    // The ideal and practical models are misread under the same model. The complete one falls back
    // to the practical, which needs no value that this circuit lacks.
    reverseAsForward.models = {{kModelIdeal, kModelIdeal},
                               {kModelPractical, kModelPractical},
                               {kModelComplete, kModelPractical}};
    // The two slips prepared above are moved in because their model pairs had to be set first;
    // they must not be used after this. The helpers that take c are called once its values and
    // steps are filled in, so keep this list below them.
    c.slips = {
        IdealInsteadOfPractical(c), std::move(reverseCurrentForgotten), CurrentInAmperes(ID, IR),
        VoltagesSwapped(VD, VR),    std::move(reverseAsForward),        PracticalInsteadOfIdeal(c),
        IdealInsteadOfComplete(c),  CurrentInMicroamperes(ID, IR),      SignTurned(c),
    };
    // A reverse-biased diode never conducts, so no set asks it to.
    c.draw = SeriesDiodeDraw("IRev");
    c.materialLabel = kNarrowPictureMaterialLabel;
    // c is handed over here, so every field has to be set before this line.
    return Defined(std::move(c));
}

}  // namespace

const CircuitDefinition& ReverseDiodeCircuit() {
    // The first call builds the definition, and Make then calls SeriesDiodeCircuit for one of its
    // slips. Circuit 5 in turn takes its picture and label from here. These calls must stay
    // one-way, because a circle would re-enter a static that is still being initialized.
    static const CircuitDefinition circuit = Make();
    return circuit;
}

}  // namespace circuits
