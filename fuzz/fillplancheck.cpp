#include "calccheck.h"
#include "fuzzcheck.h"

#include "fillplan/chosenfillplan.h"
#include "fillplan/fillplancalc.h"
#include "fillplan/fillplantexts.h"
#include "fillplan/fillplanwarnings.h"

namespace marivo::fuzz {

namespace {

bool SameValuesOf(const FillPlanCalculation& a, const FillPlanCalculation& b) {
    const FillPlanResult &p = a.Plan, &q = b.Plan;
    const bool plan =
        p.TargetOk == q.TargetOk && p.ResidualOk == q.ResidualOk && SameBits(p.O2Add, q.O2Add) &&
        SameBits(p.HeliumAdd, q.HeliumAdd) && SameBits(p.NitroxAdd, q.NitroxAdd) &&
        SameBits(p.O2FillTo, q.O2FillTo) && SameBits(p.HeliumFillTo, q.HeliumFillTo) &&
        SameBits(p.NitroxFillTo, q.NitroxFillTo) && SameBits(p.O2Litres, q.O2Litres) &&
        SameBits(p.HeliumLitres, q.HeliumLitres) && SameBits(p.NitroxLitres, q.NitroxLitres) &&
        p.NitroxIsAir == q.NitroxIsAir && SameBits(p.NitroxO2, q.NitroxO2);
    if (!plan || a.Heliair.has_value() != b.Heliair.has_value())
        return false;
    return !a.Heliair || (SameBits(a.Heliair->TargetO2, b.Heliair->TargetO2) &&
                          SameBits(a.Heliair->TargetN2, b.Heliair->TargetN2) &&
                          SameBits(a.Heliair->TargetHe, b.Heliair->TargetHe) &&
                          a.Heliair->Source == b.Heliair->Source);
}

} // namespace

std::string CheckFillPlan(std::string_view input) {
    const CalcInput in = SplitCalcInput(input);
    FillPlanTexts t = FillPlanDefaults(in.twin);
    Assign(in.lines, {&t.Edit1, &t.Edit2, &t.Edit3, &t.Edit10, &t.Edit4, &t.Edit5, &t.Edit6,
                      &t.ComboBox1, &t.ComboBox4, &t.ComboBox3});
    t.mode = in.switch1 ? FillMode::Heliair : FillMode::NitroxTrimix;
    t.CheckBox1 = in.switch2;
    // As the windows and the page run it, with the accurate plan's note line emptied.
    const CalcOutcome<FillPlanCalculation> out = [&] {
        auto chosen = CalculateChosenFillPlan(t, std::nullopt, in.twin, in.sep);
        CalcOutcome<FillPlanCalculation> o;
        o.shown = std::move(chosen.shown);
        o.failure = std::move(chosen.failure);
        o.warnings = std::move(chosen.warnings);
        if (chosen.values)
            o.values = std::move(chosen.values->classic);
        return o;
    }();
    const FillPlanWindowTexts& words = FillPlanWindowTextsOf(in.twin);

    const auto problem = [&]() -> std::string {
        std::set<std::string_view> controls = {"Label33", "Label34", "Label28", "Label29",
                                               "Label30", "Edit11",  "Edit12",  "Edit13",
                                               "Edit14",  "Edit7",   "Edit9",   "Edit8"};
        if (t.mode == FillMode::Heliair)
            controls.insert({"Edit1", "Edit2", "Edit3"});
        if (std::string rule = CheckSpecifiedKept(
                out, CalculateFillPlan(t, in.twin, in.sep, Additions::Off), controls, SameValuesOf);
            !rule.empty())
            return rule;
        std::set<std::string_view> window = controls;
        window.insert(kAccurateNoteLine);
        std::string p = CheckOutcome(out,
                                     {{&t.Edit10},
                                      {&t.Edit1, true},
                                      {&t.Edit2, true},
                                      {&t.Edit3, true},
                                      {&t.Edit4},
                                      {&t.Edit5},
                                      {&t.Edit6},
                                      {&t.ComboBox1},
                                      {&t.ComboBox4},
                                      {&t.ComboBox3}},
                                     in.sep, window, false, FillPlanWarningText,
                                     in.twin == Twin::German ? "Helium-Realgaskorrektur: "
                                                             : "Helium real-gas correction: ");
        if (!p.empty())
            return p;
        if (std::string r = CheckReadable(out.shown,
                                          {"Edit1", "Edit2", "Edit3", "Edit7", "Edit8", "Edit9",
                                           "Edit11", "Edit12", "Edit13", "Edit14"},
                                          in.sep);
            !r.empty())
            return r;
        // Before a failure only the emptied message lines and the completed target are shown.
        if (out.failure) {
            for (const auto& w : out.shown)
                if (!w.control.starts_with("Edit") && !w.text.empty())
                    return "a failure after writing " + w.control;
            return {};
        }
        const FillPlanResult& r = out.values->Plan;
        std::string message;
        bool schedule = false;
        for (const auto& w : out.shown) {
            if (w.control == "Label33")
                message = w.text;
            schedule = schedule || w.control == "Edit8";
        }
        const std::string_view expected = !r.ResidualOk ? words.ResidualMessage
                                          : !r.TargetOk ? words.TargetMessage
                                                        : "";
        if (message != expected)
            return "Label33 says " + Quote(message);
        if (schedule != (r.TargetOk && r.ResidualOk))
            return "schedule shown without both mixes adding up, or missing";
        return {};
    }();
    return WithInput(problem, in.twin, in.switch1, in.switch2, in.sep, out.shown);
}

} // namespace marivo::fuzz
