#include "calccheck.h"
#include "fuzzcheck.h"

#include "correction/correctioncalc.h"
#include "correction/correctionwarnings.h"

namespace marivo::fuzz {

namespace {

bool SameValuesOf(const GasCorrectionResult& a, const GasCorrectionResult& b) {
    return SameBits(a.Reduction, b.Reduction) &&
           SameBits(a.ResultingPressure, b.ResultingPressure) && a.ToppingGas == b.ToppingGas;
}

} // namespace

std::string CheckCorrection(std::string_view input) {
    const CalcInput in = SplitCalcInput(input);
    CorrectionTexts t = CorrectionDefaults(in.twin);
    Assign(in.lines, {&t.Edit1, &t.Edit2, &t.Edit3, &t.Edit4});
    t.mode = in.switch1 ? GasCorrectionMode::ModeTrimix : GasCorrectionMode::ModeNitrox;
    const auto out = CalculateCorrection(t, in.twin, in.sep);

    const auto problem = [&]() -> std::string {
        if (std::string rule =
                CheckSpecifiedKept(out, CalculateCorrection(t, in.twin, in.sep, Additions::Off),
                                   {"Edit5", "Edit6", "Edit7"}, SameValuesOf);
            !rule.empty())
            return rule;
        std::string p =
            CheckOutcome(out, {{&t.Edit1}, {&t.Edit2, false, true}, {&t.Edit3}, {&t.Edit4}}, in.sep,
                         {"Edit5", "Edit6", "Edit7"}, false, CorrectionWarningText);
        if (!p.empty())
            return p;
        if (out.failure)
            return out.shown.empty() ? std::string() : "a failure after writing";
        if (out.shown.size() != 3)
            return "expected Edit5, Edit6 and Edit7";
        if (out.values->Reduction < 0)
            return "a negative reduction";
        const std::string& gas = out.shown[2].text;
        const bool knownGas = gas.empty() || gas == "Luft" || gas == "Sauerstoff" ||
                              gas == "Helium" ||
                              (gas.starts_with("Nitrox") && gas.size() <= 11 &&
                               gas.find_first_not_of("-0123456789", 6) == std::string::npos);
        if (!knownGas)
            return "topping gas " + Quote(gas);
        return CheckReadable(out.shown, {"Edit5", "Edit6"}, in.sep);
    }();
    return WithInput(problem, in.twin, in.switch1, in.switch2, in.sep, out.shown);
}

} // namespace marivo::fuzz
