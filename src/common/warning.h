#pragma once

#include "numbers.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marivo {

// What a careful blender would say beside a result that cannot be followed as it stands. A
// warning never changes a result: the fields keep what the arithmetic gives, and the window
// adds the warning's text in a line of its own.
enum class WarningKind {
    // An entry outside its physical range; subject: the input record's field.
    InputOutOfRange,
    // Fill plan. NegativeStep: a step shown negative; subject: "O2", "He", "Nitrox" or "Air".
    NegativeStep,
    // Bleeding the cylinder down, keeping its residual mix, gives a plan without negative steps.
    BleedDown,
    // No bleed-down gives one.
    CannotBlend,
    // A completed Heliair target with a share shown negative; subject: "O2", "N2" or "He".
    HeliairNotAir,
    // Gas choice. A share of the recommended mix shown outside 0 to 100 %; subject as above.
    MixShareOutOfRange,
    // The recommended mix gives less than the minimum pO2 even at the maximum depth.
    MinPO2NotReached,
    // Mix correction. Topping up with the named gas moves the content away from the desired
    // one; subject: the topping gas as shown.
    ToppingGasWrongSide,
    // The reduction leaves less than an empty (0 bar) cylinder; subject: the topping gas.
    BleedBeyondEmpty,
    // The topping gas is shown as "Luft" but computed as the nitrox component.
    ToppingGasIsNitrox,
    // Mix check. The mix holds no oxygen.
    MixWithoutOxygen,
    // The maximum pO2 entered lies below the minimum pO2.
    PO2MaxBelowMin,
    // An O2 share above 0 and at most 1 %: a fraction typed for a percentage; subject "O2".
    ShareLikeFraction,
    // An entry no dive has (an air pressure of no dive site, a max. pO2 beyond the oxygen
    // exposure limits); subject: the entry's control.
    ImplausibleEntry,
    // A depth shown deeper than the deepest scuba dive on record; subject: "MOD" or
    // "MinDepth".
    DepthBeyondAnyDive,
    // The topping gas has the measured content: topping up cannot change it; subject: the
    // topping gas as named.
    ToppingGasIsMeasured,
    // The analysed O2 and He shares of a cylinder add up to more than 100 %.
    MeasuredSharesOver100,
    // Gas choice: the max. pO2 entered lies above the limit agencies give for any gas breathed.
    PO2MaxAboveLimit,
    // Fill plan, Heliair: a share the user typed was replaced by the completion; subject: "O2",
    // "N2" or "He".
    HeliairShareReplaced,
    // Accurate plan: a reading at the filling temperature outside the real-gas model; subject:
    // "Residual", "O2", "He", "Nitrox" or "Air".
    ReadingOutsideModel,
    // Fill plan, helium real-gas correction: the top-up ends above the fill pressure.
    TopUpAboveFillPressure,
    // Fill plan: a step's fill-to reading beyond what any diving cylinder holds; subject: the
    // gas as for NegativeStep.
    FillToBeyondCylinders,
    // Blending station. The cylinder receives pure oxygen or gas of more than 40 % O2: it must
    // be oxygen clean; subject: the source's name.
    OxygenClean,
    // A warm reading above the cylinder's test pressure entered.
    AboveTestPressure,
    // The settled pressure above the cylinder's working pressure entered.
    AboveWorkingPressure,
    // A source asked to fill above its own pressure (or a compressor above its maximum) without
    // a booster; subject: the source's name.
    SourceAboveItsPressure,
    // The target needs more oxygen than the oxygen bank gives.
    OxygenBankShort,
    // An addition (its warnings, a line of its own) that could not be computed for these
    // entries; the result beside it stands. Subject: which addition.
    NotComputed,
};

struct WarningNumber {
    std::string name;
    Extended value;
    bool operator==(const WarningNumber&) const = default;
};

struct Warning {
    WarningKind kind;
    std::string subject = {};                // the gas or the input field it names
    std::vector<WarningNumber> numbers = {}; // named values, exact
    bool operator==(const Warning&) const = default;

    // The value of the number `name`; 0 where the warning has none of that name.
    Extended Number(std::string_view name) const;
};

// The kind as scripts read it ("NegativeStep").
const char* WarningKindName(WarningKind kind);

// `text` with each "{name}" replaced by its value (values may be temporaries of the call).
std::string FillIn(std::string_view text,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values);

// An entry's value as the user typed it, near enough: up to six decimals, trailing zeros
// dropped ("-5", "100,01").
std::string FormatEntered(Real x, DecimalSeparator sep);

// Whether x as shown with one decimal lies below `low` or above `high`: a value that only
// rounds onto the bound (-0.04 shown as 0,0) is none.
bool ShownBelow(Real x, Real low);
bool ShownAbove(Real x, Real high);

} // namespace marivo
