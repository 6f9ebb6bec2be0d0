#pragma once

#include "common/outcome.h"

#include <vector>

namespace marivo {

// Every fixed text of a fill-plan window in one twin. The composition messages are German in
// both twins.
struct FillPlanWindowTexts {
    // Set by every activation.
    const char* label1;  // title
    const char* Label2;  // subtitle
    const char* Label3;  // target row
    const char* Label7;  // fill pressure
    const char* Label9;  // nitrox component
    const char* Label10; // volume
    const char* Label11; // volume unit
    const char* Label12; // residual row
    const char* Label16; // residual pressure
    const char* Label20; // oxygen row
    const char* Label22; // helium row
    const char* Label21; // nitrox row, before Edit11
    const char* Label24; // nitrox row, after Edit11
    const char* Label31; // schedule title
    const char* Label32; // pressures and volumes title
    const char* Button1;
    const char* Button2;
    const char* RadioButton1;
    const char* RadioButton2;
    const char* CheckBox1;

    // Written by the handlers.
    const char* HeliairHint; // Label34
    const char* O2LitresPrefix;
    const char* AirLitresPrefix;
    const char* NitroxLitresPrefix;
    const char* HeliumLitresPrefix;
    const char* LitresSuffix;
    const char* TargetMessage; // Label33
    const char* ResidualMessage;
};

inline constexpr const char* kFillPlanCaption = "BLENDA";
inline constexpr const char* kFillPlanBar = "bar";

// Edit11's text before the first Calculate; every other result field starts empty.
inline constexpr const char* kFillPlanEdit11Initial = "20,8";

const FillPlanWindowTexts& FillPlanTextsOf(Twin twin);

// The warning lines of a fill-plan window in one twin. "{name}" stands for a number or a name
// that the line fills in.
struct FillPlanWarningTexts {
    // Gases as the lines name them.
    const char* O2;
    const char* N2;
    const char* He;
    const char* Nitrox;
    const char* Air;
    // The entries, as their captions name them.
    const char* TargetO2;
    const char* TargetN2;
    const char* TargetHe;
    const char* NitroxO2;
    const char* ResidualO2;
    const char* ResidualN2;
    const char* ResidualHe;
    const char* FillPressure;
    const char* ResidualPressure;
    const char* CylinderVolume;
    // InputOutOfRange, by the kind of entry: {field}, {value}.
    const char* shareOutOfRange;
    const char* negativePressure;
    const char* volumeNotPositive;
    const char* heliairNotAir; // {gas}, {share}
    const char* negativeStep;  // {gas}, {rise}
    const char* bleedDown;     // {bleedTo}
    const char* cannotBlend;
    const char* heliairReplaced;     // {gas}, {typed}, {share}
    const char* Residual;            // the residual gas, as a reading names it
    const char* readingOutsideModel; // {gas}, {reading}, {high}
    // The accurate plan's line under the schedule: {fill}, {settled} (°C), {rest}, {start},
    // {pressure} (bar).
    const char* accurateNote;
};

const FillPlanWarningTexts& FillPlanWarningTextsOf(Twin twin);

// Marivo's own error texts of a fill-plan window, for entries beyond the limits of its models,
// in one twin; the entries are named as in FillPlanWarningTexts. Limits are given in the terms
// the user types, rounded inward so that the figure shown works.
struct FillPlanErrorTexts {
    const char* FillTemperature; // captions of the accurate plan's two fields
    const char* SettledTemperature;
    const char* temperature;   // {field}, {value}
    const char* pressureAbove; // {field}, {value}, {high}: bar gauge
    const char* pressureBelow; // {field}, {value}, {low}
    const char* share;         // {field}, {value}
    const char* noState;
    const char* heliumModel;     // {rise}, {max}
    const char* heliumModelFill; // {fill}: the largest fill pressure, after heliumModel
};

const FillPlanErrorTexts& FillPlanErrorTextsOf(Twin twin);

// What an activation writes, in order: every text above that activation sets, the unit
// labels included. Nothing else changes.
std::vector<ControlWrite> FillPlanActivationWrites(Twin twin);

} // namespace marivo
