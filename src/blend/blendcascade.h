#pragma once

// The blending station's physics: a content of oxygen, nitrogen and helium in a volume, its
// pressure in real gas (gas/gerg2008.h) or ideal gas, and the two ways gas flows into a
// cylinder: a bank equalising with it, and a fill up to a pressure.
//
// Units: mol, litres, kelvin, bar absolute (Reading: gauge).

namespace marivo::blend {

enum class Model { Real, Ideal };

// A gas given by its O2 and He fractions (0..1), nitrogen the rest.
struct Gas {
    double o2 = 0.21;
    double he = 0;
};

// Amounts of substance, mol.
struct Amounts {
    double o2 = 0;
    double n2 = 0;
    double he = 0;

    double Total() const { return o2 + n2 + he; }
    // `amount` mol of gas g; a negative amount takes it out.
    void Add(double amount, Gas g) {
        o2 += amount * g.o2;
        he += amount * g.he;
        n2 += amount * (1 - g.o2 - g.he);
    }
    static Amounts Of(double amount, Gas g) {
        Amounts a;
        a.Add(amount, g);
        return a;
    }
};

// The absolute pressure of a content in a volume; 0 for none.
double AbsolutePressure(Model model, double temperature, const Amounts& a, double volume);

// The gauge reading of a content in a volume.
double Reading(Model model, double temperature, const Amounts& a, double volume);

// The amount of gas g that fills a volume to an absolute pressure (0..400 bar).
double AmountAt(Model model, double temperature, double absolutePressure, Gas g, double volume);

// The molar volume of gas g at 1.01325 bar, l/mol: free gas per mol.
double FreeGasPerMol(Model model, double temperature, Gas g);

// The amount that flows from a bank holding `bank` mol of gas g in `bankVolume` into a
// cylinder until both stand at the same pressure; the bank loses what the cylinder gains.
// 0 where the cylinder already stands at or above the bank's pressure.
double Equalise(Model model, double temperature, double bank, double bankVolume, Gas g,
                const Amounts& cylinder, double cylinderVolume);

// The amount of gas g that brings a cylinder's content up to an absolute pressure; 0 where
// it already stands there or above.
double FillTo(Model model, double temperature, double absolutePressure, Gas g,
              const Amounts& cylinder, double cylinderVolume);

} // namespace marivo::blend
