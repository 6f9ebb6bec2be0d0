#include "gergfillplan.h"

#include "fillplantexts.h"
#include "gas/gerg2008.h"

#include <algorithm>
#include <cmath>

namespace marivo {

namespace {

using gas::GasComposition;

// Amounts of substance per litre of cylinder volume, mol/l.
struct Content {
    double o2 = 0;
    double n2 = 0;
    double he = 0;
};

double IdealPressure(double temperature, double amount) {
    return amount * gas::kGasConstant * temperature / 100;
}

// The gauge reading of a content, bar. Missing gas counts as ideal gas (see the header).
double Reading(double temperature, const Content& c) {
    const double o2 = std::max(c.o2, 0.0);
    const double n2 = std::max(c.n2, 0.0);
    const double he = std::max(c.he, 0.0);
    const double missing = std::min(c.o2, 0.0) + std::min(c.n2, 0.0) + std::min(c.he, 0.0);
    double pressure = IdealPressure(temperature, missing);
    if (o2 + n2 + he > 0)
        pressure +=
            gas::Pressure(temperature, o2 + n2 + he, GasComposition::FromShares(o2, n2, he));
    return pressure - gas::kStandardAtmosphere;
}

bool InCelsiusRange(Real celsius) {
    return celsius >= Real(gas::kMinCelsius) && celsius <= Real(gas::kMaxCelsius);
}

void CheckCelsius(Real celsius) {
    if (!InCelsiusRange(celsius))
        throw gas::TemperatureOutOfRange();
}

double Absolute(Real gauge) {
    return StoreDouble(gauge) + gas::kStandardAtmosphere;
}

double MolarVolumeAtOneAtmosphere(double temperature, const GasComposition& mix) {
    return 1 / gas::MolarDensity(temperature, gas::kStandardAtmosphere, mix);
}

GasComposition Mix(Real o2, Real n2, Real he) {
    return GasComposition::FromShares(StoreDouble(o2), StoreDouble(n2), StoreDouble(he));
}

} // namespace

GergFillPlanResult ComputeGergFillPlan(const GergFillPlanInput& gerg) {
    CheckCelsius(gerg.FillTemperature);
    CheckCelsius(gerg.SettledTemperature);
    const FillPlanInput& in = gerg.Entries;
    if (in.NitroxO2 == 100)
        throw FloatFault(in.TargetN2 == 0 && in.ResidualN2 == 0 ? FaultKind::InvalidOperation
                                                                : FaultKind::DivisionByZero);

    GergFillPlanResult r;
    r.NitroxIsAir = in.NitroxO2 >= 20.8_x && in.NitroxO2 <= 21;
    r.NitroxO2 = in.NitroxO2;
    r.TargetOk = CompositionAddsUp(in.TargetO2, in.TargetN2, in.TargetHe);
    r.ResidualOk = CompositionAddsUp(in.ResidualO2, in.ResidualN2, in.ResidualHe);
    if (!r.TargetOk || !r.ResidualOk)
        return r;

    const double settled = gas::KelvinFromCelsius(StoreDouble(gerg.SettledTemperature));
    const double fill = gas::KelvinFromCelsius(StoreDouble(gerg.FillTemperature));
    const double fN = StoreDouble(in.NitroxO2) / 100;
    if (!(fN >= 0 && fN < 1))
        throw gas::CompositionOutOfRange();
    const GasComposition nitrox = GasComposition::FromFractions(fN, 1 - fN, 0);
    const GasComposition targetMix = Mix(in.TargetO2, in.TargetN2, in.TargetHe);
    const GasComposition residualMix = Mix(in.ResidualO2, in.ResidualN2, in.ResidualHe);

    const double full = gas::MolarDensity(settled, Absolute(in.FillPressure), targetMix);
    const double rest = gas::MolarDensity(settled, Absolute(in.ResidualPressure), residualMix);
    const Content target{targetMix.O2() * full, targetMix.N2() * full, targetMix.He() * full};
    const Content residual{residualMix.O2() * rest, residualMix.N2() * rest,
                           residualMix.He() * rest};

    r.HeliumAmount = target.he - residual.he;
    r.NitroxAmount = (target.n2 - residual.n2) / (1 - fN);
    r.O2Amount = target.o2 - residual.o2 - r.NitroxAmount * fN;

    Content c = residual;
    r.ResidualReading = Reading(fill, c);
    c.o2 += r.O2Amount;
    r.O2FillTo = Reading(fill, c);
    c.he += r.HeliumAmount;
    r.HeliumFillTo = Reading(fill, c);
    c.o2 += r.NitroxAmount * fN;
    c.n2 += r.NitroxAmount * (1 - fN);
    r.NitroxFillTo = Reading(fill, c);

    r.O2Add = r.O2FillTo - r.ResidualReading;
    r.HeliumAdd = r.HeliumFillTo - r.O2FillTo;
    r.NitroxAdd = r.NitroxFillTo - r.HeliumFillTo;

    const double volume = StoreDouble(in.CylinderVolume);
    r.O2Litres =
        r.O2Amount * MolarVolumeAtOneAtmosphere(settled, GasComposition::Oxygen()) * volume;
    r.HeliumLitres =
        r.HeliumAmount * MolarVolumeAtOneAtmosphere(settled, GasComposition::Helium()) * volume;
    r.NitroxLitres = r.NitroxAmount * MolarVolumeAtOneAtmosphere(settled, nitrox) * volume;
    return r;
}

namespace {

// Every step of the accurate plan at this residual pressure adds gas (none would be shown
// negative); a residual the engine cannot compute counts as not workable.
bool NoStepNegative(GergFillPlanInput in, double residualPressure) {
    in.Entries.ResidualPressure = Real(residualPressure);
    try {
        const GergFillPlanResult r = ComputeGergFillPlan(in);
        return r.O2Add >= 0 && r.HeliumAdd >= 0 && r.NitroxAdd >= 0;
    } catch (const CalcFailure&) {
        return false;
    }
}

} // namespace

std::vector<Warning> GergFillPlanWarnings(const GergFillPlanInput& in,
                                          const GergFillPlanResult& r) {
    // The entries and the Heliair target are judged as beside the classic plan; that plan's
    // steps are not, so it is passed as one whose mixes do not add up.
    std::vector<Warning> warnings = FillPlanWarnings(in.Entries, FillPlanResult{});
    if (!r.TargetOk || !r.ResidualOk)
        return warnings;
    bool negative = false;
    const auto step = [&](const char* gas, double rise) {
        if (ShownBelow(Real(rise), 0)) {
            warnings.push_back({WarningKind::NegativeStep, gas, {{"rise", rise}}});
            negative = true;
        }
    };
    // A warm reading can leave the engine's pressure range without its computation failing.
    const double high = std::floor((gas::kMaxPressure - gas::kStandardAtmosphere) * 10) / 10;
    const std::pair<const char*, double> readings[] = {
        {"Residual", r.ResidualReading},
        {"O2", r.O2FillTo},
        {"He", r.HeliumFillTo},
        {r.NitroxIsAir ? "Air" : "Nitrox", r.NitroxFillTo}};
    for (const auto& [gas, reading] : readings) {
        const double absolute = reading + gas::kStandardAtmosphere;
        if (!(absolute >= 0 && absolute <= gas::kMaxPressure))
            warnings.push_back({WarningKind::ReadingOutsideModel,
                                gas,
                                {{"reading", Extended(reading)}, {"high", Extended(high)}}});
    }
    step("O2", r.O2Add);
    step("He", r.HeliumAdd);
    step(r.NitroxIsAir ? "Air" : "Nitrox", r.NitroxAdd);
    if (!negative)
        return warnings;

    const double entered = static_cast<double>(in.Entries.ResidualPressure.value());
    if (!(entered > 0) || !NoStepNegative(in, 0)) {
        warnings.push_back({WarningKind::CannotBlend});
        return warnings;
    }
    // Less residual gas leaves more room for what is missing: workable below, not above.
    double workable = 0, notWorkable = entered;
    for (int i = 0; i < 60 && notWorkable - workable > 1e-9; ++i) {
        const double mid = (workable + notWorkable) / 2;
        (NoStepNegative(in, mid) ? workable : notWorkable) = mid;
    }
    // Rounded down to the tenth, so that the pressure shown can be followed.
    const Extended shown = Extended(std::floor(workable * 10)) / 10;
    warnings.push_back({WarningKind::BleedDown,
                        {},
                        {{"bleedTo", shown}, {"decimals", 1}, {"bleedToExact", workable}}});
    return warnings;
}

namespace {

// The entries a range failure of the engine comes from, checked in the engine's order, as the
// user typed them; the limits of the pressures are in bar gauge, rounded inward.
OutOfRange RangeFailure(const FillPlanInput& in, Twin twin, DecimalSeparator sep) {
    const FillPlanErrorTexts& t = FillPlanErrorTextsOf(twin);
    const FillPlanWarningTexts& names = FillPlanWarningTextsOf(twin);
    struct Share {
        const Real* value;
        const char* field;
        const char* FillPlanWarningTexts::*caption;
    };
    const Share shares[] = {
        {&in.TargetO2, "Edit1", &FillPlanWarningTexts::TargetO2},
        {&in.TargetN2, "Edit2", &FillPlanWarningTexts::TargetN2},
        {&in.TargetHe, "Edit3", &FillPlanWarningTexts::TargetHe},
        {&in.ResidualO2, "Edit4", &FillPlanWarningTexts::ResidualO2},
        {&in.ResidualN2, "Edit5", &FillPlanWarningTexts::ResidualN2},
        {&in.ResidualHe, "Edit6", &FillPlanWarningTexts::ResidualHe},
    };
    for (const Share& s : shares) {
        const double share = StoreDouble(*s.value);
        if (!(share >= 0 && share <= 100))
            return OutOfRange(FillIn(t.share, {{"field", names.*s.caption},
                                               {"value", FormatEntered(*s.value, sep)}}),
                              s.field);
    }
    const double nitrox = StoreDouble(in.NitroxO2);
    if (!(nitrox >= 0 && nitrox < 100))
        return OutOfRange(FillIn(t.share, {{"field", names.NitroxO2},
                                           {"value", FormatEntered(in.NitroxO2, sep)}}),
                          "Edit10");
    // Gauge limits: the absolute ones less one atmosphere, rounded inward to the tenth.
    const Real high = Real(std::floor((gas::kMaxPressure - gas::kStandardAtmosphere) * 10) / 10);
    const Real low = Real(std::ceil(-gas::kStandardAtmosphere * 10) / 10);
    const struct {
        const Real* value;
        const char* field;
        const char* caption;
    } pressures[] = {{&in.FillPressure, "ComboBox1", names.FillPressure},
                     {&in.ResidualPressure, "ComboBox4", names.ResidualPressure}};
    for (const auto& p : pressures) {
        const double absolute = Absolute(*p.value);
        if (absolute >= 0 && absolute <= gas::kMaxPressure)
            continue;
        const bool above = !(absolute < 0);
        return OutOfRange(FillIn(above ? t.pressureAbove : t.pressureBelow,
                                 {{"field", p.caption},
                                  {"value", FormatEntered(*p.value, sep)},
                                  {"high", FormatOneDecimal(high, sep)},
                                  {"low", FormatOneDecimal(low, sep)}}),
                          p.field);
    }
    return OutOfRange(t.noState);
}

// A Heliair target above 20,8 % O2 is no air and helium: the classic plan's warning says so,
// and the share the user typed is the one to change.
std::optional<OutOfRange> HeliairFailure(const FillPlanInput& entries,
                                         const std::optional<HeliairCompletion>& heliair, Twin twin,
                                         DecimalSeparator sep) {
    if (!heliair)
        return std::nullopt;
    for (const Warning& w : FillPlanWarnings(entries, FillPlanResult{}))
        if (w.kind == WarningKind::HeliairNotAir)
            return OutOfRange(FillPlanWarningText(w, twin, sep),
                              heliair->Source == HeliairSource::FromN2   ? "Edit2"
                              : heliair->Source == HeliairSource::FromHe ? "Edit3"
                                                                         : "Edit1");
    return std::nullopt;
}

OutOfRange TemperatureFailure(Real celsius, bool filling, Twin twin, DecimalSeparator sep) {
    const FillPlanErrorTexts& t = FillPlanErrorTextsOf(twin);
    return OutOfRange(
        FillIn(t.temperature, {{"field", filling ? t.FillTemperature : t.SettledTemperature},
                               {"value", FormatEntered(celsius, sep)}}),
        filling ? kFillTemperatureField : kSettledTemperatureField);
}

} // namespace

CalcOutcome<GergFillPlanCalculation> CalculateGergFillPlan(const FillPlanTexts& texts,
                                                           const std::string& fillTemperature,
                                                           const std::string& settledTemperature,
                                                           Twin twin, DecimalSeparator sep) {
    CalcOutcome<GergFillPlanCalculation> out;
    std::optional<FillPlanInput> read; // the entries, once read and completed
    out.Run([&](auto& o) {
        o.Write("Label33", "");
        o.Write("Label34", "");
        o.Write(kAccurateNoteLine, "");

        GergFillPlanInput in;
        in.Entries = ReadFillPlanEntries(o, texts, sep);
        const FillPlanInput typed = in.Entries;
        in.FillTemperature = o.Read(kFillTemperatureField, fillTemperature, sep);
        in.SettledTemperature = o.Read(kSettledTemperatureField, settledTemperature, sep);
        if (!InCelsiusRange(in.FillTemperature))
            throw TemperatureFailure(in.FillTemperature, true, twin, sep);
        if (!InCelsiusRange(in.SettledTemperature))
            throw TemperatureFailure(in.SettledTemperature, false, twin, sep);

        GergFillPlanCalculation calc;
        calc.Heliair = CompleteHeliairEntries(in.Entries, o.shown, sep);
        read = in.Entries;
        const GergFillPlanResult r = [&] {
            try {
                return ComputeGergFillPlan(in);
            } catch (const OutOfRange&) {
                if (auto failure = HeliairFailure(in.Entries, calc.Heliair, twin, sep))
                    throw *failure;
                throw RangeFailure(in.Entries, twin, sep);
            }
        }();

        if (r.TargetOk && r.ResidualOk) {
            WriteFillPlanSchedule(r, twin, sep, o.shown);
            const FillPlanWarningTexts& words = FillPlanWarningTextsOf(twin);
            o.Write(kAccurateNoteLine,
                    FillIn(words.accurateNote,
                           {{"fill", FormatEntered(in.FillTemperature, sep)},
                            {"settled", FormatEntered(in.SettledTemperature, sep)},
                            {"rest", FormatEntered(in.Entries.ResidualPressure, sep)},
                            {"start", FormatOneDecimal(Real(r.ResidualReading), sep)},
                            {"pressure", FormatEntered(in.Entries.FillPressure, sep)}}));
        }
        WriteCompositionMessage(r.TargetOk, r.ResidualOk, twin, o.shown);

        calc.Plan = r;
        o.values = calc;
        o.warnings = HeliairReplacedWarnings(typed, in.Entries);
        const std::vector<Warning> plan = GergFillPlanWarnings(in, r);
        o.warnings.insert(o.warnings.end(), plan.begin(), plan.end());
    });
    // Beside an entry the model cannot take, the entries' own warnings say more where they can
    // (a Heliair target above 20,8 % O2 is no air and helium).
    if (out.failure && out.failure->kind == FailureKind::OutOfRange && read)
        out.warnings = FillPlanWarnings(*read, FillPlanResult{});
    return out;
}

} // namespace marivo
