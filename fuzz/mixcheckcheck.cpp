#include "calccheck.h"
#include "fuzzcheck.h"

#include "gas/gerg2008.h"
#include "mixcheck/mixcheckcalc.h"

#include <cmath>
#include <iterator>
#include <tuple>

namespace marivo::fuzz {

namespace {

// A depth limit rounded the safe way: at most a tenth from the exact value, on the given side
// of it (the rounding forgives a decimal entry's binary error below a billionth).
std::string CheckRounded(const char* what, const CheckedDepth& d, bool down) {
    if (!d.exists)
        return {};
    const long double exact = ToWide(d.exact.value());
    const long double shown = ToWide(d.shown.value());
    if (!std::isfinite(exact) || !std::isfinite(shown))
        return std::string(what) + " is no finite depth";
    if (!down && exact < 0 && shown == 0)
        return {}; // an equivalent depth above the surface is shown as the surface
    const long double slack = 2e-9L * std::max(1.0L, std::fabs(exact));
    const long double towardSafety = down ? exact - shown : shown - exact;
    if (towardSafety < -slack)
        return std::string(what) + " rounded toward danger: " + Hex(d.exact.value()) +
               " shown as " + Hex(d.shown.value());
    if (towardSafety > 0.1L + slack)
        return std::string(what) + " rounded by more than a tenth";
    return {};
}

} // namespace

std::string CheckMixCheck(std::string_view input) {
    const CalcInput in = SplitCalcInput(input);
    MixCheckTexts t = MixCheckDefaults(in.twin);
    Assign(in.lines, {&t.O2_Edit, &t.He_Edit, &t.pO2max_CB, &t.pO2min_CB, &t.p_baro_CB,
                      &t.Gastemp_Edit, &t.Fuelldruck_Edit});
    t.O2narkChB = !in.switch1;
    const auto out = CalculateMixCheck(t, in.twin, in.sep);

    const auto problem = [&]() -> std::string {
        std::set<std::string_view> controls(std::begin(kMixCheckResultFields),
                                            std::end(kMixCheckResultFields));
        controls.insert("N2_Edit");
        // A failure: the first entry that does not read, or the temperature outside the
        // density engine; never a partial result.
        // A fill pressure of blanks is none, and is not read.
        const bool fillGiven = t.Fuelldruck_Edit.find_first_not_of(' ') != std::string::npos;
        const std::string noFill;
        std::string p = CheckOutcome(out,
                                     {{&t.O2_Edit},
                                      {&t.He_Edit},
                                      {&t.pO2max_CB},
                                      {&t.pO2min_CB},
                                      {&t.p_baro_CB},
                                      {&t.Gastemp_Edit, false, true},
                                      {fillGiven ? &t.Fuelldruck_Edit : &noFill, true}},
                                     in.sep, controls, false, MixCheckWarningText);
        if (out.failure && out.failure->kind == FailureKind::OutOfRange) {
            const double celsius = StoreDouble(ParseNumber(t.Gastemp_Edit, in.sep));
            if (out.failure->field != "Gastemp_Edit" ||
                (celsius >= gas::kMinCelsius && celsius <= gas::kMaxCelsius))
                return "OutOfRange for a temperature inside the engine's range";
            return out.shown.empty() ? std::string() : "a failure after writing";
        }
        if (!p.empty() || out.failure)
            return p.empty() && !out.shown.empty() ? "a failure after writing" : p;
        if (out.shown.size() != controls.size())
            return "expected N2 and every result field written once";
        const MixCheckResult& r = out.values->check;
        if (!r.mixValid)
            return {};
        const std::pair<const char*, const DensityDepth*> densityDepths[] = {
            {"the 5,2 g/l depth", &r.recommendedDensityDepth},
            {"the 6,2 g/l depth", &r.maximumDensityDepth}};
        for (const auto& [what, d] : densityDepths)
            if (d->kind == DensityDepthKind::Depth)
                if (std::string q = CheckRounded(what, d->depth, true); !q.empty())
                    return q;
        for (const auto& [what, d, down] :
             {std::tuple{"the maximum operating depth", &r.mod, true},
              std::tuple{"the minimum depth", &r.minDepth, false},
              std::tuple{"the narcotic depth", &r.endAtMod, false},
              std::tuple{"the depth as air at 30 m", &r.asAirAt30, true},
              std::tuple{"the depth as air at 40 m", &r.asAirAt40, true},
              std::tuple{"the equivalent air depth", &r.eadAtMod, false}})
            if (std::string q = CheckRounded(what, *d, down); !q.empty())
                return q;
        if (r.densityComputed) {
            if (!(r.densityAtModShown >= r.densityAtMod &&
                  r.densityAtModShown - r.densityAtMod <= 0.1 + 1e-9))
                return "density not rounded up to the tenth";
            if (r.densityLevel != gas::ClassifyDensity(r.densityAtMod))
                return "density level not judged on the exact value";
        }
        if (r.cnsInTable &&
            !(r.cnsPerMinuteShown >= r.cnsPerMinute && r.minutesTo80Shown <= r.minutesTo80 &&
              r.minutesTo100Shown <= r.minutesTo100))
            return "a CNS figure rounded toward danger";
        return {};
    }();
    return WithInput(problem, in.twin, in.switch1, false, in.sep, out.shown);
}

} // namespace marivo::fuzz
