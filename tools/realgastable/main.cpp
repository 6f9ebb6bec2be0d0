// Prints the tables of docs/real-gas.md in Markdown: the classic plan without and with the
// helium correction against the GERG-2008 plan, and the warm fill readings.

#include "common/numbers.h"
#include "fillplan/fillplan.h"
#include "fillplan/gergfillplan.h"

#include <cstdio>
#include <string>

namespace {

using namespace marivo;

// Gas shares in percent. ClassicInput copies all three without checking their sum, so a new row
// must add up to 100 itself, as 21 + 44 + 35 does.
struct Mix {
    const char* name;
    Extended o2, n2, he;
};

constexpr Mix kMixes[] = {
    {"air", 21, 79, 0},    {"EAN32", 32, 68, 0},  {"21/35", 21, 44, 35},
    {"18/45", 18, 37, 45}, {"10/70", 10, 20, 70},
};

// The window's defaults besides the mix: nitrox component air (20.8 %), 10 litres.
struct Residual {
    const char* name;
    bool sameMix; // else air 21/79
    Extended pressure;
};

// WarmTable takes entry 0 as its empty cylinder, so that entry has to stay first.
constexpr Residual kResiduals[] = {{"empty (0 bar of air)", false, 0},
                                   {"50 bar of the same mix", true, 50}};

// The separator is passed explicitly, so the Markdown shows a point whatever the regional settings
// are.
std::string Shown(Real x) {
    return FormatOneDecimal(x, U'.');
}

std::string Readings(Real o2, Real he, Real last) {
    return Shown(o2) + " / " + Shown(he) + " / " + Shown(last);
}

// Target and residual are both set here, so two calls that differ only in `correction` give plans
// whose differences come from that flag alone.
FillPlanInput ClassicInput(const Mix& m, Extended fill, const Residual& r, bool correction) {
    FillPlanInput in;
    in.TargetO2 = m.o2;
    in.TargetN2 = m.n2;
    in.TargetHe = m.he;
    in.NitroxO2 = 20.8_x;
    // With sameMix false the rest is air, 21/79/0, even at 0 bar, so the composition fields are
    // filled in for an empty cylinder too.
    in.ResidualO2 = r.sameMix ? m.o2 : 21;
    in.ResidualN2 = r.sameMix ? m.n2 : 79;
    in.ResidualHe = r.sameMix ? m.he : 0;
    in.FillPressure = fill;
    in.ResidualPressure = r.pressure;
    in.CylinderVolume = 10;
    in.HeliumRealGas = correction;
    return in;
}

// Both temperatures are in °C and of the same type, so swapping them would still compile: filling
// comes first, settled second.
GergFillPlanInput GergInput(const FillPlanInput& s, Extended fillC, Extended settledC) {
    return {s, fillC, settledC};
}

// Prints 2 residuals x 5 mixes x 2 fill pressures = 20 rows. Header, separator and row format must
// keep the same eight columns; the two litre columns hold three numbers each.
void ComparisonTable() {
    std::puts("| mix | fill | residual | ideal | helium correction | GERG-2008 |"
              " litres O2 / He / nitrox, ideal | litres, GERG-2008 |");
    std::puts("|---|---|---|---|---|---|---|---|");
    for (const Residual& r : kResiduals) {
        for (const Mix& m : kMixes) {
            for (Extended fill : {200.0_x, 300.0_x}) {
                const FillPlanInput base = ClassicInput(m, fill, r, false);
                const FillPlanResult ideal = ComputeFillPlan(base);
                const FillPlanResult corrected = ComputeFillPlan(ClassicInput(m, fill, r, true));
                // Filling and settling at the same 20 °C keeps warming out of the comparison. The
                // GERG plan starts from the uncorrected input, as the ideal one does.
                const FillSchedule g = ComputeGergFillPlan(GergInput(base, 20, 20)).Schedule;
                std::printf(
                    "| %s | %.0f | %s | %s | %s | %s | %s / %s / %s | %s / %s / %s |\n", m.name,
                    static_cast<double>(fill), r.name,
                    Readings(ideal.O2FillTo, ideal.HeliumFillTo, ideal.NitroxFillTo).c_str(),
                    Readings(corrected.O2FillTo, corrected.HeliumFillTo, corrected.NitroxFillTo)
                        .c_str(),
                    Readings(g.O2FillTo, g.HeliumFillTo, g.NitroxFillTo).c_str(),
                    FormatFixed(ideal.O2Litres, 5, 0, U'.').c_str(),
                    FormatFixed(ideal.HeliumLitres, 5, 0, U'.').c_str(),
                    FormatFixed(ideal.NitroxLitres, 5, 0, U'.').c_str(),
                    FormatFixed(g.O2Litres, 5, 0, U'.').c_str(),
                    FormatFixed(g.HeliumLitres, 5, 0, U'.').c_str(),
                    FormatFixed(g.NitroxLitres, 5, 0, U'.').c_str());
            }
        }
    }
}

// Only the filling temperature varies along a row; the gas settles at 20 °C throughout. The 20 °C
// column therefore has the same inputs as the last GERG-2008 reading in ComparisonTable's rows for
// the empty cylinder.
void WarmTable() {
    constexpr Extended kFillTemperatures[] = {10, 20, 30, 40, 50};
    std::printf("| mix | fill |");
    for (Extended t : kFillTemperatures)
        std::printf(" %.0f °C |", static_cast<double>(t));
    std::puts("");
    std::printf("|---|---|");
    // One separator cell per temperature, so the table stays well formed when the list above
    // changes.
    for (std::size_t i = 0; i < std::size(kFillTemperatures); ++i)
        std::printf("---|");
    std::puts("");
    for (const Mix& m : kMixes) {
        for (Extended fill : {200.0_x, 300.0_x}) {
            std::printf("| %s | %.0f |", m.name, static_cast<double>(fill));
            const FillPlanInput base = ClassicInput(m, fill, kResiduals[0], false);
            for (Extended t : kFillTemperatures)
                std::printf(" %s |",
                            Shown(ComputeGergFillPlan(GergInput(base, t, 20)).Schedule.NitroxFillTo)
                                .c_str());
            std::puts("");
        }
    }
}

} // namespace

int main() {
    // The closing newline and the one puts adds leave the blank line that sets the table apart
    // from the paragraph.
    std::puts("Fill-to readings in bar gauge, oxygen / helium / last step, and free litres, for a "
              "10-litre cylinder, nitrox component air (20.8 % O2), 20 °C while filling and "
              "settled:\n");
    ComparisonTable();
    std::puts("\nWhere the top-up stops (bar gauge) when the gas is that warm while filling and "
              "settles at 20 °C, from empty (0 bar of air):\n");
    WarmTable();
    return 0;
}
