#pragma once

#include "common/warning.h"
#include "fillplanwarnings.h"
#include "gergfillplan.h"

#include <vector>

namespace marivo {

// The same warnings as beside the classic plan (FillPlanWarnings), judged on the accurate
// plan of `in`, whose entries hold the completed target in the Heliair mode. The
// bleed-down pressure is found by bisection on the accurate plan itself, as its rises are not
// linear in the residual pressure. A reading at the filling temperature outside the engine's
// 0..400 bar absolute gets ReadingOutsideModel (reading, high: bar gauge). Never throws.
std::vector<Warning> GergFillPlanWarnings(const GergFillPlanInput& in, const GergFillPlanResult& r);

} // namespace marivo
