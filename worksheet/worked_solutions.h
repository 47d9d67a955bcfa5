#pragma once
// Where a worksheet's worked solutions come from: the program's solution builder, the one that
// explains a calculation in the main window. An empty writer means this build has none.

#include "worksheet.h"

namespace quorvane {

circuits::SolutionWriter WorkedSolutions();

}  // namespace quorvane
