#pragma once

#include "real.h"

// Typed quantities where numbers cross between the front ends and the calculators: a gauge
// reading and an absolute pressure cannot be mixed up, and each model adds its own surface
// pressure where it says so. They hold Real values and add nothing to the arithmetic: every
// step stays the one the model gives, in its order.
namespace marivo {

// A pressure read on a cylinder's gauge, bar.
struct GaugePressure {
    Real bar;
};

// A pressure above vacuum, bar.
struct AbsolutePressure {
    Real bar;
};

// The classic fill plan and the mix correction take the surface as exactly 1 bar.
inline constexpr Extended kClassicSurfaceBar = 1;

inline AbsolutePressure OverClassicSurface(GaugePressure g) {
    return {g.bar + kClassicSurfaceBar};
}

// A depth below the surface, m.
struct Metres {
    Real m;
};

// A volume, l: a cylinder's water volume or free gas.
struct Litres {
    Real l;
};

// A mix as its O2, N2 and He shares in percent.
struct MixShares {
    Real o2;
    Real n2;
    Real he;
};

} // namespace marivo
