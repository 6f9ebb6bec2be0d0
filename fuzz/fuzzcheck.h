#pragma once

#include <array>
#include <string>
#include <string_view>

// What every fuzz target checks, shared with the test that replays the corpora and the
// reproducers: a finding replays through exactly the code that found it.
namespace marivo::fuzz {

// Runs one fuzz input through a piece of the core and checks what holds for every input.
// Returns a description of the first broken invariant, "" when all held. Crashes, hangs and
// sanitizer reports are left to the fuzzer and to the sanitizer build of the tests.
using Check = std::string (*)(std::string_view input);

// The first code point is the decimal separator; the rest is the text.
std::string CheckParseNumber(std::string_view input);

// Bytes 0..9: an 80-bit pattern (little-endian, as in memory; the explicit integer bit is set
// from the exponent, so every finite value has one encoding and the rest are skipped); byte 10
// the precision and byte 11 the decimals (signed, unclamped); then the separator's code point.
std::string CheckFormatFixed(std::string_view input);

// Bytes 0..9 as above, then the separator's code point.
std::string CheckFormatOneDecimal(std::string_view input);

// The Calculate targets read a header line, then one entry text a line in the order of the
// window's texts struct; an entry without a line keeps the twin's default. The header's first
// byte holds the switches (bit 0: English twin; bit 1: trimix mode, HeliAir only, Heliair
// mode; bit 2: the fill plan's real-gas correction), its next code point the separator. The
// gas choice reads the gas temperature of its density line after its eight entries. Each
// checks too that what goes beyond the calculator's own Calculate (warnings, the density line)
// leaves the calculator's own writes, values and failure exactly as the same Calculate without it.
std::string CheckCorrection(std::string_view input);
std::string CheckBestMix(std::string_view input);
std::string CheckFillPlan(std::string_view input);
// The fill plan with the accurate (GERG-2008) plan on: the fill plan's entries, then the
// temperature while filling and the settled one; switch bit 2 ticks the helium correction,
// which this plan does not read. Each fill-plan check also holds the fill sheet of the plan to
// it.
std::string CheckAccurateFillPlan(std::string_view input);
// The mix check: O2, He, max. and min. pO2, air pressure, gas temperature, fill pressure;
// switch bit 1 counts oxygen as not narcotic. Holds its depth limits to safe rounding.
std::string CheckMixCheck(std::string_view input);
// The blending station: the cylinder's entries, then six rows of a source's entries; switch
// bits 1 and 2 start the lines at the cylinder or at a later entry (13 each), both tick the
// sixth row's booster. Each Calculate runs in metric and in imperial units: it never throws,
// and either fails with a message before writing or writes every result control.
std::string CheckBlend(std::string_view input);

struct Target {
    const char* name; // of the fuzzer (fuzz_<name>) and of its corpus and reproducer folders
    Check check;
};

inline constexpr std::array<Target, 9> kTargets = {{
    {"parse_number", CheckParseNumber},
    {"format_fixed", CheckFormatFixed},
    {"format_one_decimal", CheckFormatOneDecimal},
    {"calculate_correction", CheckCorrection},
    {"calculate_bestmix", CheckBestMix},
    {"calculate_fillplan", CheckFillPlan},
    {"calculate_fillplan_accurate", CheckAccurateFillPlan},
    {"calculate_mixcheck", CheckMixCheck},
    {"calculate_blend", CheckBlend},
}};

} // namespace marivo::fuzz
