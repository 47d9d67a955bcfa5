#pragma once
// The paper a sheet is printed on unless the teacher chooses: Letter where the regional settings
// measure in inches the American way, A4 everywhere else (Britain's inches come on A4 paper).

#include "circuits/worksheet.h"

namespace quorvane {

circuits::PaperSize RegionalPaper();

}  // namespace quorvane
