#include "bestmix.h"

#include "common/numbers.h"
#include "gas/cnstable.h"
#include "sharesteps.h"

#include <algorithm>
#include <optional>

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

// Skipping runs of like passes.
//
// Over most of a long loop each pass makes the change the pass before made: the same share moves
// by the same step and every test comes out the same. Such a run is skipped in one go.
// ShareSteps gives the moving share after any number of passes exactly; the end of the run, the
// first pass that would stop, step otherwise or fault, is searched for by evaluating single
// passes of the run on their own; the loop then steps that pass as always. So the shares, the
// pass count and any fault are those of stepping every pass.
//
// The search is sound because within a run the moving share moves one way inside one binade,
// and every value a pass tests (the shown share and the sum, pO2 and the CNS load, j, a or b,
// the N2 ratio) comes from it through rounded operations each monotone in their operand. The
// load is too: 0 below the table and bottomTime / limit × 100 on it, where the limit never rises
// with pO2. A test that has the same outcome at the first pass and at a later one has it at
// every pass between, and the same holds for each operation staying clear of overflow: the
// passes alike to the first form a prefix of the run.

// Whether f() holds and raises no FloatFault.
template <class F> bool HoldsWithoutFault(F f) {
    try {
        return f();
    } catch (const FloatFault&) {
        return false;
    }
}

// The number of passes k = 0, 1, ..., last that are alike to pass 0. evaluate(k) gives what
// pass k tests, or nothing where it stops or faults; the passes alike to pass 0 form a prefix.
template <class Evaluate> std::int64_t RunLength(std::int64_t last, Evaluate evaluate) {
    if (last < 0)
        return 0;
    const auto first = evaluate(std::int64_t{0});
    if (!first)
        return 0;
    const auto alike = [&](std::int64_t k) {
        const auto figures = evaluate(k);
        return figures && *figures == *first;
    };
    // Most runs end where the binade or the cap ends them: one evaluation tells.
    if (alike(last))
        return last + 1;
    // Doubling steps, then halving: a short run costs few evaluations, a long one its logarithm.
    std::int64_t good = 0;   // alike
    std::int64_t bad = last; // not alike
    for (std::int64_t step = 1; good + step < bad; step *= 2) {
        if (!alike(good + step)) {
            bad = good + step;
            break;
        }
        good += step;
    }
    while (bad - good > 1) {
        const std::int64_t k = good + (bad - good) / 2;
        (alike(k) ? good : bad) = k;
    }
    return good + 1;
}

// The last pass of a run a loop that has made `passes` passes may skip: the pass after the run,
// stepped as always, is at most the one that reaches the cap.
std::int64_t LastSkippable(std::int32_t passes, std::int32_t cap) {
    return std::int64_t{cap} - 2 - passes;
}

// The main loop lowering O2 (the load above maxCns), from a pass whose pO2 is shareO2's: skips
// the passes that still find the load above maxCns and moves shareO2 and pO2 past them. Gives the
// passes skipped.
std::int64_t SkipLoweringO2(const BestMixInput& in, Real pamb, Real shownN2, Real& shareO2,
                            Real& pO2, std::int64_t last) {
    const auto steps = ShareSteps::From(shareO2, kCoarseStep, false);
    if (!steps)
        return 0;
    const std::int64_t n =
        RunLength(std::min(last, steps->Count() - 1), [&](std::int64_t k) -> std::optional<int> {
            const bool over = HoldsWithoutFault([&] {
                const Real x = steps->After(k);
                static_cast<void>(RoundToTenth(x) + shownN2); // the sum tests nothing here
                if (!(CnsLoad(PO2AtMaxDepth(pamb, x), in.bottomTime) > in.maxCns))
                    return false;
                static_cast<void>(PO2AtMaxDepth(pamb, steps->After(k + 1)));
                return true;
            });
            return over ? std::optional<int>(0) : std::nullopt;
        });
    if (n > 0) {
        shareO2 = steps->After(n);
        pO2 = PO2AtMaxDepth(pamb, shareO2);
    }
    return n;
}

// The main loop lowering N2 (the load within maxCns and O2 staying): skips the passes that find
// the shown sum still above 100 and moves shareN2 past them. Gives the passes skipped.
std::int64_t SkipLoweringN2(Real shownO2, Real& shareN2, std::int64_t last) {
    const auto steps = ShareSteps::From(shareN2, kCoarseStep, false);
    if (!steps)
        return 0;
    const std::int64_t n =
        RunLength(std::min(last, steps->Count() - 1), [&](std::int64_t k) -> std::optional<int> {
            const bool over =
                HoldsWithoutFault([&] { return shownO2 + RoundToTenth(steps->After(k)) > 100; });
            return over ? std::optional<int>(0) : std::nullopt;
        });
    if (n > 0)
        shareN2 = steps->After(n);
    return n;
}

// The HeliAir loop moving O2 (adjustO2 on) with j of the sign given, from a pass whose pO2 is
// shareO2's: skips the passes that keep j's sign and a's side of b (N2 stays, and with it n2Air
// and b), moves shareO2 and pO2 past them and sets the load of the last one. Gives the passes
// skipped.
std::int64_t SkipMovingO2(const BestMixInput& in, Real pamb, Real n2Air, Real b, int sign,
                          Real& shareO2, Real& pO2, Real& load, std::int64_t last) {
    const bool up = sign < 0;
    const auto steps = ShareSteps::From(shareO2, up ? kCoarseStep : kFineStep, up);
    if (!steps)
        return 0;
    const std::int64_t n =
        RunLength(std::min(last, steps->Count() - 1), [&](std::int64_t k) -> std::optional<int> {
            std::optional<int> side;
            HoldsWithoutFault([&] {
                const Real x = steps->After(k);
                // The O2 ratio only sets adjustO2, which is on; p / x is about pamb / 100, so it
                // cannot overflow.
                static_cast<void>(PO2AtMaxDepth(pamb, x) / x);
                if (Sign(x / kAirO2 - n2Air) != sign)
                    return false;
                const Real next = steps->After(k + 1);
                static_cast<void>(CnsLoad(PO2AtMaxDepth(pamb, next), in.bottomTime));
                const Real a = IntPart(next * 10 / kAirO2 + 0.5_x);
                if (a == b)
                    return false;
                side = a < b ? -1 : 1;
                return true;
            });
            return side;
        });
    if (n > 0) {
        shareO2 = steps->After(n);
        pO2 = PO2AtMaxDepth(pamb, shareO2);
        load = CnsLoad(pO2, in.bottomTime);
    }
    return n;
}

// The HeliAir loop moving N2 (adjustO2 off) with j of the sign given, after a pass that moved
// N2 with that sign (so the step stays coarse or fine): skips the passes that keep adjustO2 off,
// j's sign and b's side of a (O2 stays, and with it its ratio, o2Air and a) and moves shareN2
// past them. Gives the passes skipped.
std::int64_t SkipMovingN2(Real ppN2, Real o2Ratio, Real o2Air, Real a, int sign, bool fine,
                          Real& shareN2, std::int64_t last) {
    const auto steps = ShareSteps::From(shareN2, fine ? kFineStep : kCoarseStep, sign > 0);
    if (!steps)
        return 0;
    const std::int64_t n =
        RunLength(std::min(last, steps->Count() - 1), [&](std::int64_t k) -> std::optional<int> {
            std::optional<int> side;
            HoldsWithoutFault([&] {
                const Real y = steps->After(k);
                if (o2Ratio > ppN2 / y || Sign(o2Air - y / kAirN2) != sign)
                    return false;
                const Real b = IntPart(steps->After(k + 1) * 10 / kAirN2 + 0.5_x);
                if (a == b)
                    return false;
                side = b < a ? -1 : 1;
                return true;
            });
            return side;
        });
    if (n > 0)
        shareN2 = steps->After(n);
    return n;
}

// What a loop carries from one pass to the next; each pass is a function of it alone. A pass
// that continues and leaves it as an earlier pass found it has begun a cycle that never ends.
struct CarriedState {
    Real shareO2;
    Real pO2;
    Real shareN2;
    bool adjustO2 = false;
    int lastN2Sign = 0;
    bool fineN2 = false;

    bool operator==(const CarriedState& o) const {
        return SameBits(shareO2, o.shareO2) && SameBits(pO2, o.pO2) &&
               SameBits(shareN2, o.shareN2) && adjustO2 == o.adjustO2 &&
               lastN2Sign == o.lastN2Sign && fineN2 == o.fineN2;
    }

private:
    static bool SameBits(Real a, Real b) {
        const ExtendedBits x = BitsOf(a.value());
        const ExtendedBits y = BitsOf(b.value());
        return x.signExponent == y.signExponent && x.significand == y.significand;
    }
};

// The change a pass made, to tell a run: which share moved, which way and by which step.
enum class Move { None, O2Down, N2Down, O2Up, N2Up, N2DownFine, N2UpFine };

} // namespace

// Skipping a run once it has begun (two passes in a row made the same change), and ending a
// loop that has entered a cycle at once.
BestMixResult ComputeBestMix(const BestMixInput& in, const BestMixLoops& loops) {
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
    Move lastMove = Move::None;
    int alikeMoves = 0; // passes in a row that made lastMove
    for (;;) {
        if (loops.skipRuns && alikeMoves >= 2) {
            const std::int64_t last = LastSkippable(r.passes.main, loops.passCap);
            const std::int64_t skipped = lastMove == Move::O2Down
                                             ? SkipLoweringO2(in, pamb, shownN2, shareO2, pO2, last)
                                             : SkipLoweringN2(shownO2, shareN2, last);
            r.passes.main += static_cast<std::int32_t>(skipped);
            if (skipped > 0)
                o2Moved = n2Moved = true;
        }
        const CarriedState before{shareO2, pO2, shareN2};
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
        if (r.passes.main == loops.passCap)
            throw NoSolution();
        if (loops.skipRuns) {
            // The shares only fall, so the only cycle is a step too small to move them.
            if (CarriedState{shareO2, pO2, shareN2} == before)
                throw NoSolution();
            const Move move = overLoad ? Move::O2Down : Move::N2Down;
            alikeMoves = move == lastMove ? alikeMoves + 1 : 1;
            lastMove = move;
        }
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
        lastMove = Move::None;
        alikeMoves = 0;
        int lastSign = 0;
        CarriedState earlier; // at the start of the pass before
        for (;;) {
            if (loops.skipRuns && alikeMoves >= 2) {
                const std::int64_t last = LastSkippable(r.passes.heliAir, loops.passCap);
                const std::int64_t skipped =
                    lastMove == Move::O2Up || lastMove == Move::O2Down
                        ? SkipMovingO2(in, pamb, n2Air, b, lastSign, shareO2, pO2, load, last)
                        : SkipMovingN2(ppN2, o2Ratio, o2Air, a, lastSign, fineN2, shareN2, last);
                r.passes.heliAir += static_cast<std::int32_t>(skipped);
                if (skipped > 0)
                    o2Moved = n2Moved = aStale = bStale = true;
            }
            const CarriedState before{shareO2, pO2, shareN2, adjustO2, lastN2Sign, fineN2};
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
            if (r.passes.heliAir == loops.passCap)
                throw NoSolution();
            if (loops.skipRuns) {
                // No change, or N2 swinging between two values for good.
                const CarriedState after{shareO2, pO2, shareN2, adjustO2, lastN2Sign, fineN2};
                if (after == before || (r.passes.heliAir > 1 && after == earlier))
                    throw NoSolution();
                earlier = before;
                const Move move = o2Moved    ? (sign < 0 ? Move::O2Up : Move::O2Down)
                                  : !n2Moved ? Move::None
                                  : fineN2   ? (sign < 0 ? Move::N2DownFine : Move::N2UpFine)
                                             : (sign < 0 ? Move::N2Down : Move::N2Up);
                alikeMoves = move == lastMove ? alikeMoves + 1 : 1;
                lastMove = move;
                lastSign = sign;
            }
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

BestMixResult ComputeBestMix(const BestMixInput& in) {
    return ComputeBestMix(in, {});
}

} // namespace marivo
