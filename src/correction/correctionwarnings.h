#pragma once

#include "common/outcome.h"
#include "common/units.h"
#include "common/warning.h"
#include "gascorrection.h"
#include "resultingmix.h"

#include <string>
#include <vector>

namespace marivo {

// The warnings beside a mix correction, in the order a window shows them: entries outside
// their range (in reading order), then at most one of the others: what keeps the correction
// from being carried out, or else a misnamed topping gas. Never throws.
//
// Kinds and what they carry (subject; numbers):
//   InputOutOfRange      "NitroxO2", "FillPressure", "MeasuredO2" or "DesiredO2"; value
//   ToppingGasWrongSide  the topping gas as the window names that gas (the nitrox component
//                        by its own share); measuredO2, desiredO2 (percent). The
//                        reduction shown is the magnitude of a negative one: following it
//                        moves the content away from the desired one.
//   BleedBeyondEmpty     the topping gas; reduction, fillPressure (bar), desiredO2 (percent):
//                        the resulting pressure is shown below 0 bar.
//   ToppingGasIsNitrox   "Luft"; nitroxO2 (percent): a desired content of exactly 21 names the
//                        nitrox component "Luft", yet it is computed with its own O2 share,
//                        which does not round to 21.
std::vector<Warning> GasCorrectionWarnings(const GasCorrectionInput& in,
                                           const GasCorrectionResult& r);

// Beside a result, the helium share analysed in the cylinder, an entry beyond the four above
// (none where it was not analysed or is no number):
//   InputOutOfRange        "MeasuredHe"; value: outside 0 to 100 %
//   MeasuredSharesOver100  -; measuredO2, measuredHe (percent): both within 0 to 100 %, together
//                          shown above 100 %
// Never throws.
std::vector<Warning> MeasuredHeliumWarnings(const GasCorrectionInput& in,
                                            const MeasuredHelium& helium);

// Beside the division by zero of a topping gas that has the measured content itself:
//   ToppingGasIsMeasured  the topping gas as named; measuredO2 (percent)
// Nothing for any other input. Never throws.
std::vector<Warning> GasCorrectionFailureWarnings(const GasCorrectionInput& in);

// The line a window of that twin shows for a mix-correction warning.
// Pressures, which the warnings carry in bar, are shown in `units`.
std::string CorrectionWarningText(const Warning& w, Twin twin, DecimalSeparator sep,
                                  UnitSystem units = UnitSystem::Metric);

} // namespace marivo
