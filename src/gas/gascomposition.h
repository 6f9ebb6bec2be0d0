#pragma once

namespace marivo::gas {

// The mole fractions of a gas of oxygen, nitrogen, helium and argon: each in 0..1, together 1.
// Only the factories make one, so every composition the engine sees is valid.
class GasComposition {
public:
    // Mole fractions that already add up to 1 (within 1e-9); they are scaled to exactly 1.
    // Throws OutOfRange for a negative or non-finite fraction or another sum.
    static GasComposition FromFractions(double o2, double n2, double he, double ar = 0);

    // Shares in any one unit (percent, mol per litre, partial pressures), none negative, with
    // a positive sum; scaled to fractions. Throws OutOfRange otherwise.
    static GasComposition FromShares(double o2, double n2, double he, double ar = 0);

    static GasComposition Oxygen() { return {1, 0, 0, 0}; }
    static GasComposition Nitrogen() { return {0, 1, 0, 0}; }
    static GasComposition Helium() { return {0, 0, 1, 0}; }
    static GasComposition Argon() { return {0, 0, 0, 1}; }

    double O2() const { return o2_; }
    double N2() const { return n2_; }
    double He() const { return he_; }
    double Ar() const { return ar_; }

    friend bool operator==(const GasComposition&, const GasComposition&) = default;

private:
    GasComposition(double o2, double n2, double he, double ar)
        : o2_(o2), n2_(n2), he_(he), ar_(ar) {}

    double o2_;
    double n2_;
    double he_;
    double ar_;
};

} // namespace marivo::gas
