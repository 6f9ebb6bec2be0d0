/*
 * Finds how far to bleed a cylinder down and which gas tops it up. The mode and a desired content
 * of exactly 21 pick a pair of gas names; whether the oxygen must fall or rise then picks one name
 * and, through ToppingGasO2, the fraction that enters the balance. Name and fraction are chosen
 * separately, so both must follow the same mode and direction.
 */
#include "gascorrection.h"

#include "common/numbers.h"

#include <string>

namespace marivo {

using GasName = FixedString<11>;

// "Nitrox" and the rounded percentage; a nitrox that rounds to 21 % is air. Beyond the 32-bit
// range the 64-bit value is written the same way and cut like any other name.
GasName NitroxName(Real a) {
    const std::int64_t n = RoundToInteger(a * 100);
    GasName name = "Nitrox";
    name += std::to_string(n);
    if (name == "Nitrox21")
        name = "Luft";
    return name;
}

GasCorrectionResult ComputeGasCorrection(const GasCorrectionInput& in) {
    const bool nitrox = in.Mode == GasCorrectionMode::ModeNitrox;
    const bool desiredIsAir = in.DesiredO2 == 21;
    const char caseCode = desiredIsAir ? (nitrox ? '1' : '2') : (nitrox ? '3' : '4');

    const double absolutePressure = StoreDouble(Real(in.FillPressure) + 1);
    const Real a = in.NitroxO2 / 100;
    const Real m = in.MeasuredO2 / 100;
    const Real d = in.DesiredO2 / 100;

    GasName loweringGas;
    GasName raisingGas;
    switch (caseCode) {
    case '1':
        loweringGas = "Luft";
        raisingGas = "Sauerstoff";
        break;
    case '2':
        loweringGas = "Helium";
        raisingGas = "Luft";
        break;
    case '3':
        loweringGas = NitroxName(a);
        raisingGas = "Sauerstoff";
        break;
    default:
        loweringGas = "Helium";
        raisingGas = NitroxName(a);
        break;
    }

    GasCorrectionResult result;
    if (in.MeasuredO2 != in.DesiredO2) {
        const bool lowering = in.MeasuredO2 > in.DesiredO2;
        result.ToppingGas = lowering ? loweringGas : raisingGas;
        const Real g = ToppingGasO2(in.Mode, lowering, a);
        // With 21 % nitrox, 41 % measured, 31 % desired and 199 bar, (0.31 - 0.41) * 200 / (0.21 -
        // 0.41) gives 100 bar to bleed off, leaving 99.
        result.Reduction = ((d - m) * Real(absolutePressure)) / (g - m);
    }
    // The sign is lost here, so CourseOf works out the direction again from the inputs.
    if (result.Reduction < 0)
        result.Reduction = -result.Reduction;
    result.ResultingPressure = Real(in.FillPressure) - result.Reduction;
    return result;
}

} // namespace marivo
