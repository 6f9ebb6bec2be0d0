#pragma once

// US cylinders are named by their rated capacity: the free air they hold at their working
// pressure (an AL80 holds 77,4 cu ft at 3000 psi). This turns such a rating into the cylinder's
// water volume, as the makers rate it: the air, measured at 1 atm and 70 °F, that flows out of
// the cylinder from its working pressure down to 0 psi gauge, the cylinder at 70 °F throughout,
// with air after the GERG-2008 engine.

namespace marivo::gas {

// 70 °F, the makers' reference temperature, in kelvin.
inline constexpr double kRatingTemperature = (70.0 - 32.0) * 5.0 / 9.0 + 273.15;

// Litres of water volume for a rated capacity in litres of free air and a working pressure in
// bar gauge. Throws OutOfRange for a working pressure outside the engine's range (up to
// 400 bar absolute) or one that holds no more air than the open cylinder.
double WaterVolumeFromRating(double ratedLitres, double workingPressureGauge);

// The rated capacity (litres of free air) of a water volume at a working pressure: the inverse,
// for showing what a cylinder of known litres is rated at.
double RatingFromWaterVolume(double waterLitres, double workingPressureGauge);

} // namespace marivo::gas
