// Seeded random inputs of every magnitude through the fuzz targets' checks, so that each test
// run holds the calculators to them over far more than the seeds, without a fuzzer: above all
// that no addition (warnings, the density line) changes a calculator's own outcome.
#include "fuzzcheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace marivo::fuzz {
namespace {

class RandomTexts {
public:
    explicit RandomTexts(std::uint64_t seed) : rng_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // A number as a user or a script might type it: plausible entries, negative ones, absurd
    // magnitudes (in both exponent forms and as long digit runs), and now and then no number.
    std::string Number(char sep) {
        switch (Below(11)) {
        case 0:
        case 1:
        case 2:
            return Fixed(std::uniform_real_distribution<double>(0, 120)(rng_), Below(4), sep);
        case 3:
            return Fixed(-std::uniform_real_distribution<double>(0, 120)(rng_), Below(3), sep);
        case 4:
            return std::to_string(Below(2000) - 500);
        case 5: {
            const char* exponent[] = {"E", "e"};
            return Fixed(std::uniform_real_distribution<double>(-9.99, 9.99)(rng_), Below(3), sep) +
                   exponent[Below(2)] + std::to_string(Below(81) - 40);
        }
        case 6: {
            std::string digits = std::to_string(1 + Below(9));
            for (int i = Below(30); i > 0; --i)
                digits += static_cast<char>('0' + Below(10));
            return Below(2) ? digits : digits + sep + std::to_string(Below(1000));
        }
        case 7:
            return Fixed(std::uniform_real_distribution<double>(0, 1)(rng_), 3 + Below(4), sep);
        case 8:
            return Fixed(std::uniform_real_distribution<double>(900, 1e6)(rng_), Below(3), sep);
        case 9: {
            // Magnitudes at which an addition's own arithmetic may fault while the calculator's
            // does not, up to the largest extended value.
            const char* huge[] = {"1e30",   "-1e30",  "1e300",
                                  "-1e300", "1e400",  "-1e400",
                                  "1e600",  "-1e600", "1,18973149535723176e4932"};
            std::string text = huge[Below(9)];
            for (char& c : text)
                if (c == ',')
                    c = sep;
            return text;
        }
        default: {
            const char* odd[] = {"", "abc", "1,2,3", "1.2.3", "--1", " ", "4 °C", "1e99999", "0"};
            return odd[Below(9)];
        }
        }
    }

    // A fuzz input: the switches, the separator, then up to `entries` texts. `plans` shapes the
    // fill plan's entries so that many of them make a plan: now and then target and residual
    // mixes that add up, plausible pressures and temperatures.
    std::string Input(int entries, bool plans = false) {
        const char sep = Below(2) ? ',' : '.';
        const int switches = Below(8);
        std::string input(1, static_cast<char>(switches));
        input += sep;
        input += '\n';
        const int given = Below(4) == 0 ? Below(entries + 1) : entries;
        std::vector<std::string> lines;
        for (int i = 0; i < given; ++i)
            lines.push_back(Number(sep));
        if (plans)
            ShapeFillPlan(lines, (switches & 2) != 0, sep);
        for (const std::string& line : lines)
            input += line + "\n";
        return input;
    }

private:
    // The fill plan's lines: target O2, N2, He, nitrox O2, residual O2, N2, He, fill pressure,
    // residual pressure, volume, then the accurate plan's two temperatures.
    void ShapeFillPlan(std::vector<std::string>& lines, bool heliair, char sep) {
        const auto set = [&](std::size_t i, const std::string& text) {
            if (i < lines.size())
                lines[i] = text;
        };
        // Heliair: one share of a mix of air and helium, the others left to the completion.
        if (heliair && Below(4)) {
            const int share = Below(3);
            const int limit[] = {208, 792, 1000};
            for (int i = 0; i < 3; ++i)
                set(static_cast<std::size_t>(i),
                    i == share ? Fixed(Below(limit[share] + 1) / 10.0, 1, sep) : std::string());
        }
        // Tenths of a percent add up exactly.
        const auto mix = [&](std::size_t first) {
            const int o2 = Below(1001);
            const int he = Below(1001 - o2);
            const int n2 = 1000 - o2 - he;
            set(first, Fixed(o2 / 10.0, 1, sep));
            set(first + 1, Fixed(n2 / 10.0, 1, sep));
            set(first + 2, Fixed(he / 10.0, 1, sep));
        };
        if (!heliair && Below(4))
            mix(0);
        if (Below(4))
            mix(4);
        if (Below(4))
            set(3, Below(2) ? Fixed(20.8, 1, sep) : Fixed(Below(1000) / 10.0, 1, sep));
        for (std::size_t i : {7u, 8u})
            if (Below(4))
                set(i, std::to_string(Below(i == 7 ? 320 : 120)));
        if (Below(4))
            set(9, std::to_string(1 + Below(30)));
        // Mostly within the accurate plan's -20 to 60 °C, now and then just beyond.
        for (std::size_t i : {10u, 11u})
            if (Below(8))
                set(i, std::to_string(Below(85) - 22));
    }

    static std::string Fixed(double value, int decimals, char sep) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
        std::string text = buf;
        for (char& c : text)
            if (c == '.')
                c = sep;
        return text;
    }

    std::mt19937_64 rng_;
};

std::string Escaped(const std::string& input) {
    std::string out;
    for (unsigned char c : input) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

struct RandomRun {
    const char* name;
    Check check;
    int entries;
    int cases;          // the gas choice's adjustment loops make absurd entries slow
    bool plans = false; // fill-plan entries shaped to make plans (RandomTexts::Input)
};

class RandomInputs : public testing::TestWithParam<RandomRun> {};

TEST_P(RandomInputs, HoldEveryCheck) {
    RandomTexts random(16 + GetParam().entries);
    int failures = 0;
    for (int i = 0; i < GetParam().cases && failures < 5; ++i) {
        const std::string input = random.Input(GetParam().entries, GetParam().plans);
        const std::string problem = GetParam().check(input);
        if (!problem.empty()) {
            ++failures;
            ADD_FAILURE() << problem << "\n  input: " << Escaped(input);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, RandomInputs,
    testing::Values(RandomRun{"correction", CheckCorrection, 5, 4000},
                    RandomRun{"bestmix", CheckBestMix, 9, 12000},
                    RandomRun{"fillplan", CheckFillPlan, 10, 4000},
                    RandomRun{"fillplan_plans", CheckFillPlan, 10, 4000, true},
                    RandomRun{"fillplan_accurate", CheckAccurateFillPlan, 12, 3000, true},
                    RandomRun{"mixcheck", CheckMixCheck, 7, 6000},
                    RandomRun{"blend", CheckBlend, 20, 2000}),
    [](const testing::TestParamInfo<RandomRun>& param) { return std::string(param.param.name); });

} // namespace
} // namespace marivo::fuzz
