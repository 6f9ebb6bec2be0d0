#pragma once

#include "common/extended.h"

// What divers meet: the bounds every calculator judges an entry against before it warns that
// no dive has it. The warnings never change a result.
namespace marivo {

// The highest oxygen partial pressure the NOAA Diving Manual's oxygen exposure limits cover
// (0,6 to 1,6 atm), and the highest the training agencies allow for any gas breathed: a
// decompression gas at rest. For the working part of a dive they give 1,4 bar.
inline constexpr Extended kPO2MaxLimit = 1.6_x;
inline constexpr Extended kPO2WorkingLimit = 1.4_x;

// The air pressures divers meet at the surface, bar. Lowest: the ISO 2533 standard atmosphere
// at 6400 m, the height of the highest lake (the crater lake of Ojos del Salado, 6390 m), gives
// 0,446 bar. Highest: the sea-level record is 1083,8 hPa (WMO, Agata, Siberia, 1968), and the
// shore of the Dead Sea, 430 m below sea level, adds about 50 hPa to a high of 1040 hPa. The
// deepest low on record, 870 hPa at sea level (WMO, Typhoon Tip, 1979), lies well inside.
inline constexpr Extended kLowestAirPressure = 0.44_x;
inline constexpr Extended kHighestAirPressure = 1.1_x;

// The deepest open-circuit scuba dive on record: 332,35 m, Ahmed Gabr in the Red Sea off
// Dahab, 2014 (Guinness World Records). A depth limit beyond it is no figure a diver can use.
inline constexpr Extended kDeepestScubaDive = 332.35_x;

} // namespace marivo
