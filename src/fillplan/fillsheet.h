#pragma once

#include "analyserreadings.h"
#include "common/calendardate.h"
#include "common/numbers.h"
#include "common/outcome.h"
#include "common/printeddocuments.h"
#include "fillplancalc.h"

#include <optional>
#include <string>
#include <vector>

namespace marivo {

// The sheet of the plan of `texts` (classic, or GERG-2008 where `gerg` is given), computed by
// the plan's own Calculate; fails as that does.
CalcOutcome<FillSheet> CalculateFillSheet(const FillPlanTexts& texts,
                                          const std::optional<GergTemperatureTexts>& gerg,
                                          Twin twin, DecimalSeparator sep, const CalendarDate& date,
                                          const std::string& version);

} // namespace marivo
