#include "blendstation.h"

#include "blendcascade.h"
#include "gas/gerg2008.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

namespace marivo::blend {

namespace {

constexpr double kAtm = gas::kStandardAtmosphere;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A gas still owed below this share of the final amount counts as delivered.
constexpr double kDone = 1e-11;

Gas GasOf(double o2Percent, double hePercent) {
    return {o2Percent / 100, hePercent / 100};
}

Gas MixOf(const Amounts& a) {
    const double total = a.Total();
    return {a.o2 / total, a.he / total};
}

void CheckCelsius(double celsius) {
    if (!std::isfinite(celsius))
        throw gas::TemperatureOutOfRange();
    gas::CheckTemperature(gas::KelvinFromCelsius(celsius));
}

void CheckGauge(double gauge) {
    if (!(gauge + kAtm >= 0 && gauge + kAtm <= gas::kMaxPressure + 1e-9))
        throw gas::PressureOutOfRange();
}

void CheckShare(double percent) {
    if (!(percent >= 0 && percent <= 100))
        throw gas::CompositionOutOfRange();
}

void CheckMix(double o2, double he) {
    CheckShare(o2);
    CheckShare(he);
    if (!(o2 + he <= 100 + 1e-9))
        throw gas::CompositionOutOfRange();
}

void CheckRequest(const Request& r) {
    CheckCelsius(r.fillTemperature);
    CheckCelsius(r.settledTemperature);
    if (!(r.volume > 0 && std::isfinite(r.volume)))
        throw VolumeOutOfRange();
    if (r.sources.size() > kMaxSources)
        throw TooManySources();
    CheckMix(r.startO2, r.startHe);
    CheckMix(r.targetO2, r.targetHe);
    CheckShare(r.toleranceO2);
    CheckShare(r.toleranceHe);
    CheckGauge(r.startPressure);
    CheckGauge(r.targetPressure);
    for (const Source& s : r.sources) {
        CheckMix(s.o2, s.he);
        if (s.pressure)
            CheckGauge(*s.pressure);
        if (s.maximum)
            CheckGauge(*s.maximum);
        if (s.volume && !(*s.volume > 0 && std::isfinite(*s.volume)))
            throw VolumeOutOfRange();
        CheckGauge(s.minimum);
        if (!(s.price >= 0 && std::isfinite(s.price)))
            throw PriceOutOfRange();
    }
}

// The sources of one gas (same O2 and He): one unknown of the mix.
struct Group {
    Gas gas;
    std::vector<std::size_t> banks; // automatic order's draw: the emptiest first
    double price = kInfinity;       // the lowest of its sources, for the ranking
    std::array<double, 2> freeGasPerMol{};
    bool compressor = false;
    bool unconstrained = false; // a source gives any amount at any pressure
    bool uniformPrice = true;
    double top = 0; // the highest pressure it reaches without a machine; infinite with one
};

// A choice of gases and of the mix constraints held, the corner of the cost's polytope.
// A leftover bank may be drained first (all it gives from the start, ahead of the rest): it
// is then groups[0], its amount fixed, and the other gases make up the mix.
struct Candidate {
    std::array<int, 4> groups{};
    int count = 0;
    bool drained = false;
    // Which mix constraints are active: NaN for none.
    double o2Level = NAN;
    double heLevel = NAN;
    std::array<double, 4> amounts{};
    double total = 0; // the final amount, mol
    Gas mix;
    double cost = 0;
    double distance = 0;
};

struct Sim {
    bool done = false;
    std::vector<Step> steps;
    std::vector<double> moles; // per step
    std::vector<int> stepGroup;
    Amounts content;
    double cost = 0;
    std::vector<std::optional<double>> banksAfter;
    std::vector<std::size_t> askedAbove;
    std::size_t shortSource = 0;
    double shortBy = 0; // free gas, l
};

struct Attempt {
    bool done = false;
    bool anyCandidate = false;
    Candidate candidate;
    Sim sim;
    Amounts residual;
    double start = 0;
};

class Station {
public:
    explicit Station(const Request& r)
        : r_(r), fill_(gas::KelvinFromCelsius(r.fillTemperature)),
          settled_(gas::KelvinFromCelsius(r.settledTemperature)),
          start_(GasOf(r.startO2, r.startHe)), target_(GasOf(r.targetO2, r.targetHe)) {
        low_ = {std::max(0.0, target_.o2 - r.toleranceO2 / 100),
                std::max(0.0, target_.he - r.toleranceHe / 100)};
        high_ = {std::min(1.0, target_.o2 + r.toleranceO2 / 100),
                 std::min(1.0, target_.he + r.toleranceHe / 100)};
        const std::size_t n = r.sources.size();
        groupOf_.resize(n);
        for (auto& a : bank_)
            a.assign(n, 0);
        for (auto& a : floor_)
            a.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            const Source& s = r.sources[i];
            const Gas g = GasOf(s.o2, s.he);
            std::size_t k = 0;
            while (k < groups_.size() && !(groups_[k].gas.o2 == g.o2 && groups_[k].gas.he == g.he))
                ++k;
            if (k == groups_.size()) {
                groups_.push_back({g, {}, kInfinity, {}, false, false, true, 0});
                for (Model m : {Model::Real, Model::Ideal})
                    groups_[k].freeGasPerMol[Index(m)] = FreeGasPerMol(m, settled_, g);
            }
            Group& group = groups_[k];
            groupOf_[i] = static_cast<int>(k);
            group.banks.push_back(i);
            group.uniformPrice = group.uniformPrice && (group.banks.size() == 1 ||
                                                        s.price == r.sources[group.banks[0]].price);
            group.price = std::min(group.price, s.price);
            group.unconstrained = group.unconstrained || (!s.pressure && !s.maximum) ||
                                  (s.pressure && s.boost && !s.volume);
            group.compressor = group.compressor || !s.pressure;
            group.top = std::max(group.top, !s.pressure || s.boost ? kInfinity : *s.pressure);
            if (s.pressure && s.volume)
                for (Model m : {Model::Real, Model::Ideal}) {
                    bank_[Index(m)][i] = AmountAt(m, fill_, *s.pressure + kAtm, g, *s.volume);
                    floor_[Index(m)][i] =
                        s.boost ? AmountAt(m, fill_, std::min(s.minimum, *s.pressure) + kAtm, g,
                                           *s.volume)
                                : 0;
                }
        }
        // Unboosted banks cascade from the emptiest; boosted ones follow, a compressor last.
        for (Group& group : groups_)
            std::stable_sort(
                group.banks.begin(), group.banks.end(),
                [&](std::size_t a, std::size_t b) { return DrawRank(a) < DrawRank(b); });
    }

    const Request& request() const { return r_; }
    const std::vector<Group>& groups() const { return groups_; }
    int GroupOf(std::size_t source) const { return groupOf_[source]; }
    double fill() const { return fill_; }
    double settled() const { return settled_; }
    Gas start() const { return start_; }
    Gas target() const { return target_; }

    Amounts Residual(Model m, double startGauge) const {
        return Amounts::Of(AmountAt(m, settled_, startGauge + kAtm, start_, r_.volume), start_);
    }

    double FinalAmount(Model m, Gas mix) const {
        return AmountAt(m, settled_, r_.targetPressure + kAtm, mix, r_.volume);
    }

    // The candidates from a residual, cheapest first.
    std::vector<Candidate> Candidates(Model m, const Amounts& residual) const;

    // The steps of a candidate, in the request's order; automatic order picks the best one.
    Sim Steps(Model m, const Amounts& residual, const Candidate& c) const;

    // The first candidate from a start pressure whose steps can be carried out.
    Attempt Try(Model m, double startGauge) const;

    // A candidate's amounts with its constraints, for a residual and a final amount.
    bool Solve(const Amounts& residual, double total, Candidate& c) const;

    // What a leftover bank's group gives, drawn down from the start; 0 for a group with a
    // compressor or an unlimited bank.
    double Drain(Model m, const Amounts& residual, int group) const;

    Plan Assemble(const Attempt& a, Shortfall shortfall) const;

private:
    static int Index(Model m) { return m == Model::Real ? 0 : 1; }

    std::pair<int, double> DrawRank(std::size_t i) const {
        const Source& s = r_.sources[i];
        if (!s.pressure)
            return {2, 0};
        return {s.boost ? 1 : 0, *s.pressure};
    }

    bool InBox(Gas mix, double slack) const {
        return mix.o2 >= low_[0] - slack && mix.o2 <= high_[0] + slack &&
               mix.he >= low_[1] - slack && mix.he <= high_[1] + slack;
    }

    void Cost(Candidate& c) const {
        c.cost = 0;
        for (int j = 0; j < c.count; ++j) {
            const Group& g = groups_[c.groups[j]];
            c.cost += c.amounts[j] * g.price * g.freeGasPerMol[0] / 1000;
        }
        c.distance = std::hypot(c.mix.o2 - target_.o2, c.mix.he - target_.he);
    }

    Sim Run(Model m, const Amounts& residual, const Candidate& c,
            const std::vector<std::size_t>& sequence) const;

    // What source i can give into a cylinder's content: down to its minimum, until it meets
    // the cylinder, or up to its (or the compressor's) pressure; remembered, since many
    // candidates and orders start from the same content.
    double Most(Model m, std::size_t i, const Amounts& cylinder) const;

    struct Key {
        int model;
        std::size_t source;
        double o2, n2, he;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            std::size_t h = k.source * 2 + k.model;
            for (double v : {k.o2, k.n2, k.he})
                h = h * 1000003u ^ std::hash<double>()(v);
            return h;
        }
    };
    mutable std::unordered_map<Key, double, KeyHash> most_;

    const Request& r_;
    double fill_;
    double settled_;
    Gas start_;
    Gas target_;
    std::array<double, 2> low_{};
    std::array<double, 2> high_{};
    std::vector<Group> groups_;
    std::vector<int> groupOf_;
    std::array<std::vector<double>, 2> bank_;  // mol in a limited bank at the filling temperature
    std::array<std::vector<double>, 2> floor_; // mol a booster leaves in it
};

bool Station::Solve(const Amounts& residual, double total, Candidate& c) const {
    // Rows: the total, then the active O2 and He levels; k unknowns, k rows.
    const int first = c.drained ? 1 : 0;
    const int k = c.count - first;
    Amounts base = residual;
    if (c.drained)
        base.Add(c.amounts[0], groups_[c.groups[0]].gas);
    double a[3][4] = {};
    int row = 0;
    for (int j = 0; j < k; ++j)
        a[row][j] = 1;
    a[row++][k] = total - base.Total();
    if (!std::isnan(c.o2Level) && row < k) {
        for (int j = 0; j < k; ++j)
            a[row][j] = groups_[c.groups[first + j]].gas.o2;
        a[row++][k] = c.o2Level * total - base.o2;
    }
    if (!std::isnan(c.heLevel) && row < k) {
        for (int j = 0; j < k; ++j)
            a[row][j] = groups_[c.groups[first + j]].gas.he;
        a[row++][k] = c.heLevel * total - base.he;
    }
    if (row != k)
        return false;
    for (int col = 0; col < k; ++col) {
        int pivot = col;
        for (int i = col + 1; i < k; ++i)
            if (std::fabs(a[i][col]) > std::fabs(a[pivot][col]))
                pivot = i;
        if (std::fabs(a[pivot][col]) < 1e-9)
            return false;
        std::swap(a[pivot], a[col]);
        for (int i = 0; i < k; ++i) {
            if (i == col)
                continue;
            const double f = a[i][col] / a[col][col];
            for (int j = col; j <= k; ++j)
                a[i][j] -= f * a[col][j];
        }
    }
    Amounts final = base;
    for (int j = 0; j < k; ++j) {
        c.amounts[first + j] = a[j][k] / a[j][j];
        final.Add(c.amounts[first + j], groups_[c.groups[first + j]].gas);
    }
    c.total = total;
    c.mix = {final.o2 / total, final.he / total};
    return true;
}

std::vector<Candidate> Station::Candidates(Model m, const Amounts& residual) const {
    std::vector<Candidate> out;
    const double idealTotal = FinalAmount(Model::Ideal, target_);
    const int n = static_cast<int>(groups_.size());
    // The levels a constraint can be held at: the bounds, and the target itself so that
    // equal prices end on the target rather than on a corner of the tolerance.
    std::array<std::vector<double>, 2> levels;
    const std::array<double, 2> aim{target_.o2, target_.he};
    for (int i = 0; i < 2; ++i) {
        levels[i].push_back(NAN);
        for (double v : {low_[i], aim[i], high_[i]})
            if (std::find(levels[i].begin() + 1, levels[i].end(), v) == levels[i].end())
                levels[i].push_back(v);
    }

    // How far the real gas can move a mix from where the ideal-gas amount puts it: by about
    // the share by which the final amounts differ, doubled for safety.
    const double slack =
        m == Model::Real ? 2 * std::fabs(1 - FinalAmount(Model::Real, target_) / idealTotal) + 0.01
                         : 0;

    const auto consider = [&](Candidate c) {
        if (!Solve(residual, idealTotal, c))
            return;
        if (m == Model::Real) {
            // Narrowed in ideal gas; only what is near the box is worth the real gas.
            for (int j = 0; j < c.count; ++j)
                if (c.amounts[j] < -slack * c.total)
                    return;
            if (!InBox(c.mix, slack))
                return;
            // The final amount is the density of the mix it makes: a secant on the amount.
            const auto gap = [&] {
                const double o2 = std::clamp(c.mix.o2, 0.0, 1.0);
                const double he = std::clamp(c.mix.he, 0.0, 1.0 - o2);
                return FinalAmount(Model::Real, {o2, he}) - c.total;
            };
            double before = c.total;
            double gapBefore = gap();
            double now = before + gapBefore;
            for (int it = 0;; ++it) {
                if (it == 50 || !Solve(residual, now, c))
                    return;
                const double gapNow = gap();
                if (std::fabs(gapNow) <= 1e-13 * now)
                    break;
                const double next = gapNow != gapBefore
                                        ? now - gapNow * (now - before) / (gapNow - gapBefore)
                                        : now + gapNow;
                before = now;
                gapBefore = gapNow;
                now = next;
            }
        }
        for (int j = 0; j < c.count; ++j) {
            if (c.amounts[j] < kDone * c.total)
                return; // the same mix comes from fewer gases
        }
        if (!InBox(c.mix, 1e-12))
            return;
        Cost(c);
        out.push_back(c);
    };

    // Nothing to add: the residual is the target already.
    {
        Candidate c;
        if (residual.Total() > 0) {
            const Gas mix = MixOf(residual);
            const double total = FinalAmount(m, mix);
            if (std::fabs(total - residual.Total()) <= kDone * total && InBox(mix, 1e-12)) {
                c.total = total;
                c.mix = mix;
                Cost(c);
                out.push_back(c);
            }
        }
    }
    for (int drain = -1; drain < n; ++drain) {
        Candidate base;
        if (drain >= 0) {
            base.drained = true;
            base.groups[0] = drain;
            base.amounts[0] = Drain(m, residual, drain);
            base.count = 1;
            if (!(base.amounts[0] > 0))
                continue;
        }
        std::vector<int> others;
        for (int g = 0; g < n; ++g)
            if (g != drain)
                others.push_back(g);
        const int free = static_cast<int>(others.size());
        for (int k = 1; k <= std::min(3, free); ++k) {
            // Every subset of k of the other groups, in listed order.
            std::vector<bool> mask(free, false);
            std::fill(mask.begin(), mask.begin() + k, true);
            do {
                Candidate c = base;
                for (int g = 0; g < free; ++g)
                    if (mask[g])
                        c.groups[c.count++] = others[g];
                for (double o2 : levels[0])
                    for (double he : levels[1]) {
                        const int active = !std::isnan(o2) + !std::isnan(he);
                        if (active != k - 1)
                            continue;
                        c.o2Level = o2;
                        c.heLevel = he;
                        consider(c);
                    }
            } while (std::prev_permutation(mask.begin(), mask.end()));
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
        const double tie = 1e-9 * std::max({a.cost, b.cost, 1e-12});
        if (std::fabs(a.cost - b.cost) > tie)
            return a.cost < b.cost;
        if (a.count != b.count)
            return a.count < b.count;
        return a.distance < b.distance - 1e-12;
    });
    return out;
}

double Station::Most(Model m, std::size_t i, const Amounts& cylinder) const {
    const Source& s = r_.sources[i];
    const int mi = Index(m);
    if (s.boost && s.pressure)
        return s.volume ? std::max(bank_[mi][i] - floor_[mi][i], 0.0) : kInfinity;
    if (!s.pressure && !s.maximum)
        return kInfinity;
    const Key key{mi, i, cylinder.o2, cylinder.n2, cylinder.he};
    if (const auto it = most_.find(key); it != most_.end())
        return it->second;
    const Gas g = groups_[groupOf_[i]].gas;
    double most = 0;
    if (!s.pressure)
        most = FillTo(m, fill_, *s.maximum + kAtm, g, cylinder, r_.volume);
    else if (s.volume)
        most = Equalise(m, fill_, bank_[mi][i], *s.volume, g, cylinder, r_.volume);
    else
        most = FillTo(m, fill_, *s.pressure + kAtm, g, cylinder, r_.volume);
    most_.emplace(key, most);
    return most;
}

double Station::Drain(Model m, const Amounts& residual, int group) const {
    Amounts content = residual;
    double drawn = 0;
    for (std::size_t i : groups_[group].banks) {
        const Source& s = r_.sources[i];
        if (!s.pressure || !s.volume)
            return 0;
        const double most = Most(m, i, content);
        content.Add(most, groups_[group].gas);
        drawn += most;
    }
    return drawn;
}

Sim Station::Run(Model m, const Amounts& residual, const Candidate& c,
                 const std::vector<std::size_t>& sequence) const {
    const int mi = Index(m);
    const double volume = r_.volume;
    Sim sim;
    sim.content = residual;
    sim.banksAfter.reserve(r_.sources.size());
    for (const Source& s : r_.sources)
        sim.banksAfter.push_back(s.pressure);
    std::array<double, 4> owed = c.amounts;
    // Where each group's last source stands in the sequence: a group still owed gas there
    // has run short.
    std::array<std::size_t, 4> last{};
    const auto slot = [&](std::size_t source) {
        for (int j = 0; j < c.count; ++j)
            if (c.groups[j] == groupOf_[source])
                return j;
        return -1;
    };
    for (std::size_t q = 0; q < sequence.size(); ++q)
        last[slot(sequence[q])] = q;

    for (std::size_t q = 0; q < sequence.size(); ++q) {
        const std::size_t i = sequence[q];
        const int j = slot(i);
        const Source& s = r_.sources[i];
        const Group& group = groups_[c.groups[j]];
        const Gas g = group.gas;
        if (owed[j] > kDone * c.total) {
            const double most = Most(m, i, sim.content);
            const double bank = bank_[mi][i];
            const double moved = std::min(owed[j], most);
            if (moved > 0) {
                sim.content.Add(moved, g);
                owed[j] -= moved;
                if (owed[j] <= kDone * c.total)
                    owed[j] = 0;
                Step step;
                step.source = i;
                step.fillTo = Reading(m, fill_, sim.content, volume);
                step.freeGas = moved * group.freeGasPerMol[mi];
                if (s.pressure) {
                    step.bankAfter =
                        s.volume ? Reading(m, fill_, Amounts::Of(bank - moved, g), *s.volume)
                                 : *s.pressure;
                    sim.banksAfter[i] = step.bankAfter;
                }
                const Gas now = MixOf(sim.content);
                step.o2After = now.o2 * 100;
                step.heAfter = now.he * 100;
                step.cost = s.price * step.freeGas / 1000;
                sim.cost += step.cost;
                sim.steps.push_back(step);
                sim.moles.push_back(moved);
                sim.stepGroup.push_back(c.groups[j]);
            } else if (r_.order == Order::Listed && s.pressure && !s.boost) {
                // The cylinder already stands at the bank's pressure: the list asks too late.
                sim.askedAbove.push_back(i);
            }
        }
        if (q == last[j] && owed[j] > kDone * c.total) {
            sim.shortSource = i;
            sim.shortBy = owed[j] * group.freeGasPerMol[mi];
            return sim;
        }
    }
    sim.done = true;
    return sim;
}

Sim Station::Steps(Model m, const Amounts& residual, const Candidate& c) const {
    if (r_.order == Order::Listed) {
        std::vector<std::size_t> sequence;
        for (std::size_t i = 0; i < r_.sources.size(); ++i)
            for (int j = 0; j < c.count; ++j)
                if (c.groups[j] == groupOf_[i])
                    sequence.push_back(i);
        return Run(m, residual, c, sequence);
    }
    // A drained bank goes first; the others in every order, the preferred first: compressors
    // last, then the gas of the emptier banks first. A gas that comes at any pressure in any
    // amount can always go last (the banks then meet a lower cylinder), so an order that
    // does not end on one when there is one is never needed.
    struct Way {
        std::vector<std::size_t> sequence;
        bool compressorsLast = true;
        std::vector<double> key;
    };
    std::vector<Way> ways;
    std::array<int, 4> order{0, 1, 2, 3};
    const int first = c.drained ? 1 : 0;
    bool anyFree = false;
    bool uniform = true;
    for (int j = first; j < c.count; ++j) {
        anyFree = anyFree || groups_[c.groups[j]].unconstrained;
        uniform = uniform && groups_[c.groups[j]].uniformPrice;
    }
    do {
        if (anyFree && !groups_[c.groups[order[c.count - 1]]].unconstrained)
            continue;
        Way w;
        bool sawCompressor = false;
        for (int o = 0; o < c.count; ++o) {
            const Group& g = groups_[c.groups[order[o]]];
            w.sequence.insert(w.sequence.end(), g.banks.begin(), g.banks.end());
            if (sawCompressor && !g.compressor)
                w.compressorsLast = false;
            sawCompressor = sawCompressor || g.compressor;
            w.key.push_back(g.top);
        }
        ways.push_back(std::move(w));
    } while (std::next_permutation(order.begin() + first, order.begin() + c.count));
    std::stable_sort(ways.begin(), ways.end(), [](const Way& a, const Way& b) {
        if (a.compressorsLast != b.compressorsLast)
            return a.compressorsLast;
        return a.key < b.key;
    });

    bool have = false;
    Sim best;
    Sim bestShort;
    bool haveShort = false;
    for (const Way& w : ways) {
        Sim sim = Run(m, residual, c, w.sequence);
        if (sim.done) {
            // Where every gas costs the same from each of its banks, every order costs the same.
            if (uniform)
                return sim;
            const double tie = 1e-9 * std::max({sim.cost, best.cost, 1e-12});
            if (!have || sim.cost < best.cost - tie) {
                best = std::move(sim);
                have = true;
            }
        } else if (!have && !haveShort) {
            // Where no order works, the preferred one shows how far the fill gets.
            bestShort = std::move(sim);
            haveShort = true;
        }
    }
    if (have)
        return best;
    return bestShort;
}

Attempt Station::Try(Model m, double startGauge) const {
    Attempt a;
    a.start = startGauge;
    a.residual = Residual(m, startGauge);
    const std::vector<Candidate> candidates = Candidates(m, a.residual);
    a.anyCandidate = !candidates.empty();
    // The most each gas could give, every bank meeting the cylinder as it stands now: a
    // candidate asking more cannot be carried out in any order, and is not tried.
    std::vector<double> most(groups_.size(), 0);
    for (std::size_t g = 0; g < groups_.size(); ++g)
        for (std::size_t i : groups_[g].banks)
            most[g] += Most(m, i, a.residual);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        bool possible = true;
        for (int j = 0; j < c.count; ++j)
            possible = possible && c.amounts[j] <= most[c.groups[j]] * (1 + 1e-9);
        if (!possible && i > 0)
            continue;
        Sim sim = Steps(m, a.residual, candidates[i]);
        if (sim.done || i == 0) {
            a.candidate = candidates[i];
            a.sim = std::move(sim);
            if (a.sim.done) {
                a.done = true;
                return a;
            }
        }
    }
    return a;
}

Plan Station::Assemble(const Attempt& a, Shortfall shortfall) const {
    const std::size_t n = r_.sources.size();
    const double volume = r_.volume;
    Plan p;
    p.shortfall = shortfall;
    p.steps = a.sim.steps;
    p.costPerSource.assign(n, 0);
    for (const Step& s : p.steps)
        p.costPerSource[s.source] += s.cost;
    p.banksAfter = a.sim.banksAfter;
    p.totalCost = a.sim.cost;
    p.askedAbove = a.sim.askedAbove;
    const Amounts& c = a.sim.content;
    p.settledPressure = Reading(Model::Real, settled_, c, volume);
    const Gas mix = c.Total() > 0 ? MixOf(c) : target_;
    p.o2 = mix.o2 * 100;
    p.he = mix.he * 100;
    p.startReading = Reading(Model::Real, fill_, a.residual, volume);
    p.compressibility = gas::CompressibilityFactor(
        settled_, r_.targetPressure + kAtm,
        gas::GasComposition::FromShares(mix.o2, std::max(1 - mix.o2 - mix.he, 0.0), mix.he));

    // The hand calculation: the same constraints in ideal gas, each step's share of its gas
    // scaled by the ideal-gas amount of that gas.
    Candidate ideal = a.candidate;
    const Amounts idealResidual = Residual(Model::Ideal, a.start);
    if (ideal.drained)
        ideal.amounts[0] = Drain(Model::Ideal, idealResidual, ideal.groups[0]);
    const bool solved =
        Solve(idealResidual, FinalAmount(Model::Ideal, target_), ideal) || ideal.count == 0;
    Amounts content = idealResidual;
    for (std::size_t k = 0; k < p.steps.size(); ++k) {
        double ratio = 1;
        for (int j = 0; j < a.candidate.count; ++j)
            if (a.candidate.groups[j] == a.sim.stepGroup[k] && solved && a.candidate.amounts[j] > 0)
                ratio = ideal.amounts[j] / a.candidate.amounts[j];
        const Group& g = groups_[a.sim.stepGroup[k]];
        const double moved = a.sim.moles[k] * ratio;
        content.Add(moved, g.gas);
        p.ideal.push_back({p.steps[k].source, Reading(Model::Ideal, fill_, content, volume),
                           moved * g.freeGasPerMol[1]});
    }

    if (shortfall == Shortfall::SourceShort) {
        p.shortSource = a.sim.shortSource;
        p.shortBy = a.sim.shortBy;
        p.shortPressure = Reading(Model::Real, fill_, c, volume);
        const Source& s = r_.sources[p.shortSource];
        p.oxygenShort = s.o2 >= 100;
    }
    return p;
}

// The nearest mix the sources can make, with at most the residual's share of the final
// amount left in: the nearest point of the polygon of the gases and of the gases diluted
// by that residual (in % O2 and He).
std::pair<double, double> NearestMix(const Station& st) {
    const Request& r = st.request();
    const Gas target = st.target();
    const Amounts residual = st.Residual(Model::Real, r.startPressure);
    const double share =
        std::clamp(residual.Total() / st.FinalAmount(Model::Real, target), 0.0, 1.0);
    std::vector<Gas> corners;
    const Gas start = st.start();
    for (const Group& g : st.groups()) {
        corners.push_back(g.gas);
        corners.push_back(
            {share * start.o2 + (1 - share) * g.gas.o2, share * start.he + (1 - share) * g.gas.he});
    }
    if (corners.empty())
        corners.push_back(start);
    Gas best = corners.front();
    double bestDistance = kInfinity;
    const auto offer = [&](Gas x) {
        const double d = std::hypot(x.o2 - target.o2, x.he - target.he);
        if (d < bestDistance) {
            bestDistance = d;
            best = x;
        }
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        offer(corners[i]);
        for (std::size_t j = i + 1; j < corners.size(); ++j) {
            const Gas a = corners[i];
            const Gas b = corners[j];
            const double dx = b.o2 - a.o2;
            const double dy = b.he - a.he;
            const double length = dx * dx + dy * dy;
            if (length <= 0)
                continue;
            const double t =
                std::clamp(((target.o2 - a.o2) * dx + (target.he - a.he) * dy) / length, 0.0, 1.0);
            offer({a.o2 + t * dx, a.he + t * dy});
        }
    }
    return {best.o2 * 100, best.he * 100};
}

} // namespace

OutOfRange VolumeOutOfRange() {
    return OutOfRange("Volumen muss größer als 0 sein");
}

OutOfRange TooManySources() {
    return OutOfRange("Höchstens 6 Quellen");
}

OutOfRange PriceOutOfRange() {
    return OutOfRange("Preis darf nicht negativ sein");
}

Plan PlanBlend(const Request& r) {
    CheckRequest(r);
    const std::size_t n = r.sources.size();
    for (const Source& s : r.sources)
        if (s.boost && s.o2 >= 100) {
            Plan p;
            p.shortfall = Shortfall::OxygenBoost;
            p.costPerSource.assign(n, 0);
            for (const Source& t : r.sources)
                p.banksAfter.push_back(t.pressure);
            return p;
        }

    const Station st(r);
    const Attempt here = st.Try(Model::Real, r.startPressure);
    if (here.done)
        return st.Assemble(here, Shortfall::None);

    // Bleeding down: the highest whole bar below the start from which a plan works, found in
    // ideal gas and then settled in real gas. Rounded down: a diver never bleeds too little.
    std::map<int, Attempt> real;
    const auto tryReal = [&](int bar) -> const Attempt& {
        auto it = real.find(bar);
        if (it == real.end())
            it = real.emplace(bar, st.Try(Model::Real, bar)).first;
        return it->second;
    };
    const int top = static_cast<int>(std::ceil(r.startPressure)) - 1;
    std::optional<int> bleed;
    if (top >= 0) {
        double guess = 0;
        if (st.Try(Model::Ideal, 0).done) {
            double low = 0;
            double high = r.startPressure;
            if (st.Try(Model::Ideal, high).done)
                low = high;
            while (high - low > 0.25) {
                const double mid = (low + high) / 2;
                (st.Try(Model::Ideal, mid).done ? low : high) = mid;
            }
            guess = low;
        }
        int g = std::clamp(static_cast<int>(std::floor(guess)), 0, top);
        int low = -1;       // works
        int high = top + 1; // does not (the start itself did not)
        if (tryReal(g).done) {
            low = g;
            for (int step = 1; low < top; step *= 2) {
                const int up = std::min(top, low + step);
                if (!tryReal(up).done) {
                    high = up;
                    break;
                }
                low = up;
            }
        } else {
            high = g;
            for (int step = 1; high > 0; step *= 2) {
                const int down = std::max(0, high - step);
                if (tryReal(down).done) {
                    low = down;
                    break;
                }
                high = down;
            }
        }
        if (low >= 0) {
            while (high - low > 1) {
                const int mid = low + (high - low) / 2;
                (tryReal(mid).done ? low : high) = mid;
            }
            bleed = low;
        }
    }
    if (bleed) {
        Plan p = st.Assemble(tryReal(*bleed), Shortfall::Bleed);
        p.bleedFirst = true;
        p.bleedTo = *bleed;
        return p;
    }

    if (here.anyCandidate)
        return st.Assemble(here, Shortfall::SourceShort);
    if (top >= 0) {
        const Attempt& empty = tryReal(0);
        if (empty.anyCandidate) {
            Plan p = st.Assemble(empty, Shortfall::SourceShort);
            p.bleedFirst = true;
            p.bleedTo = 0;
            return p;
        }
    }

    Plan p;
    p.shortfall = Shortfall::NearestMix;
    p.costPerSource.assign(n, 0);
    for (const Source& s : r.sources)
        p.banksAfter.push_back(s.pressure);
    std::tie(p.nearestO2, p.nearestHe) = NearestMix(st);
    const Amounts residual = st.Residual(Model::Real, r.startPressure);
    p.startReading = Reading(Model::Real, st.fill(), residual, r.volume);
    p.settledPressure = r.startPressure;
    p.o2 = r.startO2;
    p.he = r.startHe;
    return p;
}

} // namespace marivo::blend
