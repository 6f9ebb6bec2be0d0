#pragma once

#include "analyserreadings.h"
#include "common/calendardate.h"
#include "common/numbers.h"
#include "common/outcome.h"
#include "common/printeddocuments.h"

#include <optional>
#include <string>
#include <vector>

namespace marivo {

// The sheet of the plan a window's Calculate computed from `texts` (and the accurate plan's
// temperatures `gerg`): its schedule, readings, messages and warnings as that Calculate gave
// them; fails where it failed.
CalcOutcome<FillSheet> FillSheetOf(const FillPlanTexts& texts,
                                   const std::optional<GergTemperatureTexts>& gerg,
                                   const CalcOutcome<ChosenFillPlan>& plan, Twin twin,
                                   DecimalSeparator sep, const CalendarDate& date,
                                   const std::string& version);

// The sheet of the plan of `texts` (classic, or GERG-2008 where `gerg` is given), computed by
// CalculateChosenFillPlan; fails as that does.
CalcOutcome<FillSheet> CalculateFillSheet(const FillPlanTexts& texts,
                                          const std::optional<GergTemperatureTexts>& gerg,
                                          Twin twin, DecimalSeparator sep, const CalendarDate& date,
                                          const std::string& version);

} // namespace marivo
