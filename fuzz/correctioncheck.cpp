#include "calccheck.h"
#include "fuzzcheck.h"

#include "correction/correctioncalc.h"
#include "correction/correctionwarnings.h"
#include "correction/resultingmix.h"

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
    Assign(in.lines, {&t.Edit1, &t.Edit2, &t.Edit3, &t.Edit4, &t.HeGemessen_Edit});
    t.mode = in.switch1 ? GasCorrectionMode::ModeTrimix : GasCorrectionMode::ModeNitrox;
    const auto out = CalculateCorrection(t, in.twin, in.sep);

    const auto problem = [&]() -> std::string {
        if (std::string rule =
                CheckSpecifiedKept(out, CalculateCorrection(t, in.twin, in.sep, Additions::Off),
                                   {"Edit5", "Edit6", "Edit7"}, SameValuesOf);
            !rule.empty())
            return rule;
        std::string p = CheckOutcome(
            out, {{&t.Edit1}, {&t.Edit2, false, true}, {&t.Edit3}, {&t.Edit4}}, in.sep,
            {"Edit5", "Edit6", "Edit7", kResultingMixLine}, false, CorrectionWarningText);
        if (!p.empty())
            return p;
        if (out.failure)
            return out.shown.empty() ? std::string() : "a failure after writing";
        if (out.shown.size() != 4 || out.shown[3].control != kResultingMixLine ||
            out.shown[3].text.empty())
            return "expected Edit5, Edit6, Edit7 and the resulting mix";
        // The line and marivo-calc's numbers come from the same mix.
        const std::optional<ResultingMix> mix = CorrectionResultingMix(t, in.sep);
        if (!mix || out.shown[3].text != ResultingMixText(*mix, in.twin, in.sep))
            return "a resulting mix other than the line's";
        // Topping up mixes the rest with the topping gas: the helium lies between the two.
        if (mix->kind == ResultingMix::Kind::Mix && mix->he &&
            mix->helium.state == MeasuredHelium::State::Share) {
            const Real measured = mix->helium.percent;
            const bool helium =
                t.mode == GasCorrectionMode::ModeTrimix && out.values->ToppingGas.str() == "Helium";
            const Real low = helium ? measured : Real(0);
            const Real high = helium ? Real(100) : measured;
            if (measured >= 0 && measured <= 100 && low <= high &&
                (ShownBelow(*mix->he, low) || ShownAbove(*mix->he, high)))
                return "a resulting helium share outside what rest and topping gas hold";
        }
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
