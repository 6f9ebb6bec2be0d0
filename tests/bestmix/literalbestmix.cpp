#include "literalbestmix.h"

#include "gas/cnstable.h"
#include "common/numbers.h"

namespace marivo::testing_oracle {

namespace {

Real PO2At(const BestMixInput& in, Real shareO2) {
    return (in.maxDepth / 10 + in.airPressure) * shareO2 / 100;
}

Real ShownSum(Real shareO2, Real shareN2) {
    const Real o2 = RoundToTenth(shareO2);
    return o2 + RoundToTenth(shareN2);
}

Real HeShare(Real sum) {
    return RoundToTenth(sum) >= 100 ? Real(0) : 100 - sum;
}

Real Results(const BestMixInput& in, Real pamb, Real shareO2, Real shareN2, Real shareHe, Real pO2,
             Real load, BestMixResult& r) {
    r.pO2max = PO2At(in, shareO2);
    const Real ppN2 = shareN2 * pamb / 100;
    r.maxN2Depth = (ppN2 / 0.79_x - in.airPressure) * 10;
    r.maxCns = load;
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

} // namespace

BestMixResult LiteralBestMix(const BestMixInput& in) {
    BestMixResult r;
    const Real ppN2max = (in.maxN2Depth / 10 + in.airPressure) * 0.79_x;
    const Real pamb = in.maxDepth / 10 + in.airPressure;
    Real shareN2 = ppN2max * 100 / pamb;
    Real shareO2 = in.pO2max * 100 / pamb;
    Real pO2 = in.pO2max;
    const bool capped = shareO2 > 100;
    if (capped) {
        shareO2 = 100;
        pO2 = PO2At(in, shareO2);
    }

    Real sum;
    Real load;
    for (;;) {
        ++r.passes.main;
        sum = ShownSum(shareO2, shareN2);
        load = CnsLoad(pO2, in.bottomTime);
        if (load > in.maxCns) {
            shareO2 = shareO2 - 0.1_x;
            pO2 = PO2At(in, shareO2);
        } else if (sum > 100) {
            shareN2 = shareN2 - 0.1_x;
        }
        if (!(sum > 100 || load > in.maxCns))
            break;
        if (r.passes.main == kBestMixPassCap)
            throw NoSolution();
    }
    Real shareHe = HeShare(sum);
    const Real ppN2 = Results(in, pamb, shareO2, shareN2, shareHe, pO2, load, r);

    if (in.heliAirOnly && shareHe != 0) {
        bool adjustO2 = false;
        int keptSign = 0;
        bool fine = false;
        for (;;) {
            ++r.passes.heliAir;
            const Real left = pO2 / shareO2;
            const Real right = ppN2 / shareN2;
            if (left > right)
                adjustO2 = true;
            const Real j = shareO2 / 0.21_x - shareN2 / 0.79_x;
            if (adjustO2) {
                if (j < 0) {
                    shareO2 = shareO2 + 0.1_x;
                    pO2 = PO2At(in, shareO2);
                } else if (j > 0) {
                    shareO2 = shareO2 - 0.01_x;
                    pO2 = PO2At(in, shareO2);
                }
            } else if (j != 0) {
                const int sign = j < 0 ? -1 : 1;
                if (keptSign == -sign)
                    fine = true;
                const Extended step = fine ? 0.01_x : 0.1_x;
                if (j < 0)
                    shareN2 = shareN2 - step;
                else
                    shareN2 = shareN2 + step;
                keptSign = sign;
            }
            load = CnsLoad(pO2, in.bottomTime);
            const Real a = IntPart(shareO2 * 10 / 0.21_x + 0.5_x);
            const Real b = IntPart(shareN2 * 10 / 0.79_x + 0.5_x);
            if (a == b)
                break;
            if (r.passes.heliAir == kBestMixPassCap)
                throw NoSolution();
        }
        sum = ShownSum(shareO2, shareN2);
        shareHe = HeShare(sum);
        Results(in, pamb, shareO2, shareN2, shareHe, pO2, load, r);
    }

    r.pO2maxChanged = r.pO2max != in.pO2max || capped;
    r.maxN2DepthChanged = r.maxN2Depth != in.maxN2Depth;
    r.maxCnsChanged = r.maxCns != in.maxCns;
    r.minDepthChanged = r.minDepth != in.minDepth;
    r.pO2minChanged = r.pO2min != in.pO2min;
    return r;
}

} // namespace marivo::testing_oracle
