#include "correctionwarnings.h"

#include "common/fields.h"
#include "common/programtexts.h"
#include "correctioncalc.h"
#include "correctiontexts.h"

#include <string_view>

namespace marivo {

namespace {

bool IsShare(std::string_view field) {
    return field != "FillPressure";
}

// Whether the nitrox component of fraction a has the name "Luft" of its own: a x 100 rounds to
// 21 from 20.5 and 21.5 on, ties to even. Far from 21 (where a x 100 might overflow) it has not.
bool NamedAir(Real a) {
    if (!(a > 0.2_x && a < 0.22_x))
        return false;
    const Real percent = a * 100;
    return percent > 20.5_x && percent < 21.5_x;
}

} // namespace

std::vector<Warning> GasCorrectionWarnings(const GasCorrectionInput& in,
                                           const GasCorrectionResult& r) {
    std::vector<Warning> warnings;
    const std::pair<const char*, Real> entries[] = {{"NitroxO2", in.NitroxO2},
                                                    {"FillPressure", Real(in.FillPressure)},
                                                    {"MeasuredO2", in.MeasuredO2},
                                                    {"DesiredO2", in.DesiredO2}};
    for (const auto& [field, value] : entries) {
        const bool out = IsShare(field) ? value < 0 || value > 100 : value < 0;
        if (out)
            warnings.push_back({WarningKind::InputOutOfRange, field, {{"value", value.value()}}});
    }
    const CorrectionCourse course = CourseOf(in, r);
    if (course == CorrectionCourse::NothingToDo)
        return warnings;
    const Real a = in.NitroxO2 / 100;
    const bool lowering = in.MeasuredO2 > in.DesiredO2;
    // The gas that tops up, named as the window names that gas: the nitrox component by its
    // own share, even where Edit7 calls it "Luft" for a desired 21 %.
    const bool nitroxTopsUp = (in.Mode == GasCorrectionMode::ModeNitrox) == lowering;
    const std::string gas = nitroxTopsUp ? NitroxName(a).str() : r.ToppingGas.str();
    if (course == CorrectionCourse::WrongSide) {
        warnings.push_back(
            {WarningKind::ToppingGasWrongSide,
             gas,
             {{"measuredO2", in.MeasuredO2.value()}, {"desiredO2", in.DesiredO2.value()}}});
        return warnings;
    }
    if (course == CorrectionCourse::BeyondEmpty) {
        warnings.push_back({WarningKind::BleedBeyondEmpty,
                            gas,
                            {{"reduction", r.Reduction.value()},
                             {"fillPressure", in.FillPressure},
                             {"desiredO2", in.DesiredO2.value()}}});
        return warnings; // no topping gas helps: what it is named no longer matters
    }
    // Named "Luft" by the desired content, computed as the nitrox component: only where that
    // component's own name would not be "Luft" do the two differ.
    if (in.DesiredO2 == 21 && nitroxTopsUp && !NamedAir(a))
        warnings.push_back({WarningKind::ToppingGasIsNitrox,
                            r.ToppingGas.str(),
                            {{"nitroxO2", in.NitroxO2.value()}}});
    return warnings;
}

std::vector<Warning> MeasuredHeliumWarnings(const GasCorrectionInput& in,
                                            const MeasuredHelium& helium) {
    if (helium.state != MeasuredHelium::State::Share)
        return {};
    const Real he = helium.percent;
    if (he < 0 || he > 100)
        return {{WarningKind::InputOutOfRange, "MeasuredHe", {{"value", he.value()}}}};
    // Judged as analysers show the shares: 33,3 and 66,7 are no more than 100 %.
    if (in.MeasuredO2 >= 0 && in.MeasuredO2 <= 100 && ShownAbove(in.MeasuredO2 + he, 100))
        return {{WarningKind::MeasuredSharesOver100,
                 {},
                 {{"measuredO2", in.MeasuredO2.value()}, {"measuredHe", he.value()}}}};
    return {};
}

std::vector<Warning> GasCorrectionFailureWarnings(const GasCorrectionInput& in) {
    if (in.MeasuredO2 == in.DesiredO2)
        return {};
    try {
        const bool lowering = in.MeasuredO2 > in.DesiredO2;
        const Real a = in.NitroxO2 / 100;
        if (ToppingGasO2(in.Mode, lowering, a) - in.MeasuredO2 / 100 != 0)
            return {};
        const bool nitroxTopsUp = (in.Mode == GasCorrectionMode::ModeNitrox) == lowering;
        const std::string gas = nitroxTopsUp                               ? NitroxName(a).str()
                                : in.Mode == GasCorrectionMode::ModeNitrox ? "Sauerstoff"
                                                                           : "Helium";
        return {{WarningKind::ToppingGasIsMeasured, gas, {{"measuredO2", in.MeasuredO2.value()}}}};
    } catch (const CalcFailure&) {
        return {};
    }
}

std::string CorrectionWarningText(const Warning& w, Twin twin, DecimalSeparator sep,
                                  UnitSystem units) {
    const CorrectionWarningTexts& t = CorrectionWarningTextsOf(twin);
    const auto entered = [&](const char* name) { return FormatEntered(w.Number(name), sep); };
    // A pressure, carried in bar, in the user's units; where it lies beyond what converts, as it
    // is: a line never fails.
    const auto pressure = [&](const char* name, auto format) {
        try {
            return format(FromMetric(Quantity::CylinderPressure, units, w.Number(name)));
        } catch (const CalcFailure&) {
            return format(Real(w.Number(name)));
        }
    };
    const auto pressureEntered = [&](const char* name) {
        return pressure(name, [&](Real x) { return FormatEntered(x, sep); });
    };
    const std::string unit(UnitSymbol(Quantity::CylinderPressure, units));
    // As Edit5 shows the pressure to bleed off.
    const auto reduction = [&]() -> std::string {
        try {
            return CorrectionPressureText(w.Number("reduction"), true, units, sep);
        } catch (const CalcFailure&) {
            return FormatOneDecimal(w.Number("reduction"), sep);
        }
    };
    switch (w.kind) {
    case WarningKind::InputOutOfRange: {
        const std::string_view field = w.subject == "NitroxO2"       ? t.NitroxO2
                                       : w.subject == "FillPressure" ? t.FillPressure
                                       : w.subject == "MeasuredO2"   ? t.MeasuredO2
                                       : w.subject == "MeasuredHe"   ? t.MeasuredHe
                                                                     : t.DesiredO2;
        if (IsShare(w.subject))
            return FillIn(t.shareOutOfRange,
                          {{"field", std::string(field)}, {"value", entered("value")}});
        return FillIn(
            t.negativePressure,
            {{"field", std::string(field)}, {"value", pressureEntered("value")}, {"unit", unit}});
    }
    case WarningKind::ToppingGasWrongSide:
        return FillIn(t.toppingGasWrongSide, {{"gas", w.subject},
                                              {"measured", entered("measuredO2")},
                                              {"desired", entered("desiredO2")}});
    case WarningKind::BleedBeyondEmpty:
        return FillIn(t.bleedBeyondEmpty, {{"reduction", reduction()},
                                           {"fill", pressureEntered("fillPressure")},
                                           {"desired", entered("desiredO2")},
                                           {"gas", w.subject},
                                           {"unit", unit}});
    case WarningKind::ToppingGasIsNitrox:
        return FillIn(t.toppingGasIsNitrox, {{"nitroxO2", entered("nitroxO2")}});
    case WarningKind::ToppingGasIsMeasured:
        return FillIn(t.toppingGasIsMeasured,
                      {{"gas", w.subject}, {"measured", entered("measuredO2")}});
    case WarningKind::MeasuredSharesOver100:
        return FillIn(t.measuredSharesOver100,
                      {{"o2", entered("measuredO2")}, {"he", entered("measuredHe")}});
    case WarningKind::NotComputed:
        return std::string(NotComputedText(twin));
    default:
        return {};
    }
}

} // namespace marivo
