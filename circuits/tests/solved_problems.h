#pragma once
// Problems for the tests of what follows a solver run: named rows of given values, and exercises
// drawn by the generator as the program draws them, each solved as "Answer" solves it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/exercise.h"
#include "circuits/random_draw.h"
#include "circuits/solved_problem.h"
#include "circuits/solver.h"
#include "circuits/tests/fake_window.h"
#include "circuits/tests/record_fields.h"

using circuits::SolvedProblem;

inline SolvedProblem Solved(int circuit, int model, const char* diode, const FieldValues& given) {
    SolvedProblem problem{circuit, model, diode, {}, std::nullopt};
    for (const auto& [field, value] : given) {
        problem.values.*field = value;
    }
    circuits::CalcCircuit(circuit, model, problem.diode, problem.values);
    return problem;
}

// `count` exercises of one circuit under one model, from a fixed seed, solved.
inline std::vector<SolvedProblem> GeneratedExercises(int circuit, int model, int count,
                                                     std::uint64_t seed) {
    circuits::ExerciseCircuits only{};
    only[circuit] = true;
    circuits::RandomDraw draw(seed);
    std::vector<SolvedProblem> exercises;
    for (int i = 0; i < count; ++i) {
        SolvedProblem e{0, model, "Si", {}, std::nullopt};
        FakeWindow window;
        circuits::GenerateExercise(only, model, e.circuit, e.diode, e.values, window,
                                   std::ref(draw));
        circuits::CalcCircuit(e.circuit, model, e.diode, e.values);
        exercises.push_back(std::move(e));
    }
    return exercises;
}

struct CircuitModel {
    const char* name;
    int circuit;
    int model;
};

// Every circuit under every model that changes it.
inline const CircuitModel kEveryCircuitAndModel[] = {
    {"Circuit1Ideal", 1, 1}, {"Circuit1Practical", 1, 2}, {"Circuit1Complete", 1, 3},
    {"Circuit2Ideal", 2, 1}, {"Circuit2Practical", 2, 2}, {"Circuit2Complete", 2, 3},
    {"Circuit3Ideal", 3, 1}, {"Circuit3Practical", 3, 2}, {"Circuit3Complete", 3, 3},
    {"Circuit4", 4, 2},      {"Circuit5", 5, 2},
};
