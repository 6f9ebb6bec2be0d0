#include "blendcascade.h"

#include "gas/gerg2008.h"

#include <algorithm>
#include <cmath>

namespace marivo::blend {

namespace {

// l·bar/(mol·K): p V = n R T with p in bar and V in litres.
constexpr double kLitreBar = gas::kGasConstant / 100;

// The root of a falling f on [low, high] with f(low) > 0 > f(high), to |f| <= tolerance:
// secant steps through the last two points, which on these smooth, nearly linear functions
// converge fast (in ideal gas in one step), kept inside the bracket, bisecting where a step
// would leave it.
template <class F>
double FallingRoot(F f, double low, double high, double fLow, double fHigh, double tolerance) {
    double a = low, fa = fLow;
    double b = high, fb = fHigh;
    for (int i = 0; i < 200; ++i) {
        double x = fb != fa ? b - fb * (b - a) / (fb - fa) : (low + high) / 2;
        if (!(x > low && x < high))
            x = (low + high) / 2;
        if (high - low <= 1e-15 * high)
            return x;
        const double fx = f(x);
        if (std::fabs(fx) <= tolerance)
            return x;
        (fx > 0 ? low : high) = x;
        (fx > 0 ? fLow : fHigh) = fx;
        a = b;
        fa = fb;
        b = x;
        fb = fx;
    }
    return (low + high) / 2;
}

// Pressures agree to this share of the larger one: far below what any reading shows, and
// well above the equation of state's rounding.
constexpr double kPressureTolerance = 1e-13;

} // namespace

double AbsolutePressure(Model model, double temperature, const Amounts& a, double volume) {
    const double total = a.Total();
    if (total <= 0)
        return 0;
    if (model == Model::Ideal)
        return total * kLitreBar * temperature / volume;
    return gas::Pressure(temperature, total / volume,
                         gas::GasComposition::FromShares(std::max(a.o2, 0.0), std::max(a.n2, 0.0),
                                                         std::max(a.he, 0.0)));
}

double Reading(Model model, double temperature, const Amounts& a, double volume) {
    return AbsolutePressure(model, temperature, a, volume) - gas::kStandardAtmosphere;
}

double AmountAt(Model model, double temperature, double absolutePressure, Gas g, double volume) {
    if (model == Model::Ideal)
        return absolutePressure * volume / (kLitreBar * temperature);
    const auto mix = gas::GasComposition::FromShares(g.o2, std::max(1 - g.o2 - g.he, 0.0), g.he);
    return gas::MolarDensity(temperature, absolutePressure, mix) * volume;
}

double FreeGasPerMol(Model model, double temperature, Gas g) {
    return 1 / AmountAt(model, temperature, gas::kStandardAtmosphere, g, 1);
}

double Equalise(Model model, double temperature, double bank, double bankVolume, Gas g,
                const Amounts& cylinder, double cylinderVolume) {
    const auto gap = [&](double d) {
        Amounts c = cylinder;
        c.Add(d, g);
        return AbsolutePressure(model, temperature, Amounts::Of(bank - d, g), bankVolume) -
               AbsolutePressure(model, temperature, c, cylinderVolume);
    };
    const double full = AbsolutePressure(model, temperature, Amounts::Of(bank, g), bankVolume);
    const double atStart = full - AbsolutePressure(model, temperature, cylinder, cylinderVolume);
    if (!(atStart > 0))
        return 0;
    return FallingRoot(gap, 0, bank, atStart, gap(bank), kPressureTolerance * full);
}

double FillTo(Model model, double temperature, double absolutePressure, Gas g,
              const Amounts& cylinder, double cylinderVolume) {
    const auto gap = [&](double d) {
        Amounts c = cylinder;
        c.Add(d, g);
        return absolutePressure - AbsolutePressure(model, temperature, c, cylinderVolume);
    };
    const double atStart = gap(0);
    if (!(atStart > 0))
        return 0;
    // Bracketed from the ideal-gas amount upwards.
    double high = atStart * cylinderVolume / (kLitreBar * temperature);
    double atHigh = gap(high);
    while (atHigh > 0) {
        high *= 2;
        atHigh = gap(high);
    }
    return FallingRoot(gap, 0, high, atStart, atHigh, kPressureTolerance * absolutePressure);
}

} // namespace marivo::blend
