#pragma once
// Where a worksheet's worked solutions come from: the program's own solution builder, written out
// as plain lines.

#include "circuits/worksheet.h"

namespace quorvane {

circuits::SolutionWriter WorkedSolutions();

}  // namespace quorvane
