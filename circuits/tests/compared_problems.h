#pragma once
// Problems of circuits 1 to 3 for the model comparison: each model in force, given and typical
// complete-model values, and the odd cases the solver keeps (a source below VF, a negative VD).

#include <ostream>
#include <string>
#include <vector>

#include "circuits/compared_problem.h"

struct ComparedCase {
    const char* name;
    circuits::SolvedProblem problem;
};

inline std::ostream& operator<<(std::ostream& out, const ComparedCase& c) {
    return out << c.name;
}

inline circuits::SolvedProblem Problem(int circuit, int model, const char* diode, double VS,
                                       double R1, double R2 = 0, double RDyn = 0, double IRev = 0) {
    circuits::SolvedProblem problem;
    problem.circuit = circuit;
    problem.model = model;
    problem.diode = diode;
    problem.values.rVS = VS;
    problem.values.rR1 = R1;
    problem.values.rR2 = R2;
    problem.values.rRDyn = RDyn;
    problem.values.rIRev = IRev;
    return problem;
}

// Circuit 4 as a calculation leaves it: VS holds the minimum source voltage as typed.
inline circuits::SolvedProblem ZenerProblem(double VS1, double VS2, double VL, double IL,
                                            double IZ1) {
    circuits::SolvedProblem problem;
    problem.circuit = 4;
    problem.model = circuits::kModelPractical;
    problem.values.rVS = VS1;
    problem.values.rVS1 = VS1;
    problem.values.rVS2 = VS2;
    problem.values.rVL = VL;
    problem.values.rIL = IL;
    problem.values.rIZ1 = IZ1;
    return problem;
}

// The complete model's value the comparison must use: the given one under the complete model,
// otherwise the exercises' typical one (8.2 ohm, 1.5 µA).
inline double ExpectedCompleteValue(const circuits::SolvedProblem& p) {
    if (p.model == circuits::kModelComplete) {
        return p.circuit == 3 ? p.values.rIRev : p.values.rRDyn;
    }
    return p.circuit == 3 ? 1.5 : 8.2;
}

inline const std::vector<ComparedCase>& DiodeCases() {
    static const std::vector<ComparedCase> cases = {
        {"Circuit1PracticalTypicalRDyn", Problem(1, 2, "Si", 10, 1000)},
        {"Circuit1CompleteGivenRDyn", Problem(1, 3, "Ge", 5, 470, 0, 10)},
        {"Circuit1IdealSourceBelowVF", Problem(1, 1, "Si", 0.5, 100)},
        {"Circuit1CompleteLowResistance", Problem(1, 3, "Si", 20, 4.3, 0, 15)},
        {"Circuit2PracticalEqualResistors", Problem(2, 2, "Si", 10, 1000, 1000)},
        {"Circuit2CompleteLowResistances", Problem(2, 3, "Si", 7, 43, 75, 15)},
        {"Circuit2IdealNegativeDiodeCurrent", Problem(2, 1, "Ge", 5, 1000, 10)},
        {"Circuit3PracticalTypicalIRev", Problem(3, 2, "Si", 10, 1000)},
        {"Circuit3CompleteGivenIRev", Problem(3, 3, "Ge", 10, 1000, 0, 0, 1.5)},
        {"Circuit3CompleteNegativeVD", Problem(3, 3, "Si", 1, 1000000, 0, 0, 2)},
    };
    return cases;
}
