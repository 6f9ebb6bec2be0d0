#pragma once

#include "common/outcome.h"

#include <string_view>

// The blending station's own words in both languages: its result lines, its warnings, its
// errors and its fill sheet.
namespace marivo {

struct BlendWords {
    std::string_view source;     // "Quelle {n}"
    std::string_view air;        // "Luft"
    std::string_view compressor; // a bank after that is a compressor
    std::string_view total;      // "gesamt {cost}"
    std::string_view reading;    // "{o2} % O2, {he} % He"
    std::string_view ideal;      // a step's ideal reading: "{fill} {unit}, {gas} {gasUnit}"
    std::string_view none;       // "–"
    // The answer where the target cannot be reached as asked.
    std::string_view bleed;
    std::string_view sourceShort;
    std::string_view nearestMix;
    std::string_view oxygenBoost;
    // The line on real versus ideal gas: Z above 1 or below it.
    std::string_view idealAbove;
    std::string_view idealBelow;
    // Errors: an entry outside what a fill can have.
    std::string_view outside;     // "{field}: {value} {unit} liegt außerhalb von {low} bis ..."
    std::string_view notAbove;    // "{field}: {value} {unit} muss größer als 0 sein"
    std::string_view sharesOver;  // "{field}: O2 und He ergeben zusammen mehr als 100 %"
    std::string_view sourceField; // "Quelle {n}, {field}"
    std::string_view oxygenClean; // warnings
    std::string_view oxygenContent;
    std::string_view aboveTest;
    std::string_view aboveWorking;
    std::string_view aboveBank;
    std::string_view aboveMaximum;
    std::string_view bankEqualised;  // a bank asked for gas above its pressure, as listed
    std::string_view maximumReached; // a compressor short at its maximum
    std::string_view oxygenShort;
    // The result lines' captions, in the order of the lines after the steps.
    std::string_view step; // "Schritt {n}"
    std::string_view answer, costs, banks, settled, finalMix, mod, end, density, idealGas;
    // The fill sheet.
    std::string_view sheetTitle;
    std::string_view sheetSubtitle;
    std::string_view sheetCylinder;
    std::string_view sheetStart;
    std::string_view sheetTarget;
    std::string_view sheetTemperatures;
    std::string_view sheetOrder;
    std::string_view orderAutomatic;
    std::string_view orderListed;
    std::string_view sheetModel;
    std::string_view sheetStep;
    std::string_view sheetFillTo;
    std::string_view sheetBank;
    std::string_view sheetGas;
    std::string_view sheetReading;
    std::string_view sheetCostOf; // "Kosten {cost}"
    std::string_view sheetBanks;
    std::string_view sheetCosts;
    std::string_view sheetSettled;
    std::string_view analysedO2;
    std::string_view analysedHe;
    std::string_view blender;
    std::string_view signature;
    std::string_view footer;
};

const BlendWords& BlendWordsOf(Twin twin);

} // namespace marivo
