/*
 * Tests the planner that works out in which order, and to which pressures, a cylinder is filled
 * from banks and compressors. The first group checks the flow between one bank and one cylinder
 * against ideal gas by hand and against the equation of state. The second runs PlanBlend on a
 * table of requests with known answers, which serves two tests: one for the expected steps and one
 * for sums that hold for any plan. Seeded random shops then look for plans that break the physics,
 * and the last test checks the refusals. Requests and plans use gauge pressures and percent, the
 * functions for a single flow absolute pressures and fractions.
 */
#include "blend/blendstation.h"

#include "blend/blendcascade.h"
#include "gas/gerg2008.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace marivo::blend {
namespace {

// The single flows run at one temperature, so that a change in pressure can only come from the gas
// that moved.
const double k20C = gas::KelvinFromCelsius(20);
constexpr double kAtm = gas::kStandardAtmosphere;

// A bank with a limited volume and no booster: it gives by equalising and so cannot fill above its
// own pressure. The pressure is gauge, the volume is water, and the price is per 1000 l of free
// gas.
Source Bank(double o2, double he, double pressure, double volume, double price = 0) {
    Source s;
    s.o2 = o2;
    s.he = he;
    s.pressure = pressure;
    s.volume = volume;
    s.price = price;
    return s;
}

// The booster lifts the limit of the bank's own pressure, and minimum takes its place: the
// pressure at which the bank is no longer drawn from.
Source Boosted(double o2, double he, double pressure, double volume, double minimum,
               double price = 0) {
    Source s = Bank(o2, he, pressure, volume, price);
    s.boost = true;
    s.minimum = minimum;
    return s;
}

// Pressure and volume stay unset, which is what makes the source a compressor with gas without
// end. The maximum is unset too; a case that needs one sets it on the result.
Source Compressor(double o2, double price = 0) {
    Source s;
    s.o2 = o2;
    s.price = price;
    return s;
}

// Leaves residual, temperatures, tolerances and order at the request's defaults. The cylinder then
// starts empty, which means 1 atm of air and not a vacuum.
Request Fill(double volume, double targetO2, double targetHe, double targetPressure,
             std::vector<Source> sources) {
    Request r;
    r.volume = volume;
    r.targetO2 = targetO2;
    r.targetHe = targetHe;
    r.targetPressure = targetPressure;
    r.sources = std::move(sources);
    return r;
}

// Reduces a plan to the indexes of its sources in the order of use, the form in which PlanCase
// states its expectation.
std::vector<std::size_t> SourcesOf(const Plan& p) {
    std::vector<std::size_t> out;
    for (const Step& s : p.steps)
        out.push_back(s.source);
    return out;
}

// --- Equalisation ---

struct EqualCase {
    // Absolute, unlike the pressure of a Source: 0 here is a vacuum.
    double bank; // bar absolute
    double bankVolume;
    double cylinder; // bar absolute, of air
    double cylinderVolume;
};

// Ideal gas by hand: the pressures average, weighted by the volumes.
TEST(BlendCascade, IdealEqualisationIsTheVolumeWeightedMean) {
    // Equal volumes, a bank five times the cylinder, and a cylinder that already holds gas. The
    // last one ends at (180 × 10 + 60 × 24) / 34 = 95,3 bar.
    const EqualCase cases[] = {{200, 10, 0, 10}, {200, 50, 0, 10}, {180, 10, 60, 24}};
    const Gas oxygen{1, 0};
    const Gas air{0.21, 0};
    for (const EqualCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.bank) + " bar into " + std::to_string(c.cylinder));
        const double bank = AmountAt(Model::Ideal, k20C, c.bank, oxygen, c.bankVolume);
        // Only the cylinder needs amounts for each gas, because its mix changes as it fills; the
        // bank has one composition throughout and a single number will do.
        const Amounts cylinder =
            Amounts::Of(AmountAt(Model::Ideal, k20C, c.cylinder, air, c.cylinderVolume), air);
        const double moved =
            Equalise(Model::Ideal, k20C, bank, c.bankVolume, oxygen, cylinder, c.cylinderVolume);
        // Works out the end pressure from the amounts instead of asking Equalise for it, so the
        // test does not rest on the function it checks.
        Amounts after = cylinder;
        after.Add(moved, oxygen);
        const double hand = (c.bank * c.bankVolume + c.cylinder * c.cylinderVolume) /
                            (c.bankVolume + c.cylinderVolume);
        EXPECT_NEAR(AbsolutePressure(Model::Ideal, k20C, after, c.cylinderVolume), hand,
                    1e-9 * hand);
    }
    // The plain case: two equal volumes at 200 and 0 bar meet at 100 bar.
    const double bank = AmountAt(Model::Ideal, k20C, 200, oxygen, 10);
    // Here the cylinder is truly empty: {} holds no gas at all, not the atmosphere of air that a
    // fill starts with.
    const double moved = Equalise(Model::Ideal, k20C, bank, 10, oxygen, {}, 10);
    EXPECT_NEAR(AbsolutePressure(Model::Ideal, k20C, Amounts::Of(moved, oxygen), 10), 100, 1e-9);
}

// Real gas: both end at one pressure, and the amounts the equation of state gives at that
// pressure add up to what there was.
TEST(BlendCascade, RealEqualisationConservesTheAmount) {
    // The second cylinder starts with the atmosphere of air that an open one holds, the third is
    // partly filled. Each is tried with oxygen, helium and a trimix, which differ from ideal gas
    // in different ways.
    const EqualCase cases[] = {{200, 10, 0, 10}, {300, 50, 1.01325, 12}, {250, 200, 90, 24}};
    const Gas gases[] = {{1, 0}, {0, 1}, {0.18, 0.45}};
    const Gas air{0.21, 0};
    for (const EqualCase& c : cases)
        for (const Gas g : gases) {
            SCOPED_TRACE(std::to_string(c.bank) + " bar of " + std::to_string(g.o2) + "/" +
                         std::to_string(g.he) + " into " + std::to_string(c.cylinder));
            const double bank = AmountAt(Model::Real, k20C, c.bank, g, c.bankVolume);
            const Amounts cylinder =
                Amounts::Of(AmountAt(Model::Real, k20C, c.cylinder, air, c.cylinderVolume), air);
            const double moved =
                Equalise(Model::Real, k20C, bank, c.bankVolume, g, cylinder, c.cylinderVolume);
            Amounts after = cylinder;
            after.Add(moved, g);
            const double p = AbsolutePressure(Model::Real, k20C, after, c.cylinderVolume);
            // The bank loses exactly what the cylinder gained, so two wrong amounts cannot cancel
            // out: the pressures on both sides have to meet.
            const double bankAfter =
                AbsolutePressure(Model::Real, k20C, Amounts::Of(bank - moved, g), c.bankVolume);
            EXPECT_NEAR(bankAfter, p, 1e-10 * p);
            const double mix = after.Total();
            // Goes the other way round, from the common pressure back to amounts. The densities of
            // the bank's gas and of the new mix at p, times their volumes, must give what was
            // there before.
            const double atP =
                AmountAt(Model::Real, k20C, p, g, c.bankVolume) +
                gas::MolarDensity(k20C, p,
                                  gas::GasComposition::FromShares(after.o2, after.n2, after.he)) *
                    c.cylinderVolume;
            EXPECT_NEAR(atP, bank + cylinder.Total(), 1e-9 * (bank + cylinder.Total()));
            // Makes sure that gas has flowed at all: the bank stands higher in each case.
            EXPECT_GT(mix, cylinder.Total());
        }
}

TEST(BlendCascade, NothingFlowsIntoAFullerCylinder) {
    const Gas air{0.21, 0};
    const Amounts cylinder = Amounts::Of(AmountAt(Model::Real, k20C, 150, air, 12), air);
    const double bank = AmountAt(Model::Real, k20C, 150, air, 50);
    // The pressures are equal and the amounts are not, 50 l against 12 l, so the flow has to be
    // decided by pressure. The result is exactly 0, with no remainder from the solver.
    EXPECT_EQ(Equalise(Model::Real, k20C, bank, 50, air, cylinder, 12), 0);
    // A target below the cylinder's 150 bar gives 0 and not a negative amount, which would be gas
    // flowing back.
    EXPECT_EQ(FillTo(Model::Real, k20C, 100, air, cylinder, 12), 0);
}

// --- Plans ---

struct PlanCase {
    // One request with its expected answer. The table is run by two tests, so a new case is also
    // checked for its sums without further work.
    const char* name;
    Request request;
    Shortfall shortfall;
    std::vector<std::size_t> steps; // the sources, in order
    // Optional: the empty function tells Plans that shortfall and steps say enough.
    std::function<void(const Request&, const Plan&)> check = {};
};

// The sources of a shop: an oxygen bank of two cylinders, two helium quads, a leftover
// trimix, a compressor for air.
std::vector<Source> Shop() {
    // The expected steps below refer to these by index: 0 and 1 are oxygen at 180 and 120 bar, 2
    // and 3 helium at 200 and 150, 4 the leftover trimix at no cost, 5 the compressor.
    return {Bank(100, 0, 180, 50, 5),   Bank(100, 0, 120, 50, 5), Bank(0, 100, 200, 200, 40),
            Bank(0, 100, 150, 200, 40), Bank(18, 45, 100, 50, 0), Compressor(21, 0.5)};
}

// Gives the cylinder a residual. The request is taken by value, so the caller's own stays as it
// was and one request can be started from several pressures.
Request Shifted(Request r, double startPressure, double startO2, double startHe) {
    r.startPressure = startPressure;
    r.startO2 = startO2;
    r.startHe = startHe;
    return r;
}

// Has the sources used in the order of the list instead of leaving the order to the planner.
Request Listed(Request r) {
    r.order = Order::Listed;
    return r;
}

std::vector<PlanCase> PlanCases() {
    std::vector<PlanCase> cases;
    // Oxygen and air or a premix: whichever is cheaper.
    cases.push_back(
        {"ean32 from oxygen and air, the cheaper way",
         Fill(12, 32, 0, 200, {Bank(100, 0, 150, 50, 5), Compressor(21, 1), Compressor(32, 10)}),
         Shortfall::None,
         {0, 1}});
    // By ideal shares EAN32 takes (32 - 21) / 79 = 13,9 % oxygen and 86,1 % air, at prices of 5
    // and 1 some 1,56 per 1000 l. A premix at 10 loses against that, one at 0,9 wins.
    cases.push_back(
        {"ean32 from the premix, the cheaper way",
         Fill(12, 32, 0, 200, {Bank(100, 0, 150, 50, 5), Compressor(21, 1), Compressor(32, 0.9)}),
         Shortfall::None,
         {2}});
    // Equal prices: the plan aims at the target, not at a corner of the tolerance.
    cases.push_back({"free gases make the target itself",
                     Fill(12, 32, 0, 200, {Bank(100, 0, 150, 50), Compressor(21)}),
                     Shortfall::None,
                     {0, 1},
                     [](const Request&, const Plan& p) { EXPECT_NEAR(p.o2, 32, 1e-9); }});
    // The oxygen bank at 30 bar gives what it can, the one at 180 bar the rest.
    cases.push_back({"the emptiest bank first",
                     Fill(12, 40, 0, 200,
                          {Bank(100, 0, 180, 50, 5), Bank(100, 0, 30, 50, 5), Compressor(21, 1)}),
                     Shortfall::None,
                     {1, 0, 2},
                     [](const Request&, const Plan& p) {
                         // Equalised: the first bank stands where the cylinder does.
                         EXPECT_NEAR(*p.steps[0].bankAfter, p.steps[0].fillTo, 1e-9);
                         // Equalising cannot bring the cylinder up to the 30 bar the bank started
                         // from, as the bank falls while it gives.
                         EXPECT_LT(p.steps[0].fillTo, 30);
                     }});
    // Of each pair of banks the emptier one is taken, 1 before 0 and 3 before 2, which keeps the
    // fuller ones for fills that need their pressure.
    cases.push_back({"the shop's trimix, the leftover drained first",
                     Fill(24, 21, 35, 200, Shop()),
                     Shortfall::None,
                     {4, 1, 3, 5},
                     [](const Request& r, const Plan& p) {
                         // Without the leftover the same fill costs more.
                         Request without = r;
                         // An empty bank stays in the list, so the indexes of the other sources do
                         // not move and both plans are for the same shop.
                         without.sources[4].pressure = 0;
                         const Plan q = PlanBlend(without);
                         EXPECT_EQ(q.shortfall, Shortfall::None);
                         EXPECT_LT(p.totalCost, q.totalCost - 10);
                         // Drained: equalised with the cylinder.
                         EXPECT_NEAR(*p.steps[0].bankAfter, p.steps[0].fillTo, 1e-9);
                     }});
    // The first oxygen and the first helium bank do the work, then the compressor. A listed source
    // may be passed over, but the order is kept.
    cases.push_back({"as listed, the listed banks",
                     Listed(Fill(24, 21, 35, 200, Shop())),
                     Shortfall::None,
                     {0, 2, 5}});
    // 50 bar of Tx 21/35 carry 0,5 % helium only from 1 bar (absolute pressures).
    cases.push_back(
        {"a target that needs a bleed",
         Shifted(Fill(12, 32, 0, 200, {Bank(100, 0, 180, 50, 5), Compressor(21, 1)}), 50, 21, 35),
         Shortfall::Bleed,
         {0, 1},
         [](const Request& r, const Plan& p) {
             // By ideal gas the residual's 35 % helium at 1 bar, 2,01 bar absolute, make 35 × 2,01
             // / 201 = 0,35 % of the full cylinder. At 2 bar it is 35 × 3,01 / 201 = 0,52 %, over
             // the tolerance of 0,5.
             EXPECT_EQ(p.bleedTo, 1);
             EXPECT_TRUE(p.bleedFirst);
             // The plan's start is the cylinder after the bleed, not the 50 bar of the request.
             EXPECT_NEAR(p.startReading, 1, 0.01);
             // The highest whole bar: from 2 bar the answer is the same bleed.
             const Plan from2 = PlanBlend(Shifted(r, 2, 21, 35));
             EXPECT_EQ(from2.shortfall, Shortfall::Bleed);
             EXPECT_EQ(from2.bleedTo, 1);
             // Starting where the bleed would end, the plan needs no bleed. The two neighbours
             // together show that 1 bar is the border.
             const Plan from1 = PlanBlend(Shifted(r, 1, 21, 35));
             EXPECT_EQ(from1.shortfall, Shortfall::None);
         }});
    // Already the mix, above the pressure: bled to the whole bar of the target, no gas added.
    cases.push_back({"above the target: bled down to it",
                     Shifted(Fill(12, 21, 0, 200, {Compressor(21, 1)}), 230.5, 21, 0),
                     Shortfall::Bleed,
                     {},
                     [](const Request&, const Plan& p) { EXPECT_EQ(p.bleedTo, 200); }});
    // Bleeding to 200 bar would leave no room for the oxygen, so the pressure has to be lower than
    // in the case before, where the cylinder already held the mix.
    cases.push_back(
        {"above the target: bled to below it",
         Shifted(Fill(12, 32, 0, 200, {Bank(100, 0, 180, 50, 5), Compressor(21, 1)}), 230.5, 21, 0),
         Shortfall::Bleed,
         {0, 1},
         [](const Request&, const Plan& p) {
             EXPECT_LT(p.bleedTo, 200);
             // A whole bar, because it has to be set by hand on a gauge.
             EXPECT_EQ(p.bleedTo, std::floor(p.bleedTo));
         }});
    // The plan stops at the source that runs out: neither oxygen nor air is added after it, so the
    // helium step is the only one and also the last.
    cases.push_back({"a helium bank that falls short",
                     Fill(24, 18, 45, 230,
                          {Bank(100, 0, 200, 50, 5), Bank(0, 100, 50, 50, 40), Compressor(21, 1)}),
                     Shortfall::SourceShort,
                     {1},
                     [](const Request&, const Plan& p) {
                         EXPECT_EQ(p.shortSource, 1u);
                         EXPECT_FALSE(p.oxygenShort);
                         EXPECT_GT(p.shortBy, 1000);
                         EXPECT_NEAR(p.shortPressure, p.steps.back().fillTo, 1e-12);
                         // The bank has given all it can: it stands level with the cylinder, and
                         // no more flows without a booster.
                         EXPECT_NEAR(*p.banksAfter[1], p.shortPressure, 1e-9);
                     }});
    // The mix needs (50 - 21) / 79 = 36,7 % of 233 bar absolute as added oxygen, some 85 bar, from
    // a bank at 40 bar.
    cases.push_back({"an oxygen bank that falls short",
                     Fill(12, 50, 0, 232, {Bank(100, 0, 40, 20, 5), Compressor(21, 1)}),
                     Shortfall::SourceShort,
                     {0},
                     [](const Request&, const Plan& p) {
                         EXPECT_EQ(p.shortSource, 0u);
                         EXPECT_TRUE(p.oxygenShort);
                     }});
    // The residual's helium rules the mix out and no bleed gets the oxygen in: the cylinder
    // is emptied first, and the oxygen still falls short.
    cases.push_back(
        {"short even from an emptied cylinder",
         Shifted(Fill(12, 50, 0, 232, {Bank(100, 0, 40, 20, 5), Compressor(21, 1)}), 50, 21, 35),
         Shortfall::SourceShort,
         {0},
         [](const Request&, const Plan& p) {
             // The shortfall is the missing source and not the bleed, so the flag is what tells
             // that the steps assume an emptied cylinder.
             EXPECT_TRUE(p.bleedFirst);
             EXPECT_EQ(p.bleedTo, 0);
             EXPECT_TRUE(p.oxygenShort);
             // Emptied is 0 bar on the gauge; the open cylinder still holds an atmosphere of gas.
             EXPECT_NEAR(p.startReading, 0, 0.01);
         }});
    cases.push_back({"a compressor stops at its maximum",
                     Fill(12, 32, 0, 200,
                          {Bank(100, 0, 180, 50, 5),
                           [] {
                               // Built in place, since the helper has no parameter for a maximum.
                               Source s = Compressor(21, 1);
                               s.maximum = 150;
                               return s;
                           }()}),
                     Shortfall::SourceShort,
                     {0, 1},
                     [](const Request&, const Plan& p) {
                         EXPECT_EQ(p.shortSource, 1u);
                         // The compressor fills to its limit and the plan keeps that step, so the
                         // user sees how far the fill gets. Bleeding would not help against a
                         // maximum, hence no bleed.
                         EXPECT_NEAR(p.shortPressure, 150, 1e-9);
                         EXPECT_FALSE(p.bleedFirst);
                     }});
    // The boosted quad fills above its own 40 bar...
    cases.push_back(
        {"a boosted helium quad fills above its pressure",
         Fill(12, 18, 45, 200,
              {Bank(100, 0, 200, 50, 5), Boosted(0, 100, 40, 200, 10, 40), Compressor(21, 1)}),
         Shortfall::None,
         {0, 1, 2},
         [](const Request&, const Plan& p) { EXPECT_GT(p.steps[1].fillTo, 40); }});
    // ...and gives until it is down to its minimum.
    cases.push_back(
        {"a boosted helium quad drawn to its minimum",
         Fill(12, 10, 70, 200,
              {Bank(100, 0, 200, 50, 5), Boosted(0, 100, 40, 20, 10, 40), Compressor(21, 1)}),
         Shortfall::SourceShort,
         {0, 1},
         [](const Request&, const Plan& p) {
             EXPECT_EQ(p.shortSource, 1u);
             // 20 l from 40 down to 10 bar give roughly 600 l of helium, while 70 % of 12 l at 200
             // bar is near 1700 l. The booster has to stop at the minimum although the cylinder
             // still needs gas.
             EXPECT_NEAR(*p.banksAfter[1], 10, 1e-9);
         }});
    // A bank at 150 bar could give the oxygen for ean32 without help. The booster on the source is
    // enough for the refusal, whether or not the plan would use it.
    cases.push_back({"oxygen boost refused",
                     Fill(12, 32, 0, 200, {Boosted(100, 0, 150, 50, 10), Compressor(21)}),
                     Shortfall::OxygenBoost,
                     {}});
    // Oxygen and air can only make mixes without helium and with 21 to 100 % O2. Of those, air
    // lies nearest to 10/70.
    cases.push_back({"helium from no source: the nearest mix",
                     Fill(12, 10, 70, 200, {Bank(100, 0, 150, 50), Compressor(21)}),
                     Shortfall::NearestMix,
                     {},
                     [](const Request&, const Plan& p) {
                         EXPECT_NEAR(p.nearestO2, 21, 1e-9);
                         EXPECT_NEAR(p.nearestHe, 0, 1e-9);
                     }});
    // As listed the compressor goes first; the oxygen bank at 30 bar is then asked too late.
    cases.push_back({"as listed, a bank asked above its pressure",
                     Listed(Fill(12, 32, 0, 200, {Compressor(21, 1), Bank(100, 0, 30, 50, 5)})),
                     Shortfall::SourceShort,
                     {0},
                     [](const Request&, const Plan& p) {
                         // The bank was asked after the compressor had taken the cylinder beyond
                         // its 30 bar. It gives nothing and so has no step; askedAbove is the only
                         // trace of it.
                         EXPECT_EQ(p.askedAbove, std::vector<std::size_t>{1});
                         EXPECT_EQ(p.shortSource, 1u);
                         EXPECT_TRUE(p.oxygenShort);
                     }});
    return cases;
}

TEST(BlendStation, Plans) {
    for (const PlanCase& c : PlanCases()) {
        // Adds the name of the case to each failure inside the loop, also to those raised in
        // check.
        SCOPED_TRACE(c.name);
        const Plan p = PlanBlend(c.request);
        EXPECT_EQ(p.shortfall, c.shortfall);
        EXPECT_EQ(SourcesOf(p), c.steps);
        // Calling an empty std::function throws, so the test comes first.
        if (c.check)
            c.check(c.request, p);
    }
}

// Whatever the answer: costs are price times free gas, the total their sum; a bank not drawn
// from keeps its pressure; a plan that reaches its target ends on it.
TEST(BlendStation, EveryPlanAddsUp) {
    for (const PlanCase& c : PlanCases()) {
        SCOPED_TRACE(c.name);
        const Request& r = c.request;
        const Plan p = PlanBlend(r);
        // Holds for refused plans as well: the lists have an entry for each source even when there
        // are no steps.
        ASSERT_EQ(p.costPerSource.size(), r.sources.size());
        ASSERT_EQ(p.banksAfter.size(), r.sources.size());
        ASSERT_EQ(p.ideal.size(), p.steps.size());
        std::vector<double> perSource(r.sources.size(), 0);
        for (const Step& s : p.steps) {
            // The tolerance is relative, so for a source without a price it is 0 and the cost has
            // to be exactly 0.
            EXPECT_NEAR(s.cost, r.sources[s.source].price * s.freeGas / 1000, 1e-12 * s.cost);
            EXPECT_GT(s.freeGas, 0);
            perSource[s.source] += s.cost;
        }
        for (std::size_t i = 0; i < r.sources.size(); ++i) {
            EXPECT_NEAR(p.costPerSource[i], perSource[i], 1e-12);
            // No cost alone does not prove that a source was idle, since free gas costs nothing
            // either. Only with a price above 0 does it, and then the pressure must be untouched
            // to the last bit. A compressor passes with both sides unset.
            if (perSource[i] == 0 && r.sources[i].price > 0) {
                EXPECT_EQ(p.banksAfter[i], r.sources[i].pressure);
            }
        }
        EXPECT_NEAR(p.totalCost, std::accumulate(perSource.begin(), perSource.end(), 0.0),
                    1e-12 * p.totalCost);
        // Strictly rising: a step adds gas, and one that did not raise the pressure could not be
        // followed on a gauge.
        for (std::size_t k = 1; k < p.steps.size(); ++k)
            EXPECT_GT(p.steps[k].fillTo, p.steps[k - 1].fillTo);
        if (r.order == Order::Listed) {
            EXPECT_TRUE(
                std::is_sorted(p.steps.begin(), p.steps.end(),
                               [](const Step& a, const Step& b) { return a.source < b.source; }));
        }
        // After its bleed a plan has to reach the target as well as one without; the other answers
        // end short of it or have no steps.
        if (p.shortfall == Shortfall::None || p.shortfall == Shortfall::Bleed) {
            EXPECT_NEAR(p.settledPressure, r.targetPressure, 1e-9 * r.targetPressure);
            EXPECT_LE(std::fabs(p.o2 - r.targetO2), r.toleranceO2 + 1e-9);
            EXPECT_LE(std::fabs(p.he - r.targetHe), r.toleranceHe + 1e-9);
            // A bleed alone can reach the target, as in the case bled down to 200 bar, and back()
            // on an empty vector is undefined.
            if (!p.steps.empty()) {
                EXPECT_NEAR(p.steps.back().o2After, p.o2, 1e-9);
                EXPECT_NEAR(p.steps.back().heAfter, p.he, 1e-9);
            }
        }
    }
}

// The hand calculation of ean32 from an empty cylinder (1 atm of air): oxygen to
// p (m - 0,21) / 0,79, air to the top; free gas is the partial pressure times the volume.
TEST(BlendStation, IdealPlanIsTheHandCalculation) {
    const Request r = Fill(12, 32, 0, 200, {Bank(100, 0, 150, 50, 5), Compressor(21, 1)});
    const Plan p = PlanBlend(r);
    ASSERT_EQ(p.ideal.size(), 2u);
    // The target is a gauge pressure, and the sums of partial pressures need the absolute one.
    const double total = 200 + kAtm;
    // Takes the share the plan has chosen. Oxygen is the dearer gas here, so the cheapest plan may
    // lie below 32 % within the tolerance.
    const double m = p.o2 / 100;
    const double oxygen = total * (m - 0.21) / 0.79;
    // The atmosphere of air in the cylinder cancels out: adding that much oxygen to 1 atm raises
    // the gauge from 0 by the same amount. With 32 % it would be 201,01 × 0,11 / 0,79 = 27,99 bar.
    EXPECT_NEAR(p.ideal[0].fillTo, oxygen, 1e-9);
    // Free gas is counted at 1 atm: 27,99 bar × 12 l / 1,01325 = 331 l.
    EXPECT_NEAR(p.ideal[0].freeGas, oxygen * r.volume / kAtm, 1e-9);
    EXPECT_NEAR(p.ideal[1].fillTo, 200, 1e-9);
    EXPECT_NEAR(p.ideal[1].freeGas, (200 - oxygen) * r.volume / kAtm, 1e-9);
    // Mostly nitrogen at 200 bar and 20 °C: a little above ideal (nitrogen alone 1,052).
    EXPECT_GT(p.compressibility, 1);
    EXPECT_LT(p.compressibility, 1.05);
}

// Warm readings: the same fill read at 40 °C stands higher, and settles to the target.
TEST(BlendStation, WarmReadingsSettleToTheTarget) {
    Request r = Fill(12, 32, 0, 200, {Bank(100, 0, 180, 50, 5), Compressor(21, 1)});
    // Planned at the default temperatures, to compare with the same fill read warm.
    const Plan cold = PlanBlend(r);
    r.fillTemperature = 40;
    const Plan warm = PlanBlend(r);
    ASSERT_EQ(warm.shortfall, Shortfall::None);
    // Ideal gas alone gives 201 × 313,15 / 293,15 = 214,7 bar absolute, nearly 14 bar more, so a
    // rise of 10 leaves room for the equation of state.
    EXPECT_GT(warm.steps.back().fillTo, cold.steps.back().fillTo + 10);
    EXPECT_NEAR(warm.settledPressure, 200, 1e-9 * 200);
}

// Seeded random shops, cylinders and targets: whatever the answer, the physics holds. A bank
// that is not boosted never ends below the cylinder it filled, a booster stops at its minimum,
// a compressor at its maximum; a plan that reaches its target ends on it; a bleed is to the
// highest whole bar.
TEST(BlendStation, RandomShopsKeepThePhysics) {
    // A fixed seed makes a failing run repeatable. The generator's numbers are laid down by the
    // standard, but not how the distribution uses them, so another library may draw other shops.
    std::mt19937 rng(24);
    const auto uniform = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng);
    };
    const auto chance = [&](double p) { return uniform(0, 1) < p; };
    for (int run = 0; run < 300; ++run) {
        Request r;
        r.volume = uniform(3, 50);
        r.startPressure = chance(0.3) ? 0 : uniform(0, 250);
        r.startO2 = uniform(5, 60);
        // Helium is drawn from what oxygen leaves, here and below, so no mix exceeds 100 %.
        // PlanBlend would refuse such a request by throwing, which would end the test.
        r.startHe = chance(0.5) ? uniform(0, 100 - r.startO2) : 0;
        r.targetO2 = uniform(8, 60);
        r.targetHe = chance(0.6) ? uniform(0, 100 - r.targetO2) : 0;
        // Often below the start pressure, which can be up to 250 bar, so that bleeds turn up among
        // the answers.
        r.targetPressure = uniform(50, 300);
        r.fillTemperature = uniform(0, 50);
        r.settledTemperature = uniform(0, 40);
        r.order = chance(0.3) ? Order::Listed : Order::Automatic;
        // From one source to as many as are allowed; i only counts down and is not used as an
        // index.
        for (int i = 1 + static_cast<int>(rng() % kMaxSources); i > 0; --i) {
            Source s;
            // Cases 3 and 4 share the default, so two draws in five are a random mix and the rest
            // oxygen, helium or air.
            switch (rng() % 5) {
            case 0:
                s.o2 = 100;
                break;
            case 1:
                s.o2 = 0;
                s.he = 100;
                break;
            case 2:
                s.o2 = 21;
                break;
            default:
                s.o2 = uniform(10, 40);
                s.he = uniform(0, 100 - s.o2);
            }
            // Pure oxygen does not come from a compressor here. A quarter of the other sources
            // have no pressure, and half of those get a maximum.
            if (s.o2 < 100 && chance(0.25)) {
                if (chance(0.5))
                    s.maximum = uniform(150, 300);
            } else {
                s.pressure = uniform(0, 300);
                // The remaining banks have no volume and thus no end of gas, but their pressure
                // limits them still.
                if (chance(0.85))
                    s.volume = uniform(10, 400);
                // Leaving oxygen out keeps the refusal for boosted oxygen from taking up the runs,
                // and the switch below relies on it.
                if (s.o2 < 100 && chance(0.2)) {
                    s.boost = true;
                    s.minimum = uniform(0, 30);
                }
            }
            s.price = uniform(0, 50);
            r.sources.push_back(s);
        }
        SCOPED_TRACE("run " + std::to_string(run));
        const Plan p = PlanBlend(r);
        ASSERT_EQ(p.ideal.size(), p.steps.size());
        double total = 0;
        for (const Step& s : p.steps) {
            const Source& source = r.sources[s.source];
            EXPECT_GT(s.freeGas, 0);
            EXPECT_NEAR(s.cost, source.price * s.freeGas / 1000, 1e-12 * s.cost);
            total += s.cost;
            // A missing pressure marks the compressor, so this test must come before those that
            // read the pressure.
            if (!source.pressure) {
                EXPECT_FALSE(s.bankAfter);
                if (source.maximum) {
                    EXPECT_LE(s.fillTo, *source.maximum + 1e-9);
                }
            } else if (source.boost) {
                // A bank may start below its minimum, say 12 bar with a minimum of 25. It then
                // stays at 12, which is why the smaller of the two is the bound.
                EXPECT_GE(*s.bankAfter, std::min(source.minimum, *source.pressure) - 1e-9);
            } else {
                // Without a booster gas flows only downhill, so the bank ends no lower than the
                // cylinder it filled.
                EXPECT_GE(*s.bankAfter, s.fillTo - 1e-9);
            }
        }
        EXPECT_NEAR(p.totalCost, total, 1e-12 * total);
        switch (p.shortfall) {
        case Shortfall::Bleed:
            EXPECT_EQ(p.bleedTo, std::floor(p.bleedTo));
            EXPECT_LT(p.bleedTo, r.startPressure);
            // The bleed must be the highest whole bar that works, so one bar more must not give a
            // plan without shortfall. Where one bar more is not below the start pressure there is
            // nothing to try: from 37,5 bar a bleed to 37 leaves no whole bar between.
            if (p.bleedTo + 1 < r.startPressure) {
                Request higher = r;
                higher.startPressure = p.bleedTo + 1;
                EXPECT_NE(PlanBlend(higher).shortfall, Shortfall::None);
            }
            // A plan with a bleed has to meet the target like one without, so it goes through the
            // same checks.
            [[fallthrough]];
        case Shortfall::None:
            EXPECT_NEAR(p.settledPressure, r.targetPressure, 1e-9 * r.targetPressure);
            EXPECT_LE(std::fabs(p.o2 - r.targetO2), r.toleranceO2 + 1e-9);
            EXPECT_LE(std::fabs(p.he - r.targetHe), r.toleranceHe + 1e-9);
            break;
        case Shortfall::SourceShort:
            EXPECT_GT(p.shortBy, 0);
            // Comparing with exactly 100 is sound: pure oxygen was set as a literal, and the other
            // sources have at most 40 %.
            EXPECT_EQ(p.oxygenShort, r.sources[p.shortSource].o2 == 100);
            break;
        case Shortfall::NearestMix:
            EXPECT_TRUE(p.steps.empty());
            EXPECT_GE(p.nearestO2, 0);
            EXPECT_GE(p.nearestHe, 0);
            EXPECT_LE(p.nearestO2 + p.nearestHe, 100 + 1e-9);
            break;
        case Shortfall::OxygenBoost:
            // The shops above have no boosted oxygen, so this answer would be an error of the
            // planner.
            ADD_FAILURE() << "oxygen is never boosted here";
        }
    }
}

struct BadCase {
    // A single change to a valid request and the whole message that PlanBlend must throw for it.
    const char* name;
    std::function<void(Request&)> spoil;
    std::string message;
};

TEST(BlendStation, RefusesWhatTheEngineCannotHold) {
    const std::string temperature = "Temperatur außerhalb des Modellbereichs (-20 bis 60 °C)";
    const std::string pressure = "Druck außerhalb des Modellbereichs (0 bis 400 bar absolut)";
    const std::string shares = "Gasanteile außerhalb des Modellbereichs (0 bis 100 %)";
    // The limits are absolute and the entries gauge: 399 bar plus 1,013 of air exceeds 400, and -2
    // bar would be below a vacuum. A NaN compares false with everything, so a range check has to
    // be written to catch it. The target mix fails by its sum, 32 + 80 = 112 %.
    const BadCase cases[] = {
        {"fill temperature", [](Request& r) { r.fillTemperature = 61; }, temperature},
        {"settled temperature", [](Request& r) { r.settledTemperature = -21; }, temperature},
        {"nan temperature", [](Request& r) { r.fillTemperature = NAN; }, temperature},
        {"target pressure", [](Request& r) { r.targetPressure = 399; }, pressure},
        {"start pressure", [](Request& r) { r.startPressure = -2; }, pressure},
        {"source pressure", [](Request& r) { r.sources[0].pressure = 400; }, pressure},
        {"compressor maximum", [](Request& r) { r.sources[1].maximum = 500; }, pressure},
        {"target mix", [](Request& r) { r.targetHe = 80; }, shares},
        {"source mix", [](Request& r) { r.sources[0].o2 = 101; }, shares},
        {"tolerance", [](Request& r) { r.toleranceO2 = -1; }, shares},
        {"volume", [](Request& r) { r.volume = 0; }, "Volumen muss größer als 0 sein"},
        {"bank volume", [](Request& r) { r.sources[0].volume = -5; },
         "Volumen muss größer als 0 sein"},
        {"price", [](Request& r) { r.sources[1].price = -1; }, "Preis darf nicht negativ sein"},
        {"seven sources", [](Request& r) { r.sources.resize(7, Compressor(21)); },
         "Höchstens 6 Quellen"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Two sources, an oxygen bank at 0 and a compressor at 1, which the changes address by
        // index. It is built anew for each case, so that one change is the only reason to refuse.
        Request r = Fill(12, 32, 0, 200, {Bank(100, 0, 150, 50), Compressor(21)});
        c.spoil(r);
        try {
            PlanBlend(r);
            // Reached only when PlanBlend returned. It records a failure without throwing, so the
            // loop goes on with the next case.
            ADD_FAILURE() << "no failure";
        } catch (const OutOfRange& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

} // namespace
} // namespace marivo::blend
