#pragma once

#include "common/mixentries.h"
#include "common/numbers.h"
#include "common/outcome.h"
#include "common/units.h"
#include "gascorrection.h"
#include "resultingmix.h"

#include <optional>
#include <string>

namespace marivo {

// The entry texts of a mix-correction window, as the user left them.
struct CorrectionTexts {
    std::string Edit1; // nitrox component, % O2
    std::string Edit2; // fill pressure, bar
    std::string Edit3; // measured, % O2
    std::string Edit4; // desired, % O2
    GasCorrectionMode mode = GasCorrectionMode::ModeNitrox;
    // Beyond the design: the helium share analysed in the filled cylinder, % He; empty where it
    // was not analysed.
    std::string HeGemessen_Edit = {};
};

inline constexpr const char* kMeasuredHeliumField = "HeGemessen_Edit";
inline constexpr const char* kResultingMixLine = "Gemisch_L";

// The texts a window of that twin starts with (kCorrectionFields). The helium is empty in both:
// an analysis is typed in, never assumed.
CorrectionTexts CorrectionDefaults(Twin twin, UnitSystem units = UnitSystem::Metric,
                                   DecimalSeparator sep = U',');

// The measured mix (the O2 and He shares as analysed) or the desired one (the mix the
// correction leaves, as Gemisch_L gives it) for the mix check. A helium share not analysed is
// none in a NITROX cylinder and left as the mix check has it in a TRIMIX one; where the
// correction gives no resulting helium, the desired mix takes the helium as the measured one.
MixEntries CorrectionMixEntries(const CorrectionTexts& texts, bool desired, DecimalSeparator sep,
                                UnitSystem units = UnitSystem::Metric);

// The mix after the correction, from the entries as Calculate reads them; none where Calculate
// fails.
std::optional<ResultingMix> CorrectionResultingMix(const CorrectionTexts& texts,
                                                   DecimalSeparator sep,
                                                   UnitSystem units = UnitSystem::Metric);

// The line Gemisch_L shows for that mix.
std::string ResultingMixText(const ResultingMix& mix, Twin twin, DecimalSeparator sep);

// The Calculate button: reads the four texts, computes, writes Edit5, Edit6 and Edit7. Then,
// as additions (left out with Additions::Off): `warnings`, those of GasCorrectionWarnings and
// MeasuredHeliumWarnings, which write nothing, and the line Gemisch_L after a result, from the
// helium text read after the four.
//
// In imperial units the fill pressure is typed in psi and converted in; the results stay in bar
// in `values` and are shown in whole psi, rounded toward safety: the pressure to bleed down to
// rounds down, the pressure to bleed off up.
CalcOutcome<GasCorrectionResult> CalculateCorrection(const CorrectionTexts& texts, Twin twin,
                                                     DecimalSeparator sep,
                                                     Additions additions = Additions::On,
                                                     UnitSystem units = UnitSystem::Metric);

// A pressure the correction gives, in bar, as Edit5 (the pressure to bleed off) or Edit6 (the
// pressure it leaves) shows it in `units`.
std::string CorrectionPressureText(Real bar, bool bleedOff, UnitSystem units, DecimalSeparator sep);

} // namespace marivo
