#include "calccheck.h"
#include "fuzzcheck.h"

#include "bestmix/bestmixcalc.h"
#include "bestmix/bestmixdensity.h"
#include "bestmix/bestmixwarnings.h"
#include "common/utf8.h"

#include <cstdint>
#include <optional>

namespace marivo::fuzz {

namespace {

bool SameValuesOf(const BestMixResult& a, const BestMixResult& b) {
    return SameBits(a.o2Percent, b.o2Percent) && SameBits(a.n2Percent, b.n2Percent) &&
           SameBits(a.hePercent, b.hePercent) && SameBits(a.pO2max, b.pO2max) &&
           a.pO2maxChanged == b.pO2maxChanged && SameBits(a.maxN2Depth, b.maxN2Depth) &&
           a.maxN2DepthChanged == b.maxN2DepthChanged && SameBits(a.maxCns, b.maxCns) &&
           a.maxCnsChanged == b.maxCnsChanged && SameBits(a.minDepth, b.minDepth) &&
           a.minDepthChanged == b.minDepthChanged && SameBits(a.pO2min, b.pO2min) &&
           a.pO2minChanged == b.pO2minChanged && SameBits(a.n2o2Depth, b.n2o2Depth) &&
           a.passes.main == b.passes.main && a.passes.heliAir == b.passes.heliAir;
}

// The adjustment loops skip runs of like passes. Under a cap low enough for stepping every pass
// to be quick, skipping ends exactly as stepping does: the same values and pass counts, or the
// same failure.
std::string CheckSkippingAsStepping(const BestMixTexts& t, DecimalSeparator sep) {
    BestMixInput in;
    try {
        in = {ParseNumber(t.T_max_edit, sep),
              ParseNumber(t.GZ_Edit, sep),
              ParseNumber(t.pO2max_CB, sep),
              ParseNumber(t.maxN2Tiefe_CB, sep),
              ParseNumber(t.Cns_maxCB, sep),
              ParseNumber(t.pO2min_CB, sep),
              ParseNumber(t.T_min_CB, sep),
              ParseNumber(t.p_baro_CB, sep),
              t.HeliAIrChB};
    } catch (const NumberError&) {
        return {};
    }
    constexpr std::int32_t kCap = 3000;
    const auto run = [&](bool skipRuns, std::string& failure) -> std::optional<BestMixResult> {
        try {
            return ComputeBestMix(in, {skipRuns, kCap});
        } catch (const FloatFault& f) {
            failure = "fault " + std::to_string(static_cast<int>(f.fault()));
        } catch (const NoSolution&) {
            failure = "no solution";
        }
        return std::nullopt;
    };
    std::string skippingFailure;
    std::string steppingFailure;
    const auto skipping = run(true, skippingFailure);
    const auto stepping = run(false, steppingFailure);
    if (skipping.has_value() != stepping.has_value() || skippingFailure != steppingFailure ||
        (skipping && !SameValuesOf(*skipping, *stepping)))
        return "skipping runs of passes ends otherwise than stepping every pass (" +
               (skipping ? std::string("a result") : skippingFailure) + " against " +
               (stepping ? std::string("a result") : steppingFailure) + ")";
    return {};
}

} // namespace

std::string CheckBestMix(std::string_view input) {
    const CalcInput in = SplitCalcInput(input);
    BestMixTexts t = BestMixDefaults(in.twin);
    std::string temperature = kGasTemperatureDefault;
    Assign(in.lines, {&t.T_max_edit, &t.GZ_Edit, &t.pO2max_CB, &t.maxN2Tiefe_CB, &t.Cns_maxCB,
                      &t.pO2min_CB, &t.T_min_CB, &t.p_baro_CB, &temperature});
    t.HeliAIrChB = in.switch1;
    // As the windows and marivo-calc run it, with the density line after the mix.
    const GasChoiceCalculation calc = CalculateGasChoice(t, temperature, in.twin, in.sep);
    const CalcOutcome<BestMixResult>& out = calc.mix;
    const std::set<std::string_view> specified = {"AenderL",    "Aendert1L",  "endO2_Edit",
                                                  "endN2_Edit", "endHe_Edit", "Label16"};

    const auto problem = [&]() -> std::string {
        if (std::string rule = CheckSpecifiedKept(
                out, CalculateBestMix(t, in.twin, in.sep, Additions::Off), specified, SameValuesOf);
            !rule.empty())
            return rule;
        if (std::string skipping = CheckSkippingAsStepping(t, in.sep); !skipping.empty())
            return skipping;
        if (calc.density.has_value() == out.failure.has_value())
            return "a density line beside a failure, or none beside a result";
        std::set<std::string_view> controls = specified;
        controls.insert(kDensityLine);
        std::string p = CheckOutcome(out,
                                     {{&t.T_max_edit},
                                      {&t.GZ_Edit},
                                      {&t.pO2max_CB},
                                      {&t.maxN2Tiefe_CB},
                                      {&t.Cns_maxCB},
                                      {&t.pO2min_CB},
                                      {&t.T_min_CB},
                                      {&t.p_baro_CB}},
                                     in.sep, controls, true, BestMixWarningText);
        if (!p.empty())
            return p;
        // A failure in the computation leaves the report cleared and nothing else written.
        if (out.failure) {
            for (const auto& w : out.shown)
                if (!w.text.empty())
                    return "a failure after writing " + w.control;
            return {};
        }
        const BestMixResult& r = *out.values;
        if (r.passes.main < 1 || r.passes.main > kBestMixPassCap || r.passes.heliAir < 0 ||
            r.passes.heliAir > kBestMixPassCap || (!t.HeliAIrChB && r.passes.heliAir != 0))
            return "passes " + std::to_string(r.passes.main) + "/" +
                   std::to_string(r.passes.heliAir);
        for (const auto& w : out.shown)
            if (w.control == "Aendert1L" && utf8::Length(w.text) > 100)
                return "a report longer than 100 characters";
        return CheckReadable(out.shown, {"endO2_Edit", "endN2_Edit", "endHe_Edit"}, in.sep);
    }();
    return WithInput(problem, in.twin, in.switch1, in.switch2, in.sep, out.shown);
}

} // namespace marivo::fuzz
