#include "gerg2008.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace marivo::gas {

namespace {

// One term n δ^d τ^t exp(-δ^c) of a pure fluid's residual Helmholtz energy (δ reduced density,
// τ inverse reduced temperature); c = 0 marks a polynomial term without the exponential.
struct Term {
    double n;
    int d;
    double t;
    int c;
};

// Coefficients and exponents of GERG-2008 (Kunz and Wagner 2012, appendix A), as they stand in
// the public-domain NIST AGA8 reference code, AGA8CODE/C/GERG2008.cpp of
// github.com/usnistgov/AGA8 at commit 3bdb9ab8ff317c618b0b59d1b704c2c86ddc5fce.
// Nitrogen has the 24-term form; oxygen and argon the 12-term form of Span and Wagner with
// its common exponents; helium a 12-term form of its own.
constexpr Term kNitrogenTerms[] = {
    {0.59889711801201, 1, 0.125, 0},  {-1.6941557480731, 1, 1.125, 0},
    {0.24579736191718, 2, 0.375, 0},  {-0.23722456755175, 2, 1.125, 0},
    {0.017954918715141, 4, 0.625, 0}, {0.014592875720215, 4, 1.5, 0},
    {0.10008065936206, 1, 0.625, 1},  {0.73157115385532, 1, 2.625, 1},
    {-0.88372272336366, 1, 2.75, 1},  {0.31887660246708, 2, 2.125, 1},
    {0.20766491728799, 3, 2, 1},      {-0.019379315454158, 6, 1.75, 1},
    {-0.16936641554983, 2, 4.5, 2},   {0.13546846041701, 3, 4.75, 2},
    {-0.033066712095307, 3, 5, 2},    {-0.060690817018557, 4, 4, 2},
    {0.012797548292871, 4, 4.5, 2},   {5.8743664107299e-03, 2, 7.5, 3},
    {-0.018451951971969, 3, 14, 3},   {4.7226622042472e-03, 4, 11.5, 3},
    {-5.2024079680599e-03, 5, 26, 6}, {0.043563505956635, 6, 28, 6},
    {-0.036251690750939, 6, 30, 6},   {-2.8974026866543e-03, 7, 16, 6},
};
constexpr Term kOxygenTerms[] = {
    {0.88878286369701, 1, 0.25, 0},   {-2.4879433312148, 1, 1.125, 0},
    {0.59750190775886, 1, 1.5, 0},    {9.6501817061881e-03, 2, 1.375, 0},
    {0.07197042871277, 3, 0.25, 0},   {2.2337443000195e-04, 7, 0.875, 0},
    {0.18558686391474, 2, 0.625, 1},  {-0.03812936803576, 5, 1.75, 1},
    {-0.15352245383006, 1, 3.625, 2}, {-0.026726814910919, 4, 3.625, 2},
    {-0.025675298677127, 3, 14.5, 3}, {9.5714302123668e-03, 4, 12, 3},
};
constexpr Term kHeliumTerms[] = {
    {-0.45579024006737, 1, 0, 0},     {1.2516390754925, 1, 0.125, 0},
    {-1.5438231650621, 1, 0.75, 0},   {0.020467489707221, 4, 1, 0},
    {-0.34476212380781, 1, 0.75, 1},  {-0.020858459512787, 3, 2.625, 1},
    {0.016227414711778, 5, 0.125, 1}, {-0.057471818200892, 5, 1.25, 1},
    {0.019462416430715, 5, 2, 1},     {-0.03329568012302, 2, 1, 2},
    {-0.010863577372367, 1, 4.5, 3},  {-0.022173365245954, 2, 5, 3},
};
constexpr Term kArgonTerms[] = {
    {0.85095714803969, 1, 0.25, 0},   {-2.400322294348, 1, 1.125, 0},
    {0.54127841476466, 1, 1.5, 0},    {0.016919770692538, 2, 1.375, 0},
    {0.068825965019035, 3, 0.25, 0},  {2.1428032815338e-04, 7, 0.875, 0},
    {0.17429895321992, 2, 0.625, 1},  {-0.033654495604194, 5, 1.75, 1},
    {-0.13526799857691, 1, 3.625, 2}, {-0.016387350791552, 4, 3.625, 2},
    {-0.024987666851475, 3, 14.5, 3}, {8.8769204815709e-03, 4, 12, 3},
};

struct Fluid {
    double criticalTemperature; // K
    double criticalDensity;     // mol/l
    double molarMass;           // g/mol
    std::span<const Term> terms;
};

// GERG-2008's own order of the four gases, to which the asymmetric binary parameters refer.
enum : int { kN2, kO2, kHe, kAr, kFluids };

// Same source as the terms.
constexpr Fluid kFluid[kFluids] = {
    {126.192, 11.1839, 28.0134, kNitrogenTerms},
    {154.595, 13.63, 31.9988, kOxygenTerms},
    {5.1953, 17.399, 4.002602, kHeliumTerms},
    {150.687, 13.407429659, 39.948, kArgonTerms},
};

// Binary parameters of the reducing functions for i before j in the order above (the
// reverse pair has 1/beta); same source. The pairs with oxygen and helium or argon and helium
// have none of their own in GERG-2008 (all 1).
struct Binary {
    double betaV;
    double gammaV;
    double betaT;
    double gammaT;
};
struct Pair {
    int i;
    int j;
    Binary b;
};
constexpr Pair kPairs[] = {
    {kN2, kO2, {0.99952177, 0.997082328, 0.997190589, 0.995157044}},
    {kN2, kHe, {0.969501055, 0.932629867, 0.692868765, 1.47183158}},
    {kN2, kAr, {1.004166412, 1.002212182, 0.999069843, 0.990034831}},
    {kO2, kHe, {1, 1, 1, 1}},
    {kO2, kAr, {0.999746847, 0.993907223, 1.000023103, 0.990430423}},
    {kHe, kAr, {1, 1, 1, 1}},
};

// What the reducing functions need of a pair, worked out once.
struct PairFactors {
    int i;
    int j;
    double betaV2;
    double volume; // betaV gammaV (rho_c,i^(-1/3) + rho_c,j^(-1/3))^3 / 8
    double betaT2;
    double temperature; // betaT gammaT sqrt(T_c,i T_c,j)
};

const std::array<PairFactors, std::size(kPairs)>& Factors() {
    static const auto factors = [] {
        std::array<PairFactors, std::size(kPairs)> f{};
        for (std::size_t k = 0; k < std::size(kPairs); ++k) {
            const Pair& p = kPairs[k];
            const Fluid& a = kFluid[p.i];
            const Fluid& b = kFluid[p.j];
            const double sum = 1 / std::cbrt(a.criticalDensity) + 1 / std::cbrt(b.criticalDensity);
            f[k] = {p.i,
                    p.j,
                    p.b.betaV * p.b.betaV,
                    p.b.betaV * p.b.gammaV * sum * sum * sum / 8,
                    p.b.betaT * p.b.betaT,
                    p.b.betaT * p.b.gammaT *
                        std::sqrt(a.criticalTemperature * b.criticalTemperature)};
        }
        return f;
    }();
    return factors;
}

using Fractions = std::array<double, kFluids>;

Fractions InOrder(const GasComposition& x) {
    return {x.N2(), x.O2(), x.He(), x.Ar()};
}

struct Reducing {
    double temperature; // K
    double density;     // mol/l
};

// The mixture's reducing temperature and density (Kunz and Wagner 2012, eqs. 7.9 and 7.10).
Reducing ReducingOf(const Fractions& x) {
    double temperature = 0;
    double volume = 0;
    for (int i = 0; i < kFluids; ++i) {
        temperature += x[i] * x[i] * kFluid[i].criticalTemperature;
        volume += x[i] * x[i] / kFluid[i].criticalDensity;
    }
    for (const PairFactors& f : Factors()) {
        const double xi = x[f.i];
        const double xj = x[f.j];
        // Skipped where it vanishes: with both fractions 0 its quotient is 0/0.
        if (xi == 0 || xj == 0)
            continue;
        const double weight = 2 * xi * xj * (xi + xj);
        temperature += weight * f.temperature / (f.betaT2 * xi + xj);
        volume += weight * f.volume / (f.betaV2 * xi + xj);
    }
    return {temperature, 1 / volume};
}

constexpr std::size_t kMaxTerms = std::size(kNitrogenTerms) + std::size(kOxygenTerms) +
                                  std::size(kHeliumTerms) + std::size(kArgonTerms);

// The residual Helmholtz energy of one composition at one temperature as a function of the
// density alone: the temperature factors x_i n τ^t are taken once, so the solver's steps
// cost no power of τ.
class Isotherm {
public:
    Isotherm(double temperature, const GasComposition& composition) : temperature_(temperature) {
        const Fractions x = InOrder(composition);
        const Reducing r = ReducingOf(x);
        reducingDensity_ = r.density;
        const double logTau = std::log(r.temperature / temperature);
        for (int i = 0; i < kFluids; ++i) {
            if (x[i] == 0)
                continue;
            for (const Term& t : kFluid[i].terms) {
                terms_[count_++] = {x[i] * t.n * std::exp(t.t * logTau), t.d, t.c};
                usesC_[t.c] = true;
            }
        }
    }

    GasState At(double density) const {
        const double rt = kGasConstant * temperature_;
        // delta derivatives of the residual energy: delta a_d and delta^2 a_dd.
        double first = 0;
        double second = 0;
        if (density > 0) {
            std::array<double, 8> delta{1};
            for (std::size_t k = 1; k < delta.size(); ++k)
                delta[k] = delta[k - 1] * (density / reducingDensity_);
            // exp(-δ^c) once for each c the terms use: the same value every term would take.
            std::array<double, 8> decay{};
            for (std::size_t k = 1; k < decay.size(); ++k)
                if (usesC_[k])
                    decay[k] = std::exp(-delta[k]);
            for (int k = 0; k < count_; ++k) {
                const Scaled& s = terms_[k];
                double value = s.a * delta[s.d];
                if (s.c == 0) {
                    first += value * s.d;
                    second += value * s.d * (s.d - 1);
                } else {
                    const double cdc = s.c * delta[s.c];
                    value *= decay[s.c];
                    const double m = s.d - cdc;
                    first += value * m;
                    second += value * (m * (m - 1) - s.c * cdc);
                }
            }
        }
        // kPa from mol/l and J/mol; bar is 100 kPa.
        const double z = 1 + first;
        return {density * rt * z / 100, z, rt * (1 + 2 * first + second) / 100};
    }

private:
    struct Scaled {
        double a;
        int d;
        int c;
    };

    double temperature_;
    double reducingDensity_ = 0;
    std::array<Scaled, kMaxTerms> terms_{};
    int count_ = 0;
    std::array<bool, 8> usesC_{};
};

void CheckPressure(double pressure) {
    if (!(pressure >= 0 && pressure <= kMaxPressure + 1e-9))
        throw PressureOutOfRange();
}

} // namespace

OutOfRange TemperatureOutOfRange() {
    return OutOfRange("Temperatur außerhalb des Modellbereichs (-20 bis 60 °C)");
}

OutOfRange PressureOutOfRange() {
    return OutOfRange("Druck außerhalb des Modellbereichs (0 bis 400 bar absolut)");
}

OutOfRange CompositionOutOfRange() {
    return OutOfRange("Gasanteile außerhalb des Modellbereichs (0 bis 100 %)");
}

OutOfRange DensityOutOfRange() {
    return OutOfRange("Dichte außerhalb des Modellbereichs");
}

OutOfRange DensityNotFound() {
    return OutOfRange("Realgasmodell: keine Dichte zu diesem Druck gefunden");
}

void CheckTemperature(double temperature) {
    if (!(temperature >= kMinTemperature - 1e-9 && temperature <= kMaxTemperature + 1e-9))
        throw TemperatureOutOfRange();
}

double MolarMass(const GasComposition& x) {
    const Fractions f = InOrder(x);
    double sum = 0;
    for (int i = 0; i < kFluids; ++i)
        sum += f[i] * kFluid[i].molarMass;
    return sum;
}

// The isotherms asked last, kept: a cascade asks the same bank's gas and a growing cylinder's
// at many densities in turn, and the temperature factors cost far more than a state. An entry
// is the very isotherm the constructor gives, so every state is the same to the last bit.
const Isotherm& IsothermOf(double temperature, const GasComposition& x) {
    struct Entry {
        double temperature;
        GasComposition composition;
        Isotherm isotherm;
    };
    constexpr std::size_t kKept = 4;
    thread_local std::array<std::optional<Entry>, kKept> kept;
    thread_local std::size_t next = 0;
    for (const std::optional<Entry>& e : kept)
        if (e && e->temperature == temperature && e->composition == x)
            return e->isotherm;
    std::optional<Entry>& slot = kept[next];
    next = (next + 1) % kKept;
    slot.emplace(Entry{temperature, x, Isotherm(temperature, x)});
    return slot->isotherm;
}

GasState StateAt(double temperature, double molarDensity, const GasComposition& x) {
    CheckTemperature(temperature);
    if (!(molarDensity >= 0) || !std::isfinite(molarDensity))
        throw DensityOutOfRange();
    // At absurd densities the terms overflow; such a state is none.
    const GasState s = IsothermOf(temperature, x).At(molarDensity);
    if (!std::isfinite(s.Pressure) || !std::isfinite(s.Compressibility) ||
        !std::isfinite(s.PressureSlope))
        throw DensityOutOfRange();
    return s;
}

double MolarDensity(double temperature, double pressure, const GasComposition& x) {
    CheckTemperature(temperature);
    CheckPressure(pressure);
    if (pressure == 0)
        return 0;
    const Isotherm& isotherm = IsothermOf(temperature, x);

    // Upwards from zero density, starting at the ideal gas, until the pressure is passed:
    // the first crossing on a rising isotherm is the gas-like root.
    double low = 0;
    double density = pressure * 100 / (kGasConstant * temperature);
    GasState s = isotherm.At(density);
    for (int probe = 0; s.Pressure < pressure; ++probe) {
        if (!(s.PressureSlope > 0) || probe == 60)
            throw DensityNotFound();
        low = density;
        density *= 1.5;
        s = isotherm.At(density);
    }
    if (!(s.PressureSlope > 0))
        throw DensityNotFound();
    double high = density;

    // Newton inside the bracket; a step that would leave it bisects instead.
    for (int step = 0; step < 100; ++step) {
        double next = density - (s.Pressure - pressure) / s.PressureSlope;
        // Before the bracket test: a converged step may end on the bracket's end.
        if (std::fabs(next - density) <= 1e-13 * density)
            return next;
        if (!(next > low && next < high))
            next = (low + high) / 2;
        if (high - low <= 1e-13 * high)
            return next;
        density = next;
        s = isotherm.At(density);
        if (!(s.PressureSlope > 0))
            throw DensityNotFound();
        (s.Pressure < pressure ? low : high) = density;
    }
    throw DensityNotFound();
}

double CompressibilityFactor(double temperature, double pressure, const GasComposition& x) {
    return StateAt(temperature, MolarDensity(temperature, pressure, x), x).Compressibility;
}

double MassDensity(double temperature, double pressure, const GasComposition& x) {
    return MolarDensity(temperature, pressure, x) * MolarMass(x);
}

} // namespace marivo::gas
