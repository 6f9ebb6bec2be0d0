#include "bestmix/bestmix.h"

#include "common/numbers.h"
#include "literalbestmix.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace marivo {
namespace {

// maxDepth / bottomTime / pO2max / maxN2Depth / maxCns / pO2min / minDepth / airPressure.
BestMixInput Input(Extended maxDepth, Extended bottomTime, Extended pO2max, Extended maxN2Depth,
                   Extended maxCns, Extended pO2min, Extended minDepth, Extended airPressure,
                   bool heliAir = false) {
    return {maxDepth, bottomTime, pO2max,      maxN2Depth, maxCns,
            pO2min,   minDepth,   airPressure, heliAir};
}

const BestMixInput kDefaults = Input(50, 30, 1.6_x, 40, 50, 0.16_x, 0, 1);

BestMixInput With(BestMixInput in, Real BestMixInput::*field, Extended value) {
    in.*field = value;
    return in;
}

BestMixInput HeliAir(BestMixInput in) {
    in.heliAirOnly = true;
    return in;
}

struct Field {
    Real value;
    const bool* changed; // null where the result has no change mark
};

// Checks "name=value" tokens against the result: "=" to six decimals, "==" exactly; a final
// "*" on a limit means marked changed, none means not marked. "passes=main/heliAir".
void ExpectFields(const BestMixResult& r, const std::string& expected) {
    const std::map<std::string, Field> fields = {
        {"o2", {r.o2Percent, nullptr}},
        {"n2", {r.n2Percent, nullptr}},
        {"he", {r.hePercent, nullptr}},
        {"pO2max", {r.pO2max, &r.pO2maxChanged}},
        {"maxN2Depth", {r.maxN2Depth, &r.maxN2DepthChanged}},
        {"maxCns", {r.maxCns, &r.maxCnsChanged}},
        {"minDepth", {r.minDepth, &r.minDepthChanged}},
        {"pO2min", {r.pO2min, &r.pO2minChanged}},
        {"n2o2Depth", {r.n2o2Depth, nullptr}},
    };
    std::istringstream tokens(expected);
    std::string token;
    while (tokens >> token) {
        const std::size_t eq = token.find('=');
        const std::string name = token.substr(0, eq);
        const bool exact = token[eq + 1] == '=';
        std::string value = token.substr(eq + (exact ? 2 : 1));
        if (name == "passes") {
            EXPECT_EQ(std::to_string(r.passes.main) + "/" + std::to_string(r.passes.heliAir),
                      value);
            continue;
        }
        const bool changed = value.back() == '*';
        if (changed)
            value.pop_back();
        const auto it = fields.find(name);
        ASSERT_NE(it, fields.end()) << name;
        const Field& f = it->second;
        if (exact) {
            EXPECT_EQ(f.value, ParseNumber(value, U'.')) << name << " " << value;
        } else {
            std::string six = value;
            const std::size_t point = six.find('.');
            six += point == std::string::npos ? ".000000"
                                              : std::string(6 - (six.size() - point - 1), '0');
            EXPECT_EQ(FormatFixed(f.value, 18, 6, U'.'), six) << name;
        }
        if (f.changed) {
            EXPECT_EQ(*f.changed, changed) << name;
        }
    }
}

struct Example {
    const char* name;
    BestMixInput in;
    const char* expected;
};

void PrintTo(const Example& e, std::ostream* os) {
    *os << e.name;
}

class Examples : public testing::TestWithParam<Example> {};

TEST_P(Examples, HoldToTheDigitsGiven) {
    ExpectFields(ComputeBestMix(GetParam().in), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    BestMix, Examples,
    testing::Values(
        Example{"Defaults", kDefaults,
                "o2=26.466667 n2=65.833333 he=7.7 pO2max=1.588* maxN2Depth==40 maxCns==50 "
                "minDepth==0 pO2min=0.264667* n2o2Depth=45.38 passes=3/0"},
        Example{"DefaultsHeliAir", HeliAir(kDefaults),
                "o2=17.536667 n2=65.933333 he=16.6 pO2max=1.0522* maxN2Depth=40.075949* "
                "maxCns=11.363636* minDepth==0 pO2min=0.175367* n2o2Depth=40.082 "
                "passes=3/894"},
        Example{"CnsFitsAtOnce", With(kDefaults, &BestMixInput::pO2max, 1.4_x),
                "o2=23.333333 n2=65.833333 he=10.9 pO2max==1.4 maxN2Depth==40 maxCns==20* "
                "pO2min=0.233333* passes=1/0"},
        Example{"NitroxAfterLoweringN2", Input(30, 30, 1.4_x, 30, 50, 0.16_x, 0, 1),
                "o2=35 n2=65 he==0 pO2max==1.4 maxN2Depth=22.911392* maxCns==20* pO2min=0.35* "
                "n2o2Depth=30 passes=141/0"},
        Example{"NitroxIgnoresHeliAir", Input(30, 30, 1.4_x, 30, 50, 0.16_x, 0, 1, true),
                "o2=35 n2=65 he==0 passes=141/0"},
        Example{"MinimumDepthFromOneBar", Input(80, 20, 1.3_x, 30, 80, 0.16_x, 5, 1),
                "o2=14.444444 n2=35.111111 he=50.5 pO2max==1.3 maxN2Depth==30 "
                "maxCns=11.111111* minDepth=1.076923* pO2min==0.16 n2o2Depth=34.6 "
                "passes=1/0"},
        Example{"MinimumDepthAt1013", Input(80, 20, 1.3_x, 30, 80, 0.16_x, 5, 1.013_x),
                "maxN2Depth=30* minDepth=1.092923* pO2min=0.161875*"},
        Example{"MinimumDepthAt0975", Input(80, 20, 1.3_x, 30, 80, 0.16_x, 5, 0.975_x),
                "minDepth=1.046154* pO2min=0.156379*"},
        Example{"ZeroCnsBelowTheTable", With(kDefaults, &BestMixInput::maxCns, 0),
                "o2=9.766667 he=24.4 pO2max=0.586* maxCns==0 minDepth=6.382253* "
                "pO2min==0.16 passes=170/0"},
        Example{"ZeroBottomTime", With(kDefaults, &BestMixInput::bottomTime, 0),
                "o2=26.666667 pO2max==1.6 maxCns==0* passes=1/0"},
        Example{"HeliAirRoundsToNoHelium", Input(56.7_x, 30, 1.4_x, 56.6_x, 50, 0.16_x, 0, 1, true),
                "n2=78.981559 he==0 passes=1/1"},
        // The overshooting N2 step turns fine and the loop ends in a HeliAir mix.
        Example{"HeliAirOvershoot", Input(50, 30, 1.1_x, 45, 50, 0.16_x, 0, 1, true),
                "o2=18.333333 n2=68.936667 he=12.8 passes=1/37"},
        // pO2max above the ambient pressure: pure oxygen at most.
        Example{"OxygenShareCappedAt100", Input(5, 30, 1.6_x, 40, 50, 0.16_x, 0, 1),
                "o2==100 n2=0.033333 he==0 pO2max==1.5* maxCns==25* passes=2634/0"}),
    [](const auto& p) { return std::string(p.param.name); });

// The air shares implied by O2 and by N2, as the HeliAir loop rounds them.
bool AirRatio(const BestMixResult& r) {
    return IntPart(r.o2Percent * 10 / 0.21_x + 0.5_x) == IntPart(r.n2Percent * 10 / 0.79_x + 0.5_x);
}

TEST(ComputeBestMix, EveryRealisticHeliAirInputEndsInAHeliAirMix) {
    // Without a finer N2 step, about one in twenty of these swings between two shares for good.
    const Extended pO2maxes[] = {1.6_x, 1.5_x, 1.4_x, 1.3_x, 1.2_x, 1.1_x, 1.0_x};
    const Extended n2Depths[] = {30, 35, 40, 45, 50, 55, 60};
    const Extended pressures[] = {1.0_x, 1.013_x, 0.975_x};
    int heliAir = 0;
    for (int depth = 10; depth <= 120; ++depth)
        for (Extended pO2max : pO2maxes)
            for (Extended n2Depth : n2Depths)
                for (Extended air : pressures) {
                    const auto in = Input(depth, 30, pO2max, n2Depth, 50, 0.16_x, 0, air, true);
                    const BestMixResult r = ComputeBestMix(in);
                    if (r.hePercent == 0)
                        continue;
                    ++heliAir;
                    ASSERT_TRUE(AirRatio(r)) << depth << " m " << static_cast<double>(pO2max);
                    ASSERT_LT(r.passes.heliAir, 2000);
                }
    EXPECT_GT(heliAir, 10000);
}

TEST(ComputeBestMix, EachLoopGivesUpAfterAMillionPasses) {
    // Surface dive with N2 far above 100 %: one pass per 0.1 point of N2.
    BestMixInput in = Input(0, 0, 0.2_x, 12658.34_x, 100, 0.16_x, 0, 1);
    EXPECT_EQ(ComputeBestMix(in).passes.main, kBestMixPassCap);
    in.maxN2Depth = 12658.35_x;
    EXPECT_THROW(ComputeBestMix(in), NoSolution);

    // No load is below a negative maximum.
    EXPECT_THROW(ComputeBestMix(With(kDefaults, &BestMixInput::maxCns, -1)), NoSolution);

    // An O2 share of about -166667 % has far to climb.
    in = With(kDefaults, &BestMixInput::pO2max, -10000);
    EXPECT_EQ(ComputeBestMix(in).passes.main, 1);
    EXPECT_THROW(ComputeBestMix(HeliAir(in)), NoSolution);
}

TEST(ComputeBestMix, NoSolutionMessage) {
    try {
        ComputeBestMix(With(kDefaults, &BestMixInput::maxCns, -0.5_x));
        ADD_FAILURE() << "no failure";
    } catch (const NoSolution& e) {
        EXPECT_EQ(e.kind(), FailureKind::NoSolution);
        EXPECT_EQ(e.message(), "Keine Lösung gefunden: die Grenzwerte lassen sich nicht einhalten");
    }
}

TEST(ComputeBestMix, Faults) {
    struct Case {
        const char* name;
        BestMixInput in;
        FaultKind fault;
    };
    const Case cases[] = {
        {"zero ambient pressure", With(kDefaults, &BestMixInput::maxDepth, -10),
         FaultKind::DivisionByZero},
        {"zero O2 share", With(kDefaults, &BestMixInput::pO2max, 0), FaultKind::DivisionByZero},
        {"zero O2 share and pO2min",
         With(With(kDefaults, &BestMixInput::pO2max, 0), &BestMixInput::pO2min, 0),
         FaultKind::InvalidOperation},
        {"N2 share beyond range", With(kDefaults, &BestMixInput::maxN2Depth, 1e4932_x),
         FaultKind::Overflow},
        {"load beyond range",
         With(kDefaults, &BestMixInput::bottomTime, std::numeric_limits<Extended>::max()),
         FaultKind::Overflow},
    };
    for (const Case& c : cases) {
        try {
            ComputeBestMix(c.in);
            ADD_FAILURE() << c.name << ": no fault";
        } catch (const FloatFault& f) {
            EXPECT_EQ(f.fault(), c.fault) << c.name;
        }
    }
}

// What a computation ends with, bit for bit; where it gives a result, its passes in all.
std::string Outcome(const std::function<BestMixResult()>& compute, std::int64_t* passes = nullptr) {
    try {
        const BestMixResult r = compute();
        if (passes)
            *passes = std::int64_t{r.passes.main} + r.passes.heliAir;
        std::ostringstream s;
        s << std::hex;
        for (Real x : {r.o2Percent, r.n2Percent, r.hePercent, r.pO2max, r.maxN2Depth, r.maxCns,
                       r.minDepth, r.pO2min, r.n2o2Depth})
            s << BitsOf(x.value()).signExponent << ':' << BitsOf(x.value()).significand << ' ';
        s << r.pO2maxChanged << r.maxN2DepthChanged << r.maxCnsChanged << r.minDepthChanged
          << r.pO2minChanged << ' ' << r.passes.main << '/' << r.passes.heliAir;
        return s.str();
    } catch (const FloatFault& f) {
        return "fault " + std::to_string(static_cast<int>(f.fault()));
    } catch (const NoSolution&) {
        return "no solution";
    }
}

TEST(ComputeBestMix, SameBitsAsEveryStepEvaluatedEveryPass) {
    const Extended depths[] = {0, 5, 12.5_x, 30, 50, 56.7_x, 80, 150};
    const Extended times[] = {0, 9, 30, 120, -5};
    const Extended pO2maxes[] = {0, 0.2_x, 0.61_x, 1.1_x, 1.4_x, 1.6_x, 2.3_x};
    const Extended n2Depths[] = {0, 30, 45, 56.6_x, 100, -20};
    const Extended cnsLimits[] = {0, 11, 50, 100};
    const Extended pO2mins[] = {0, 0.16_x, 0.21_x};
    const Extended minDepths[] = {0, 5, 10};
    const Extended pressures[] = {1.0_x, 1.013_x, 0.975_x, 0};
    std::mt19937 gen(20240531);
    const auto pick = [&gen](const auto& values) {
        return values[std::uniform_int_distribution<std::size_t>(0, std::size(values) - 1)(gen)];
    };
    for (int i = 0; i < 2000; ++i) {
        const BestMixInput in =
            Input(pick(depths), pick(times), pick(pO2maxes), pick(n2Depths), pick(cnsLimits),
                  pick(pO2mins), pick(minDepths), pick(pressures), i % 2 == 0);
        ASSERT_EQ(Outcome([&] { return ComputeBestMix(in); }),
                  Outcome([&] { return testing_oracle::LiteralBestMix(in); }))
            << static_cast<double>(in.maxDepth.value()) << " / "
            << static_cast<double>(in.bottomTime.value()) << " / "
            << static_cast<double>(in.pO2max.value()) << " / "
            << static_cast<double>(in.maxN2Depth.value()) << " / "
            << static_cast<double>(in.maxCns.value()) << " / "
            << static_cast<double>(in.pO2min.value()) << " / "
            << static_cast<double>(in.minDepth.value()) << " / "
            << static_cast<double>(in.airPressure.value()) << (in.heliAirOnly ? " HeliAir" : "");
    }
}

// Inputs from texts as the fields read them: maxDepth / bottomTime / pO2max / maxN2Depth /
// maxCns / pO2min / minDepth / airPressure.
BestMixInput Parsed(std::initializer_list<const char*> texts, bool heliAir) {
    BestMixInput in;
    Real* fields[] = {&in.maxDepth, &in.bottomTime, &in.pO2max,   &in.maxN2Depth,
                      &in.maxCns,   &in.pO2min,     &in.minDepth, &in.airPressure};
    for (std::size_t i = 0; i < texts.size(); ++i)
        *fields[i] = ParseNumber(texts.begin()[i], U'.');
    in.heliAirOnly = heliAir;
    return in;
}

TEST(ComputeBestMix, SkippingMeetsAFaultDeepInARunAsSteppingDoes) {
    // Bottom times near the top of the range: the CNS load overflows once pO2 has risen to a row
    // with a short enough limit, deep into a run that raises it pass after pass.
    struct Case {
        const char* name;
        BestMixInput in;
        std::int32_t faultlessCap; // stepping this many passes meets no fault yet
    };
    const Case cases[] = {
        {"main loop, O2 lowered under a negative ambient pressure",
         Parsed({"0", "1e4932", "0.61", "4000", "50", "0.16", "0", "-0.001"}, false), 900000},
        {"HeliAir loop, after one main pass",
         Parsed({"0", "1.18e4932", "0.2", "400", "1.18e4932", "0.16", "0", "-1"}, true), 10000},
        {"HeliAir loop, after 802 main passes",
         Parsed({"-5", "-1.18e4932", "-0.61", "400", "-50", "0.16", "0", "-1"}, true), 1000},
    };
    for (const Case& c : cases) {
        const std::string stepping = Outcome([&] { return ComputeBestMix(c.in, {false}); });
        EXPECT_EQ(stepping, "fault " + std::to_string(static_cast<int>(FaultKind::Overflow)))
            << c.name;
        EXPECT_EQ(Outcome([&] { return ComputeBestMix(c.in); }), stepping) << c.name;
        EXPECT_EQ(Outcome([&] {
                      return ComputeBestMix(c.in, {false, c.faultlessCap});
                  }),
                  "no solution")
            << c.name;
    }
}

TEST(ComputeBestMix, TheSlowestInputsAnswerAsSteppingDoes) {
    const BestMixInput cases[] = {
        // The main loop runs almost to its cap, then the HeliAir loop to its own.
        Parsed({"0", "-1", "0.60999", "40", "-0.14", "0.16", "0", "-1.00001e-8"}, true),
        // N2 lowered to the cap exactly, and once more.
        Parsed({"0", "0", "0.2", "12658.34", "100", "0.16", "0", "1"}, false),
        Parsed({"0", "0", "0.2", "12658.35", "100", "0.16", "0", "1"}, false),
        // O2 lowered for good, through zero and on.
        Parsed({"50", "30", "1.6", "40", "-1", "0.16", "0", "1"}, false),
        // An O2 share of about -166667 % raised pass after pass.
        Parsed({"50", "30", "-10000", "40", "50", "0.16", "0", "1"}, true),
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Outcome([&] { return ComputeBestMix(cases[i]); }),
                  Outcome([&] { return ComputeBestMix(cases[i], {false}); }))
            << "case " << i;
}

// Entries of every magnitude as the fields read them: plausible ones, negative ones, zero, tiny
// and absurd ones of both signs, and the few the slowest inputs are made of.
class RandomEntries {
public:
    explicit RandomEntries(std::uint64_t seed) : gen_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

    // An entry of a field whose plausible values lie between low and high.
    std::string Entry(double low, double high, std::initializer_list<const char*> special) {
        const char* absurd[] = {"1e30", "1e300", "1e400", "1e4000", "1.18e4932", "123456789012"};
        const char* tiny[] = {"1e-8", "1.00001e-8", "1e-300", "1e-400", "1e-4940", "0.0001"};
        const char* sign = Below(2) ? "-" : "";
        switch (Below(12)) {
        case 0:
            return special.begin()[Below(static_cast<int>(special.size()))];
        case 1:
            return sign + std::string(absurd[Below(6)]);
        case 2:
            return sign + std::string(tiny[Below(6)]);
        case 3:
            return "-" + Fixed(std::uniform_real_distribution<double>(low, high)(gen_));
        case 4:
            return std::to_string(Below(2000) - 500);
        default:
            return Fixed(std::uniform_real_distribution<double>(low, high)(gen_));
        }
    }

    BestMixInput Input(std::string texts[8]) {
        texts[0] = Entry(0, 150, {"0", "-10", "5", "1e-8"});
        texts[1] = Entry(0, 200, {"0", "-1", "-30", "1e4930"});
        texts[2] = Entry(0.16, 2, {"0.60999", "0", "1.6", "-10000", "0.2"});
        texts[3] = Entry(0, 80, {"40", "12658.35", "45", "56.6"});
        texts[4] = Entry(0, 150, {"-0.14", "-1", "0", "-0.5"});
        texts[5] = Entry(0.1, 0.3, {"0", "0.16"});
        texts[6] = Entry(0, 20, {"0", "5"});
        texts[7] = Entry(0.9, 1.1, {"-1.00001e-8", "1e-8", "-1e-8", "0", "-0.5", "-1"});
        BestMixInput in;
        Real* fields[] = {&in.maxDepth, &in.bottomTime, &in.pO2max,   &in.maxN2Depth,
                          &in.maxCns,   &in.pO2min,     &in.minDepth, &in.airPressure};
        for (int i = 0; i < 8; ++i)
            *fields[i] = ParseNumber(texts[i], U'.');
        in.heliAirOnly = Below(2) != 0;
        return in;
    }

private:
    std::string Fixed(double value) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", Below(5), value);
        return buf;
    }

    std::mt19937_64 gen_;
};

TEST(ComputeBestMix, SkippingRunsGivesWhatSteppingEveryPassGives) {
    // Stepping a loop to its cap takes tens of milliseconds: the first few inputs that run long
    // are held to it, the later ones to stepping under a lower cap, which skipping must meet as
    // exactly.
    constexpr int kCases = 12000;
    constexpr int kLongCases = 6;
    RandomEntries random(20261217);
    int longCases = 0;
    for (int i = 0; i < kCases; ++i) {
        std::string texts[8];
        const BestMixInput in = random.Input(texts);
        std::int64_t passes = 0;
        const std::string skipping = Outcome([&] { return ComputeBestMix(in); }, &passes);
        const bool isLong = skipping == "no solution" || passes > 5000;
        const std::int32_t cap =
            isLong && longCases == kLongCases ? 1 + random.Below(2000) : kBestMixPassCap;
        longCases += isLong && cap == kBestMixPassCap;
        const auto compute = [&](bool skipRuns) {
            return Outcome([&] { return ComputeBestMix(in, {skipRuns, cap}); });
        };
        ASSERT_EQ(cap == kBestMixPassCap ? skipping : compute(true), compute(false))
            << texts[0] << " / " << texts[1] << " / " << texts[2] << " / " << texts[3] << " / "
            << texts[4] << " / " << texts[5] << " / " << texts[6] << " / " << texts[7]
            << (in.heliAirOnly ? " HeliAir" : "") << ", cap " << cap;
    }
    EXPECT_EQ(longCases, kLongCases);
}

} // namespace
} // namespace marivo
