#pragma once
// The page of the solution window as rich text, rendered from the core's plain data: for an
// exercise the typed value, the correct value, the mark and any typical slip of each answer; then
// the given values, the steps of the method and its notes; last the score of the run. Symbols get
// real subscripts; everything stays text, so a screen reader reads it.

#include <QString>
#include <optional>

#include "circuits/score.h"
#include "circuits/solved_problem.h"

// Without a problem the page says when a solution appears, and shows the score alone: it never
// shows a result that has not been answered or calculated.
QString SolutionPageHtml(const std::optional<circuits::SolvedProblem>& problem,
                         const circuits::RunScore& score);
