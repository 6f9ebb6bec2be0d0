#include "bestmix.h"

#include "gas/cnstable.h"
#include "common/numbers.h"

namespace marivo {

namespace {

// Every operation below is one rounded extended step in the order written: the loop tests
// and the change marks compare exactly, so a reordered or fused step changes results.

constexpr Extended kAirN2 = 0.79_x;
constexpr Extended kAirO2 = 0.21_x;
constexpr Extended kCoarseStep = 0.1_x;
constexpr Extended kFineStep = 0.01_x;

// O2 partial pressure at the maximum depth for an O2 share in percent. The ambient pressure
// (maxDepth / 10 + airPressure) is pamb: the same steps on the same values, computed once.
Real PO2AtMaxDepth(Real pamb, Real shareO2) {
    return pamb * shareO2 / 100;
}

// r(shareO2) + r(shareN2), the shares as shown, each rounded in turn.
Real ShownSum(Real shareO2, Real shareN2) {
    const Real o2 = RoundToTenth(shareO2);
    return o2 + RoundToTenth(shareN2);
}

Real HeliumShare(Real sum) {
    return RoundToTenth(sum) >= 100 ? Real(0) : 100 - sum;
}

// The result's mix and limits from the working values; gives the N2 partial pressure of the
// mix at the maximum depth.
Real FillResult(const BestMixInput& in, Real pamb, Real shareO2, Real shareN2, Real shareHe,
                Real pO2, Real load, BestMixResult& r) {
    r.pO2max = PO2AtMaxDepth(pamb, shareO2);
    const Real ppN2 = shareN2 * pamb / 100;
    r.maxN2Depth = (ppN2 / kAirN2 - in.airPressure) * 10;
    r.maxCns = load;
    // The surface is taken as exactly 1 bar here, and as airPressure for pO2min below.
    const Real p = in.pO2min * 100 / shareO2;
    r.minDepth = (p - 1) * 10;
    if (r.minDepth < 0)
        r.minDepth = 0;
    r.pO2min = (r.minDepth / 10 + in.airPressure) * shareO2 / 100;
    r.n2o2Depth = (ppN2 + pO2 - in.airPressure) * 10;
    r.o2Percent = shareO2;
    r.n2Percent = shareN2;
    r.hePercent = shareHe;
    return ppN2;
}

int Sign(Real x) {
    return x < 0 ? -1 : x > 0 ? 1 : 0;
}

} // namespace

BestMixResult ComputeBestMix(const BestMixInput& in) {
    BestMixResult r;

    const Real ppN2max = (in.maxN2Depth / 10 + in.airPressure) * kAirN2;
    const Real pamb = in.maxDepth / 10 + in.airPressure;
    Real shareN2 = ppN2max * 100 / pamb;
    Real shareO2 = in.pO2max * 100 / pamb;
    Real pO2 = in.pO2max;
    // A pO2max beyond the ambient pressure would ask for more than pure oxygen.
    const bool o2Capped = shareO2 > 100;
    if (o2Capped) {
        shareO2 = 100;
        pO2 = PO2AtMaxDepth(pamb, shareO2);
    }

    // Lower O2 until the CNS load fits, then N2 until the shown shares fit into 100 %.
    //
    // Both loops may run up to the pass cap, so a pass recomputes only what depends on a working
    // value that moved since it was last computed. Each such value is a pure function of the
    // moved value, so the bits, and any fault with the step it arises at, are those of
    // computing every step afresh.
    Real shownO2;
    Real shownN2;
    Real sum;
    Real load;
    bool o2Moved = true; // shareO2 and pO2
    bool n2Moved = true;
    for (;;) {
        ++r.passes.main;
        if (o2Moved)
            shownO2 = RoundToTenth(shareO2);
        if (n2Moved)
            shownN2 = RoundToTenth(shareN2);
        sum = shownO2 + shownN2;
        if (o2Moved)
            load = CnsLoad(pO2, in.bottomTime);
        const bool overLoad = load > in.maxCns;
        const bool overSum = sum > 100;
        o2Moved = overLoad;
        n2Moved = !overLoad && overSum;
        if (overLoad) {
            shareO2 = shareO2 - kCoarseStep;
            pO2 = PO2AtMaxDepth(pamb, shareO2);
        } else if (overSum) {
            shareN2 = shareN2 - kCoarseStep;
        }
        if (!overSum && !overLoad)
            break;
        if (r.passes.main == kBestMixPassCap)
            throw NoSolution();
    }

    Real shareHe = HeliumShare(sum);
    const Real ppN2 = FillResult(in, pamb, shareO2, shareN2, shareHe, pO2, load, r);

    if (in.heliAirOnly && shareHe != 0) {
        // Bring O2 and N2 into the ratio of air. N2 moves first; once the mix holds relatively
        // more O2 than N2 at depth, O2 moves instead and N2 stays.
        bool adjustO2 = false;
        int lastN2Sign = 0;  // sign of j in the last pass that moved N2
        bool fineN2 = false; // a coarse N2 step overshot: every later N2 step is fine
        // The same recomputation rule as above. The load is valid: pO2 is the last main pass's.
        Real o2Ratio;
        Real n2Ratio;
        Real o2Air;
        Real n2Air;
        Real a;
        Real b;
        o2Moved = true;
        n2Moved = true;
        bool aStale = true;
        bool bStale = true;
        for (;;) {
            ++r.passes.heliAir;
            if (o2Moved)
                o2Ratio = pO2 / shareO2;
            if (n2Moved)
                n2Ratio = ppN2 / shareN2;
            if (o2Ratio > n2Ratio)
                adjustO2 = true;
            if (o2Moved)
                o2Air = shareO2 / kAirO2;
            if (n2Moved)
                n2Air = shareN2 / kAirN2;
            const Real j = o2Air - n2Air;
            const int sign = Sign(j);
            o2Moved = adjustO2 && sign != 0;
            n2Moved = !adjustO2 && sign != 0;
            if (o2Moved) {
                shareO2 = sign < 0 ? shareO2 + kCoarseStep : shareO2 - kFineStep;
                pO2 = PO2AtMaxDepth(pamb, shareO2);
            } else if (n2Moved) {
                if (lastN2Sign != 0 && sign != lastN2Sign)
                    fineN2 = true;
                const Extended step = fineN2 ? kFineStep : kCoarseStep;
                shareN2 = sign < 0 ? shareN2 - step : shareN2 + step;
                lastN2Sign = sign;
            }
            if (o2Moved)
                load = CnsLoad(pO2, in.bottomTime);
            if (o2Moved || aStale)
                a = IntPart(shareO2 * 10 / kAirO2 + 0.5_x);
            if (n2Moved || bStale)
                b = IntPart(shareN2 * 10 / kAirN2 + 0.5_x);
            aStale = bStale = false;
            if (a == b)
                break;
            if (r.passes.heliAir == kBestMixPassCap)
                throw NoSolution();
        }
        sum = ShownSum(shareO2, shareN2);
        shareHe = HeliumShare(sum);
        FillResult(in, pamb, shareO2, shareN2, shareHe, pO2, load, r);
    }

    r.pO2maxChanged = r.pO2max != in.pO2max || o2Capped;
    r.maxN2DepthChanged = r.maxN2Depth != in.maxN2Depth;
    r.maxCnsChanged = r.maxCns != in.maxCns;
    r.minDepthChanged = r.minDepth != in.minDepth;
    r.pO2minChanged = r.pO2min != in.pO2min;
    return r;
}

} // namespace marivo
