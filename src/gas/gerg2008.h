#pragma once

#include "common/failure.h"
#include "gascomposition.h"

// The GERG-2008 equation of state (O. Kunz and W. Wagner, J. Chem. Eng. Data 57 (2012) 3032;
// ISO 20765-2) for mixtures of oxygen, nitrogen, helium and argon: the pure fluids' residual
// Helmholtz energies, the mixture reducing functions with their binary parameters, and no
// departure function (GERG-2008 has none for any pair of these four gases).
//
// Units: temperature in kelvin, pressure in bar absolute, molar density in mol/l, molar mass
// in g/mol, mass density in g/l. Everything is double precision.
//
// The engine holds from -20 to 60 °C and from 0 to 400 bar; outside that it throws OutOfRange
// (common/failure.h) with the German text the user sees, so a calculation that runs under
// CalcOutcome::Run turns it into an error box like any other failure.

namespace marivo::gas {

inline constexpr double kGasConstant = 8.314472;       // J/(mol K), the value GERG-2008 uses
inline constexpr double kStandardAtmosphere = 1.01325; // bar
inline constexpr double kZeroCelsius = 273.15;         // K

inline constexpr double kMinCelsius = -20;
inline constexpr double kMaxCelsius = 60;
inline constexpr double kMinTemperature = kZeroCelsius + kMinCelsius; // K
inline constexpr double kMaxTemperature = kZeroCelsius + kMaxCelsius; // K
inline constexpr double kMaxPressure = 400;                           // bar absolute

inline double KelvinFromCelsius(double celsius) {
    return celsius + kZeroCelsius;
}

// The failures, with their German texts.
OutOfRange TemperatureOutOfRange(); // "Temperatur außerhalb des Modellbereichs (-20 bis 60 °C)"
OutOfRange PressureOutOfRange();    // "Druck außerhalb des Modellbereichs (0 bis 400 bar absolut)"
OutOfRange CompositionOutOfRange(); // negative, non-finite or all-zero gas shares
OutOfRange DensityOutOfRange();     // a negative or non-finite density
OutOfRange DensityNotFound();       // no gas-like state at that pressure (never seen in range)

// Throws TemperatureOutOfRange outside kMinTemperature..kMaxTemperature. The bounds carry a
// tolerance of 1e-9 K, so that -20 and 60 °C converted with KelvinFromCelsius pass.
void CheckTemperature(double temperature);

// Mole-fraction average of the molar masses (g/mol).
double MolarMass(const GasComposition& x);

// A state given by temperature and density.
struct GasState {
    double Pressure;        // bar absolute
    double Compressibility; // Z = p / (rho R T)
    double PressureSlope;   // dp/drho at constant temperature, bar per mol/l
};

// Pressure, Z and dp/drho from the equation of state; no iteration. Throws OutOfRange for a
// temperature outside the range, for a negative or non-finite density and for one so high
// that the terms overflow (never a NaN); a density of 0
// gives p = 0, Z = 1. No limit on the resulting pressure: readings of a warm cylinder may lie
// above 400 bar.
GasState StateAt(double temperature, double molarDensity, const GasComposition& x);

inline double Pressure(double temperature, double molarDensity, const GasComposition& x) {
    return StateAt(temperature, molarDensity, x).Pressure;
}

// The density of the gas-like state at temperature and pressure (0 for p = 0). The root is
// bracketed upwards from zero density with dp/drho > 0 checked at every probe and every
// Newton step, so it cannot land on a liquid-like branch; it converges to a relative 1e-13.
// Throws OutOfRange outside -20..60 °C and 0..400 bar, and DensityNotFound should the
// isotherm not rise monotonically up to that pressure.
double MolarDensity(double temperature, double pressure, const GasComposition& x);

// Z at temperature and pressure (1 at p = 0); the failures of MolarDensity.
double CompressibilityFactor(double temperature, double pressure, const GasComposition& x);

// Mass density (g/l) at temperature and pressure; the failures of MolarDensity.
double MassDensity(double temperature, double pressure, const GasComposition& x);

} // namespace marivo::gas
