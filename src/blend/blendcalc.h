#pragma once

#include "blendstation.h"
#include "common/numbers.h"
#include "common/outcome.h"
#include "common/printeddocuments.h"
#include "common/units.h"

#include <array>
#include <string>
#include <vector>

// The blending station's window: the cylinder's entries (a field table, common/fields.h), up
// to six source rows of the same entries each, the order and the tolerance. Marivo's own
// calculator: every default and list item is a number in the user's separator and units.
namespace marivo {

// One source row as the user left it. An empty row (every text empty) is no source.
struct BlendSourceTexts {
    std::string O2;       // %
    std::string He;       // %; empty counts as 0
    std::string Pressure; // bar (psi); empty: a compressor
    std::string Maximum;  // a compressor's maximum, bar (psi); empty: none
    std::string Volume;   // bank water volume, l (cu ft of water... see kBlendSourceFields)
    std::string Minimum;  // the pressure a booster leaves in the bank; empty counts as 0
    std::string Price;    // per 1000 l of free gas (per 100 cu ft in imperial units); empty: 0
    bool Boost = false;
};

inline constexpr std::size_t kBlendSourceRows = 6;

// The entries of a blending-station window.
struct BlendTexts {
    std::string Volume_Edit;          // cylinder water volume, l; imperial: rated cu ft
    std::string WorkingPressure_Edit; // imperial only: the rating's working pressure, psi;
                                      // metric: the working pressure, optional (a warning)
    std::string TestPressure_Edit;    // optional: the cylinder's test pressure (a warning)
    std::string StartPressure_Edit;
    std::string StartO2_Edit;
    std::string StartHe_Edit;
    std::string TargetO2_Edit;
    std::string TargetHe_Edit;
    std::string TargetPressure_Edit; // at the settled temperature
    std::string FillTemperature_Edit;
    std::string SettledTemperature_Edit;
    std::string ToleranceO2_Edit;
    std::string ToleranceHe_Edit;
    blend::Order order = blend::Order::Automatic; // Order_CB: "automatisch"/"automatic",
                                                  // "wie aufgeführt"/"as listed"
    std::array<BlendSourceTexts, kBlendSourceRows> sources;
};

// The control of a source row's entry: "Quelle1_O2", "Quelle1_He", "Quelle1_Druck",
// "Quelle1_Max", "Quelle1_Volumen", "Quelle1_Min", "Quelle1_Preis", "Quelle1_Booster" (row
// counted from 1); a failure of the row's entry names it.
std::string SourceControl(std::size_t row, std::string_view entry);

// What a window opens with: the cylinder and a shop's usual banks (an oxygen bank, a helium
// quad, a compressor for air).
BlendTexts BlendDefaults(Twin twin, DecimalSeparator sep, UnitSystem units = UnitSystem::Metric);

// What one Calculate computed: the request as read (metric) and the engine's plan.
struct BlendValues {
    blend::Request request;
    blend::Plan plan;
    // The window's row (from 0) of each of request.sources: empty rows are no source.
    std::vector<std::size_t> rows;
    double workingPressure = 0; // bar, 0 for none
    double testPressure = 0;    // bar, 0 for none
};

// The result controls, written in this order: per step row i (1..6) "Schritt{i}_Quelle",
// "Schritt{i}_FuellenBis", "Schritt{i}_Freigas", "Schritt{i}_BankDanach",
// "Schritt{i}_Analyse", "Schritt{i}_Kosten", "Schritt{i}_Ideal" (rows without a step emptied);
// then "Antwort_L" (the shortfall's answer; empty when the plan reaches the target),
// "Kosten_L" (per source and total), "Banken_L" (the banks afterwards), "Enddruck_L",
// "Endmix_L", "MOD_L", "END_L", "Dichte_L" (MOD at 1,4 bar, its END and density, as the mix
// check gives them), "Ideal_L" (the one line on real versus ideal gas).
std::vector<std::string> BlendResultControls();

// The captions of the result lines after the steps ("Antwort_L" to "Ideal_L"), in the window's
// language and the user's separator.
std::vector<std::string> BlendResultCaptions(Twin twin, DecimalSeparator sep);

// The result controls' texts for a plan, in the order of BlendResultControls(): what
// CalculateBlend writes once it has planned.
std::vector<ControlWrite> BlendResultWrites(const BlendValues& v, Twin twin, DecimalSeparator sep,
                                            UnitSystem units = UnitSystem::Metric);

// Reads the texts (a text that is no number names its control), plans, writes the results in
// the user's units and the window's language. Warnings come through CalcOutcome::Add.
CalcOutcome<BlendValues> CalculateBlend(const BlendTexts& texts, Twin twin, DecimalSeparator sep,
                                        UnitSystem units = UnitSystem::Metric);

// The warnings of a plan (oxygen clean, above test or working pressure, a source asked above
// its pressure without a booster, more oxygen than the oxygen bank gives) and their texts.
std::vector<Warning> BlendWarnings(const BlendValues& v);
std::string BlendWarningText(const Warning& w, Twin twin, DecimalSeparator sep,
                             UnitSystem units = UnitSystem::Metric);

// The source's name as a blender says it: "O2", "He", "Luft"/"Air", "EAN32", "Tx 21/35",
// "Heliox 50/50".
std::string SourceName(const blend::Source& s, Twin twin, DecimalSeparator sep);

// The printed fill sheet of the station's plan.
FillSheet BlendFillSheet(const BlendValues& v, const std::vector<std::string>& warningLines,
                         Twin twin, DecimalSeparator sep, UnitSystem units,
                         const std::string& date);

} // namespace marivo
