#pragma once

#include "bestmix.h"
#include "common/numbers.h"
#include "common/outcome.h"

#include <string>
#include <vector>

namespace marivo {

// The entry texts of a gas-choice window, as the user left them.
struct BestMixTexts {
    std::string T_max_edit;    // maximum depth, m
    std::string GZ_Edit;       // bottom time, min
    std::string pO2max_CB;     // bar
    std::string maxN2Tiefe_CB; // m
    std::string Cns_maxCB;     // %
    std::string pO2min_CB;     // bar
    std::string T_min_CB;      // minimum depth, m
    std::string p_baro_CB;     // air pressure, bar
    bool HeliAIrChB = false;
};

// The texts a window of that twin starts with (written with a decimal comma in both).
BestMixTexts BestMixDefaults(Twin twin);

// What each editable combo box offers; the box's text is read whatever it holds.
struct BestMixComboItems {
    std::vector<std::string> pO2max_CB;
    std::vector<std::string> maxN2Tiefe_CB;
    std::vector<std::string> Cns_maxCB;
    std::vector<std::string> pO2min_CB;
    std::vector<std::string> T_min_CB;
    std::vector<std::string> p_baro_CB;
};

BestMixComboItems BestMixItems(Twin twin);

// The Calculate button: reads the eight texts, clears the report, computes, then writes the
// result fields, Label16 and the report. A failure in the computation leaves the report
// cleared and everything else as it was. `warnings` are those of BestMixWarnings (left out
// with Additions::Off); they write nothing.
CalcOutcome<BestMixResult> CalculateBestMix(const BestMixTexts& texts, Twin twin,
                                            DecimalSeparator sep,
                                            Additions additions = Additions::On);

} // namespace marivo
