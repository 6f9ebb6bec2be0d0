#pragma once

#include "common/mixentries.h"
#include "common/numbers.h"
#include "common/outcome.h"
#include "gascorrection.h"

#include <string>

namespace marivo {

// The entry texts of a mix-correction window, as the user left them.
struct CorrectionTexts {
    std::string Edit1; // nitrox component, % O2
    std::string Edit2; // fill pressure, bar
    std::string Edit3; // measured, % O2
    std::string Edit4; // desired, % O2
    GasCorrectionMode mode = GasCorrectionMode::ModeNitrox;
};

// The texts a window of that twin starts with.
CorrectionTexts CorrectionDefaults(Twin twin);

// The measured or the desired mix for the mix check. A nitrox holds no helium; the helium of a
// trimix is not among the entries, so the mix check keeps its own.
MixEntries CorrectionMixEntries(const CorrectionTexts& texts, bool desired);

// The Calculate button: reads the four texts, computes, writes Edit5, Edit6 and Edit7.
// `warnings` are those of GasCorrectionWarnings (left out with Additions::Off); they write
// nothing.
CalcOutcome<GasCorrectionResult> CalculateCorrection(const CorrectionTexts& texts, Twin twin,
                                                     DecimalSeparator sep,
                                                     Additions additions = Additions::On);

} // namespace marivo
