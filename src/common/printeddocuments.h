#pragma once

#include <string>
#include <vector>

// What is printed, as texts in the window's language: the calculators fill them in, the
// printing lays them out (src/print), so that neither knows the other.
namespace marivo {

// The texts of a cylinder label, in the window's language.
struct MixLabel {
    std::string name;     // large
    std::string o2;       // "O2 32,0 %"
    std::string he;       // "He 0,0 %"
    std::string mod;      // "MOD 33,6 m bei pO2 1,4 bar"
    std::string minDepth; // empty for a mix breathable at the surface
    std::string density;
    std::string fill;                  // "Fülldruck 200 bar", or the caption alone to write in
    bool fillToWriteIn = false;        // the caption alone: a line follows it to write on
    std::string date;                  // "Datum 16.12.2026"
    std::vector<std::string> writeIns; // captions with a line to write on
};

// The texts of a printed fill sheet, in the window's language: what the blender works from at
// the panel and keeps as the record of the fill.
struct FillSheet {
    std::string title;
    std::string subtitle; // the target mix and the fill pressure
    struct Line {
        std::string caption;
        std::string value;
    };
    std::vector<Line> inputs;
    std::string model;
    // The schedule: one row per step, with a box to tick.
    std::string stepHeading;
    std::string fillToHeading;
    std::string addsHeading;
    std::string litresHeading;
    std::string readingHeading;
    // Where the gauge starts, when that is not the residual pressure as entered (the accurate
    // plan's residual at the filling temperature); empty otherwise.
    std::string start;
    struct Step {
        std::string gas;    // "O2", "He", "Luft" / "Nitrox 32"
        std::string fillTo; // "49,7 bar", printed large
        std::string adds;   // "48,7 bar"
        std::string litres; // "487 l"
        // What the analysers read after the step, a line a gas ("15,6 % O2", "82,9 % He");
        // none where nothing is read.
        std::vector<std::string> readings;
        // What the step costs, under its free gas; empty where the sheet shows no cost.
        std::string cost = {};
    };
    std::vector<Step> steps; // empty where the plan gives no schedule
    // Lines after the schedule: the banks afterwards, the costs, the settled pressure (the
    // blending station's); empty otherwise.
    std::vector<Line> totals = {};
    // What the readings of the schedule mean (the accurate plan's note); empty otherwise.
    std::string note;
    std::vector<std::string> warnings; // the window's warning lines and message
    std::vector<std::string> writeIns; // analysed O2, analysed He, blender, signature
    std::string footer;                // date and version of Marivo
};

} // namespace marivo
