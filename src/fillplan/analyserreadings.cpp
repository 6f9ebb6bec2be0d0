#include "analyserreadings.h"

#include "common/warning.h"
#include "fillplantexts.h"

namespace marivo {

namespace {

using Outcome = AnalyserReadings::Outcome;

// What the cylinder holds after each step, in one unit for all gases: bar absolute of ideal gas
// for the classic plan, mol per litre for the accurate one.
struct Contents {
    Real oxygen; // of the residual and the oxygen step
    Real helium; // of the residual and the helium step
    Real afterO2;
    Real afterHelium;
    Real full;
    Real fullOxygen;
};

Contents Classic(const ChosenFillPlan& plan) {
    const FillPlanInput& in = plan.Input;
    const FillSchedule& r = plan.Schedule;
    const Real residual = in.ResidualPressure + 1;
    Contents c;
    c.oxygen = residual * in.ResidualO2 / 100 + r.O2Add;
    // The helium the plan puts in, as ideal gas: final helium less the residual's.
    const Real heliumStep =
        (in.FillPressure + 1) * in.TargetHe / 100 - residual * in.ResidualHe / 100;
    c.helium = residual * in.ResidualHe / 100 + heliumStep;
    c.afterO2 = residual + r.O2Add;
    c.afterHelium = c.afterO2 + heliumStep;
    c.full = c.afterHelium + r.NitroxAdd;
    c.fullOxygen = c.oxygen + r.NitroxAdd * in.NitroxO2 / 100;
    return c;
}

Contents Accurate(const ChosenFillPlan& plan, const GergFillPlanExtras& x) {
    const FillPlanInput& in = plan.Input;
    const Real residual = Real(x.ResidualAmount);
    const Real nitroxO2 = in.NitroxO2 / 100;
    Contents c;
    c.oxygen = residual * in.ResidualO2 / 100 + Real(x.O2Amount);
    c.helium = residual * in.ResidualHe / 100 + Real(x.HeliumAmount);
    c.afterO2 = residual + Real(x.O2Amount);
    c.afterHelium = c.afterO2 + Real(x.HeliumAmount);
    c.full = c.afterHelium + Real(x.NitroxAmount);
    c.fullOxygen = c.oxygen + Real(x.NitroxAmount) * nitroxO2;
    return c;
}

AnalyserReadings Readings(const ChosenFillPlan& plan) {
    const FillSchedule& r = plan.Schedule;
    AnalyserReadings a;
    if (ShownBelow(r.O2Add, 0) || ShownBelow(r.HeliumAdd, 0) || ShownBelow(r.NitroxAdd, 0)) {
        a.outcome = Outcome::StepNegative;
        return a;
    }
    const Contents c = plan.accurate ? Accurate(plan, plan.accurate->Extras) : Classic(plan);
    a.outcome = Outcome::NotComputable;
    if (!(c.afterO2 > 0) || !(c.afterHelium > 0) || !(c.full > 0))
        return a;
    a.afterO2Step = ShownAbove(r.O2Add, 0);
    a.afterO2 = c.oxygen * 100 / c.afterO2;
    a.afterHeliumStep = ShownAbove(r.HeliumAdd, 0);
    a.afterHeliumO2 = c.oxygen * 100 / c.afterHelium;
    a.afterHeliumHe = c.helium * 100 / c.afterHelium;
    a.finalO2 = c.fullOxygen * 100 / c.full;
    a.finalHe = c.helium * 100 / c.full;
    a.outcome = Outcome::Expected;
    return a;
}

} // namespace

AnalyserReadings AnalyserReadingsOf(const ChosenFillPlan& plan) {
    if (!plan.Schedule.Scheduled())
        return {};
    try {
        return Readings(plan);
    } catch (const CalcFailure&) {
        AnalyserReadings a;
        a.outcome = Outcome::NotComputable;
        return a;
    }
}

std::vector<std::string> AnalyserReadingLines(Real o2, std::optional<Real> he,
                                              DecimalSeparator sep) {
    std::vector<std::string> lines{FormatOneDecimal(o2, sep) + " % O2"};
    if (he && ShownAbove(*he, 0))
        lines.push_back(FormatOneDecimal(*he, sep) + " % He");
    return lines;
}

namespace {

std::string AnalyserReadingText(Real o2, std::optional<Real> he, DecimalSeparator sep) {
    std::string text;
    for (const std::string& line : AnalyserReadingLines(o2, he, sep))
        text += (text.empty() ? "" : ", ") + line;
    return text;
}

} // namespace

std::string AnalyserLineText(const AnalyserReadings& a, Twin twin, DecimalSeparator sep) {
    const AnalyserLineTexts& words = AnalyserLineTextsOf(twin);
    switch (a.outcome) {
    case Outcome::NoSchedule:
        return {};
    case Outcome::StepNegative:
        return std::string(words.stepNegative);
    case Outcome::NotComputable:
        return std::string(words.notComputable);
    case Outcome::Expected:
        break;
    }
    std::string line(words.caption);
    const char* separator = " ";
    const auto part = [&](std::string_view when, const std::string& reading) {
        line += separator + std::string(when) + " " + reading;
        separator = "; ";
    };
    if (a.afterO2Step)
        part(words.afterO2, AnalyserReadingText(a.afterO2, std::nullopt, sep));
    if (a.afterHeliumStep)
        part(words.afterHelium, AnalyserReadingText(a.afterHeliumO2, a.afterHeliumHe, sep));
    part(words.full, AnalyserReadingText(a.finalO2, a.finalHe, sep));
    return line;
}

} // namespace marivo
