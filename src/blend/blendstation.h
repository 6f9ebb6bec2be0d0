#pragma once

#include "common/failure.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The blending station: a fill planned from the banks a shop really has, every gas real after
// GERG-2008 (gas/gerg2008.h, O2/N2/He; a source's or a cylinder's "rest" is nitrogen, as in the
// accurate fill plan).
//
// The model:
// - absolute pressure = gauge + 1.01325 bar; amounts in mol;
// - the cylinder's content at the start is its residual at the settled temperature; the target
//   is the final mix at the target pressure and the settled temperature;
// - a step adds one source's gas; its fill-to reading is the gauge pressure of the cylinder's
//   whole content afterwards at the filling temperature;
// - a bank that is not boosted gives gas until its pressure and the cylinder's are equal (both
//   at the filling temperature): the bank loses exactly the amount the cylinder gains. Where it
//   cannot reach the step's pressure the next bank of the same gas (same O2 and He) continues,
//   the emptiest first; each bank drawn from is a step of its own;
// - a boosted bank gives gas at any cylinder pressure until it is down to its minimum;
// - a compressor (no pressure) gives any amount, up to its own maximum pressure where one is
//   given; its "bank after" is empty;
// - a bank of no volume (unlimited) keeps its pressure;
// - oxygen (a source of 100 % O2) is never boosted: a plan that asks for it is refused;
// - free gas is the amount's volume at 1.01325 bar and the settled temperature, real gas, as in
//   the accurate fill plan; prices are per 1000 l of free gas.
//
// The plan:
// - the cheapest choice of gases whose final mix lies within target ± tolerance, at most three
//   of them, plus at most one leftover bank drained first (all it gives from the start), which
//   is how a leftover trimix makes a fill cheaper; equal costs go to fewer gases, then to the
//   mix nearer the target (with free or equal-priced gases, the target itself);
// - automatic order: of the orders of those gases that can be carried out, the cheapest; then
//   compressors last, then the gas of the emptier banks first. Within a gas the banks that are
//   not boosted go first, the emptiest first, then boosted ones, then a compressor;
// - listed order: the sources in the order listed, each giving what its gas still needs;
// - where the cheapest choice cannot be carried out, the next cheapest is tried.
//
// Everything is double: the blending station has no classic counterpart to be held to.

namespace marivo::blend {

struct Source {
    double o2 = 21; // %
    double he = 0;  // %
    // Bar gauge at which the bank stands; empty for a compressor.
    std::optional<double> pressure;
    // A compressor's highest delivery pressure, bar gauge; empty for none.
    std::optional<double> maximum;
    // The bank's water volume, l; empty for unlimited.
    std::optional<double> volume;
    bool boost = false;
    double minimum = 0; // bar gauge a booster draws the bank down to
    double price = 0;   // per 1000 l of free gas
};

enum class Order { Automatic, Listed };

struct Request {
    double volume = 12;             // cylinder's water volume, l
    double startPressure = 0;       // bar gauge, at the settled temperature
    double startO2 = 21;            // %
    double startHe = 0;             // %
    double targetO2 = 21;           // %
    double targetHe = 0;            // %
    double targetPressure = 200;    // bar gauge, at the settled temperature
    double fillTemperature = 20;    // °C, the readings'
    double settledTemperature = 20; // °C
    Order order = Order::Automatic;
    double toleranceO2 = 0.5; // ± percentage points
    double toleranceHe = 0.5;
    std::vector<Source> sources; // at most kMaxSources
};

inline constexpr std::size_t kMaxSources = 6;

struct Step {
    std::size_t source = 0;          // index into Request::sources
    double fillTo = 0;               // bar gauge, the cylinder's reading at the filling temperature
    double freeGas = 0;              // l
    std::optional<double> bankAfter; // bar gauge at the filling temperature; empty: compressor
    double o2After = 0;              // % of what is in the cylinder after the step
    double heAfter = 0;              // %
    double cost = 0;
};

// The same steps, in ideal gas: what a hand calculation gives.
struct IdealStep {
    std::size_t source = 0;
    double fillTo = 0; // bar gauge
    double freeGas = 0;
};

// Why the target cannot be reached as asked.
enum class Shortfall {
    None,
    // Reachable after bleeding the cylinder down to `bleedTo` (the highest whole bar from
    // which a plan works): the plan is that one. Also where the start stands above the target.
    Bleed,
    // The mix can be made, but no bleed helps the banks: `shortSource` runs dry first (in the
    // cheapest choice of gases), `shortBy` free gas missing, the steps as far as they go.
    SourceShort,
    // Even an empty cylinder cannot be brought within the tolerance from these sources:
    // `nearestO2`/`nearestHe` is the closest mix they (and the residual) can make. No steps;
    // banksAfter are the banks' pressures, settledPressure/o2/he the start's.
    NearestMix,
    // A boosted oxygen source: refused, no steps.
    OxygenBoost,
};

struct Plan {
    Shortfall shortfall = Shortfall::None;
    std::vector<Step> steps;
    std::vector<double> costPerSource;             // one per source
    std::vector<std::optional<double>> banksAfter; // one per source, bar gauge; empty: compressor
    double totalCost = 0;
    double settledPressure = 0; // bar gauge, the full cylinder at the settled temperature
    double o2 = 0;              // % of the final mix
    double he = 0;              // %
    double startReading = 0; // bar gauge, the residual (after any bleed) at the filling temperature

    double bleedTo = 0;          // Bleed: bar gauge at the settled temperature, rounded down
    std::size_t shortSource = 0; // SourceShort
    double shortBy = 0;          // SourceShort: free gas missing, l
    double shortPressure = 0;    // SourceShort: the reading the source leaves the cylinder at
    double nearestO2 = 0, nearestHe = 0; // NearestMix, %
    // Bleed, and a SourceShort whose mix cannot be made from the residual: the plan starts
    // from `bleedTo` (0 for the latter) instead of the start pressure.
    bool bleedFirst = false;

    // For the warnings: the sources (listed order) that were to give gas while the cylinder
    // already stood at or above their pressure without a booster, and whether the source that
    // fell short is oxygen (100 % O2).
    std::vector<std::size_t> askedAbove;
    bool oxygenShort = false;

    // The ideal-gas plan of the same steps, and the final mix's compressibility at the target
    // (settled temperature): the one figure that explains the difference.
    // One ideal step per step: each gas's share scaled to the amount the same choice of gases
    // takes in ideal gas (p V = n R T throughout, free gas n R T / 1.01325 bar), from the same
    // residual pressure.
    std::vector<IdealStep> ideal;
    double compressibility = 1;
};

// The request's own failures beside the engine's (gas/gerg2008.h).
OutOfRange VolumeOutOfRange(); // "Volumen muss größer als 0 sein"
OutOfRange TooManySources();   // "Höchstens 6 Quellen"
OutOfRange PriceOutOfRange();  // "Preis darf nicht negativ sein"

// Plans the fill. Throws OutOfRange (common/failure.h, German text) for a temperature outside
// -20..60 °C, a pressure outside the engine's 0..400 bar absolute, a share outside 0..100 % or
// a mix adding up to more than 100 %, a volume not above 0, more than kMaxSources sources.
Plan PlanBlend(const Request& r);

} // namespace marivo::blend
