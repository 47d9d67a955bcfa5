#include "worked_solutions.h"

namespace quorvane {

circuits::SolutionWriter WorkedSolutions() {
    return {};
}

}  // namespace quorvane
