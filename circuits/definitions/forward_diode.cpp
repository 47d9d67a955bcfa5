/*
 * Words the assumption that a forward-biased diode conducts and then tests it against the solved
 * current. ConductionCheck either confirms the assumption or works out a second set of steps with
 * the diode off, leaving the solved values as they are. A circuit builds those steps with
 * CurrentWhenOff as the first of them, and VoltageStep finds the one that gives the diode voltage.
 */
#include "circuits/definitions/forward_diode.h"

#include <string>

#include "circuits/arithmetic.h"

namespace circuits::forward {

Tokens Assumption(const SolutionFacts&) {
    return Words("Assumption: the diode conducts (it is forward-biased). The last step checks it.");
}

Step CurrentWhenOff(const Quantity& ID) {
    return ID.Is(Term::Number(0))
        .Titled("diode current with the diode off")
        .FixedBecause(
            [](int) -> std::string_view { return "a diode that is off conducts no current"; });
}

namespace {

// The span must not be empty: without a step named VD the last one is taken.
const Step& VoltageStep(std::span<const Step> steps) {
    for (const Step& step : steps) {
        if (step.name == "VD") {
            return step;
        }
    }
    return steps.back();
}

}  // namespace

std::optional<SolutionNote> ConductionCheck(const SolutionFacts& facts,
                                            std::span<const Step> offSteps,
                                            const Tokens& offAlthoughConducting) {
    SolutionNote note;
    const double ID = facts.Values().rID;
    // A caller's non-empty text overrules a current that is not negative, which is how circuit 2
    // reports a diode that its two passes wrongly show as conducting.
    if (!Less(ID, 0) && offAlthoughConducting.empty()) {
        note.kind = NoteKind::DiodeConducts;
        note.text =
            ID == 0
                ? Words(
                      "{ID} = 0: the diode is just at the edge of conduction, where on "
                      "and off give the same values.")
                : Joined({facts.ResultIs("ID"), Words(" > 0: the diode conducts, as assumed.")});
        return note;
    }
    note.kind = NoteKind::DiodeIsOff;
    if (Less(ID, 0)) {
        note.text = Joined({
            Words("{ID} < 0 contradicts the assumption: the diode is off. The model's formula "
                  "gives {ID} = "),
            {facts.Result("ID")},
            Words(", which the result boxes keep; with the diode off, as it really is:"),
        });
    } else {
        note.text = offAlthoughConducting;
    }
    note.steps = facts.Worked(offSteps);
    const Step& VD = VoltageStep(offSteps);
    double seen = 0;
    for (const SolutionStep& step : note.steps) {
        if (step.quantity == "VD") {
            seen = step.value;
        }
    }
    // The VD step must be set to a single named term, whose name goes into the sentence. In
    // circuit 2 that is VTh, so the summary opens with VD = VTh and the worked value.
    const std::string source(VD.term.name());
    note.summary = Joined({Words("{VD} = {" + source + "} = "),
                           {facts.Written(source, seen)},
                           Words(" stays below {VF} = "),
                           {facts.Written("VF", facts.ForwardVoltage())},
                           Words(": the diode is indeed off.")});
    return note;
}

}  // namespace circuits::forward
