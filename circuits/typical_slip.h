#pragma once
// A slip students typically make in one circuit, as plain data of the circuit's definition: what it
// is called and says, which results it moves, and how a student with it works them out, as steps
// run on the solver's results. The diagnosis (slips.h) is the same for every circuit.

#include <string_view>
#include <vector>

#include "circuits/terms.h"

namespace circuits {

// A model under which a slip happens, and the model the student then works under.
struct ModelTaken {
    int model = 0;  // the exercise's
    int taken = 0;  // the student's
};

struct Slip {
    std::string_view name;                     // for tests and logs: "IdealInsteadOfPractical"
    std::string_view sentence;                 // one sentence, symbols in braces ("{VF}")
    std::vector<std::string_view> quantities;  // the results it affects: "VD", "IT1"
    // A slip of the unit typed: it moves the digits, so a value it leaves at 0.000 tells nothing.
    bool inUnit = false;
    // The models under which it happens, each with the model the student works under; empty:
    // under every model, worked under that model.
    std::vector<ModelTaken> models;
    // The forward voltage of the other material is taken.
    bool otherMaterial = false;
    // The student's working, run on a copy of the solver's results, under the model taken; the
    // complete model's own where it differs (else empty).
    std::vector<Step> steps;
    std::vector<Step> completeModelSteps;
};

}  // namespace circuits
