#pragma once

#include "common/numbers.h"
#include "common/real.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace marivo {

// Minutes of exposure allowed at 0.60, 0.62, ... 2.00 bar. From 0.60 to 1.60 bar the NOAA
// single-exposure limits at each tenth, interpolated in between; above, the table's own
// steeper values. Never rising with pO2.
inline constexpr std::array<Extended, 71> kCnsLimits = {
    720,   690,   660, 630,   600, // 0.60 .. 0.68
    570,   546,   522, 498,   474, // 0.70 .. 0.78
    450,   432,   414, 396,   378, // 0.80 .. 0.88
    360,   348,   336, 324,   312, // 0.90 .. 0.98
    300,   288,   276, 264,   252, // 1.00 .. 1.08
    240,   234,   228, 222,   216, // 1.10 .. 1.18
    210,   204,   198, 192,   186, // 1.20 .. 1.28
    180,   174,   168, 162,   156, // 1.30 .. 1.38
    150,   144,   138, 132,   126, // 1.40 .. 1.48
    120,   105,   90,  75,    60,  // 1.50 .. 1.58
    45,    40,    35,  30,    25,  // 1.60 .. 1.68
    20,    20,    20,  20,    20,  // 1.70 .. 1.78
    10,    9,     8,   7,     6,   // 1.80 .. 1.88
    5,     4.5_x, 4,   3.5_x, 3,   // 1.90 .. 1.98
    2.5_x,                         // 2.00
};

// Longest allowed exposure in minutes at partial pressure pO2 (bar): the row of pO2 rounded to
// an even hundredth (an odd hundredth goes whichever way its extended value lies). Every pO2
// above 2.00 bar takes the 2.00 bar row, whatever its size; below the table (under about
// 0.59 bar, every negative pO2 included) the limit is 0. Never faults.
//
// Inline, with CnsLoad: the best-mix loops call it once a pass, up to millions of times.
inline Real CnsLimit(Real pO2) {
    constexpr std::int32_t kFirst = 60; // hundredths of a bar
    constexpr std::int32_t kLast = 200;
    // Above 2.00 bar the index rounds to at least 200 and below 0 to at most 0; deciding those
    // first keeps huge values clear of overflow and of the integer conversion's range fault.
    if (pO2 > 2)
        return kCnsLimits.back();
    if (pO2 < 0)
        return 0;
    Real x = pO2 * 50;
    x = x + 0.5_x;
    std::int32_t k = 2 * static_cast<std::int32_t>(TruncToInteger(x));
    if (k > kLast)
        k = kLast;
    if (k < kFirst)
        return 0;
    return kCnsLimits[static_cast<std::size_t>((k - kFirst) / 2)];
}

// CNS load in percent of a bottom time (min) at pO2 (bar); 0 where the table has no row, and
// negative for a negative bottom time. Throws FloatFault where it exceeds the extended range.
inline Real CnsLoad(Real pO2, Real bottomTime) {
    const Real limit = CnsLimit(pO2);
    if (limit == 0)
        return 0;
    return bottomTime / limit * 100;
}

} // namespace marivo
