#include "mixcheckcalc.h"

#include "common/programtexts.h"
#include "common/warning.h"
#include "gas/breathinggasdensity.h"
#include "mixchecktexts.h"

namespace marivo {

MixCheckTexts MixCheckDefaults(Twin) {
    return {"32", "0", "1,4", "0,16", "1,013", "4", "", true};
}

MixCheckComboItems MixCheckItems(Twin) {
    return {{"1,2", "1,4", "1,6"}, {"0,16", "0,18", "0,21"}, {"1,000", "1,013", "0,975"}};
}

namespace {

std::string Metres(const CheckedDepth& d, DecimalSeparator sep) {
    return FormatOneDecimal(d.shown, sep) + " m";
}

std::string GramsPerLitre(double g, DecimalSeparator sep) {
    return FormatOneDecimal(Real(g), sep);
}

std::string DensityDepthText(const DensityDepth& d, const MixCheckWindowTexts& t,
                             DecimalSeparator sep) {
    switch (d.kind) {
    case DensityDepthKind::Depth:
        return Metres(d.depth, sep);
    case DensityDepthKind::AtSurface:
        return std::string(t.densityAtSurface);
    case DensityDepthKind::BeyondModel:
        return std::string(t.densityDepthBeyondModel);
    case DensityDepthKind::NotComputed:
        break;
    }
    return std::string(t.notComputed);
}

std::string DensityText(const MixCheckResult& r, const MixCheckWindowTexts& t,
                        DecimalSeparator sep) {
    if (!r.mod.exists)
        return std::string(t.none);
    if (!r.densityComputed)
        return std::string(t.densityBeyondModel);
    std::string text = GramsPerLitre(r.densityAtModShown, sep) + " g/l";
    if (r.densityLevel == gas::DensityLevel::AboveMaximum)
        text += FillIn(t.densityAboveMaximum,
                       {{"limit", GramsPerLitre(gas::kMaximumDensityLimit, sep)}});
    else if (r.densityLevel == gas::DensityLevel::AboveRecommended)
        text += FillIn(t.densityAboveRecommended,
                       {{"limit", GramsPerLitre(gas::kRecommendedDensityLimit, sep)}});
    return text;
}

// A share for a name: whole where it is whole, else with its tenth ("EAN32", "EAN32,5").
std::string NameShare(Real share, DecimalSeparator sep) {
    const Real tenth = RoundToTenth(share);
    if (IntPart(tenth) == tenth)
        return FormatFixed(tenth, 18, 0, sep);
    return FormatOneDecimal(tenth, sep);
}

// Whether O2 and N2 stand in the ratio of air (20,5 to 21,5 % of the two are oxygen), so
// that the mix is air, or helium topped up with air.
bool AirRatio(const MixCheckResult& r) {
    const Real o2n2 = r.o2 + r.n2;
    if (!(o2n2 > 0))
        return false;
    const Real airShare = r.o2 * 100 / o2n2;
    return airShare >= 20.5_x && airShare <= 21.5_x;
}

} // namespace

CalcOutcome<MixCheckValues> CalculateMixCheck(const MixCheckTexts& texts, Twin twin,
                                              DecimalSeparator sep) {
    const MixCheckWindowTexts& t = MixCheckWindowTextsOf(twin);
    CalcOutcome<MixCheckValues> out;
    bool computing = false; // an OutOfRange then comes from the temperature
    out.Run([&](auto& o) {
        MixCheckInput in;
        in.o2 = o.Read("O2_Edit", texts.O2_Edit, sep);
        in.he = o.Read("He_Edit", texts.He_Edit, sep);
        in.pO2max = o.Read("pO2max_CB", texts.pO2max_CB, sep);
        in.pO2min = o.Read("pO2min_CB", texts.pO2min_CB, sep);
        in.airPressure = o.Read("p_baro_CB", texts.p_baro_CB, sep);
        in.celsius = StoreDouble(o.Read("Gastemp_Edit", texts.Gastemp_Edit, sep));
        in.o2Narcotic = texts.O2narkChB;
        MixCheckValues v;
        v.pO2max = in.pO2max;
        v.pO2min = in.pO2min;
        if (texts.Fuelldruck_Edit.find_first_not_of(' ') != std::string::npos) {
            v.hasFillPressure = true;
            v.fillPressure = o.Read("Fuelldruck_Edit", texts.Fuelldruck_Edit, sep);
        }
        computing = true;
        v.check = ComputeMixCheck(in);
        computing = false;
        const MixCheckResult& r = v.check;

        o.Write("N2_Edit", FormatOneDecimal(r.n2, sep));
        o.Write("Name_Edit", MixName(r, twin, sep));
        if (!r.mixValid) {
            for (const char* field : kMixCheckResultFields)
                if (std::string_view(field) != "Name_Edit")
                    o.Write(field, std::string(t.none));
        } else {
            o.Write("MOD_Edit", r.mod.exists ? Metres(r.mod, sep) : std::string(t.noMod));
            o.Write("MinTiefe_Edit",
                    r.hypoxic ? Metres(r.minDepth, sep) : std::string(t.notHypoxic));
            o.Write("END_Edit", r.mod.exists ? Metres(r.endAtMod, sep) : std::string(t.none));
            o.Write("Luft30_Edit",
                    r.asAirAt30.exists ? Metres(r.asAirAt30, sep) : std::string(t.nothingNarcotic));
            o.Write("Luft40_Edit",
                    r.asAirAt40.exists ? Metres(r.asAirAt40, sep) : std::string(t.nothingNarcotic));
            o.Write("EAD_Edit", r.eadAtMod.exists ? Metres(r.eadAtMod, sep)
                                : r.he != 0       ? std::string(t.nitroxOnly)
                                                  : std::string(t.none));
            o.Write("Dichte_Edit", DensityText(r, t, sep));
            o.Write("Dichte52_Edit", DensityDepthText(r.recommendedDensityDepth, t, sep));
            o.Write("Dichte62_Edit", DensityDepthText(r.maximumDensityDepth, t, sep));
            if (r.cnsInTable) {
                o.Write("CNS_Edit", FormatFixed(r.cnsPerMinuteShown, 18, 2, sep) + " %/min");
                o.Write("CNS80_Edit", FormatFixed(r.minutesTo80Shown, 18, 0, sep) + " min");
                o.Write("CNS100_Edit", FormatFixed(r.minutesTo100Shown, 18, 0, sep) + " min");
            } else {
                const std::string why(r.mod.exists ? t.belowCnsTable : t.none);
                for (const char* field : {"CNS_Edit", "CNS80_Edit", "CNS100_Edit"})
                    o.Write(field, why);
            }
        }
        o.values = v;
    });
    if (out.values)
        out.Add("warnings", [](auto& a) { a.warnings = MixCheckWarnings(*a.values); });
    if (out.failure && computing && out.failure->kind == FailureKind::OutOfRange)
        out.failure->field = "Gastemp_Edit";
    return out;
}

std::string NitrogenRest(const std::string& o2, const std::string& he, DecimalSeparator sep) {
    try {
        return FormatOneDecimal(Real(100) - ParseNumber(o2, sep) - ParseNumber(he, sep), sep);
    } catch (const CalcFailure&) {
        return {};
    }
}

std::string MixName(const MixCheckResult& r, Twin twin, DecimalSeparator sep) {
    const MixCheckWindowTexts& t = MixCheckWindowTextsOf(twin);
    if (!r.mixValid)
        return std::string(t.none);
    const bool helium = RoundToTenth(r.he) > 0;
    const bool nitrogen = RoundToTenth(r.n2) > 0;
    const std::string o2 = NameShare(r.o2, sep);
    const std::string he = NameShare(r.he, sep);
    if (!helium)
        return AirRatio(r) ? std::string(t.air) : nitrogen ? "EAN" + o2 : "O2";
    if (!nitrogen)
        return "Heliox " + o2 + "/" + he;
    return (AirRatio(r) ? "Heliair " : "Trimix ") + o2 + "/" + he;
}

std::vector<Warning> MixCheckWarnings(const MixCheckValues& v) {
    std::vector<Warning> warnings;
    const MixCheckResult& r = v.check;
    const std::pair<const char*, Real> shares[] = {{"O2", r.o2}, {"He", r.he}, {"N2", r.n2}};
    for (const auto& [gas, share] : shares)
        if (ShownBelow(share, 0) || ShownAbove(share, 100))
            warnings.push_back({WarningKind::InputOutOfRange, gas, {{"value", share.value()}}});
    if (r.o2 == 0)
        warnings.push_back({WarningKind::MixWithoutOxygen});
    if (v.pO2max < v.pO2min)
        warnings.push_back({WarningKind::PO2MaxBelowMin,
                            {},
                            {{"pO2max", v.pO2max.value()}, {"pO2min", v.pO2min.value()}}});
    return warnings;
}

std::string MixCheckWarningText(const Warning& w, Twin twin, DecimalSeparator sep) {
    const MixCheckWindowTexts& t = MixCheckWindowTextsOf(twin);
    switch (w.kind) {
    case WarningKind::InputOutOfRange:
        return FillIn(t.shareOutOfRange, {{"gas", "% " + w.subject},
                                          {"value", FormatEntered(w.Number("value"), sep)}});
    case WarningKind::MixWithoutOxygen:
        return std::string(t.noOxygen);
    case WarningKind::PO2MaxBelowMin:
        return FillIn(t.pO2maxBelowMin, {{"max", FormatEntered(w.Number("pO2max"), sep)},
                                         {"min", FormatEntered(w.Number("pO2min"), sep)}});
    case WarningKind::NotComputed:
        return std::string(NotComputedText(twin));
    default:
        return {};
    }
}

MixLabel MixCheckLabel(const MixCheckValues& v, Twin twin, DecimalSeparator sep,
                       const CalendarDate& date) {
    const MixCheckWindowTexts& t = MixCheckWindowTextsOf(twin);
    const MixCheckResult& r = v.check;
    MixLabel label;
    label.name = MixName(r, twin, sep);
    label.o2 = std::string(t.labelO2) + " " + FormatOneDecimal(r.o2, sep) + " %";
    label.he = std::string(t.labelHe) + " " + FormatOneDecimal(r.he, sep) + " %";
    const std::string none(t.none);
    if (!r.mixValid) {
        label.mod = none;
    } else if (r.mod.exists) {
        label.mod = FillIn(t.labelMod, {{"depth", FormatOneDecimal(r.mod.shown, sep)},
                                        {"pO2", FormatEntered(v.pO2max, sep)}});
    } else {
        label.mod = std::string(t.noMod);
    }
    if (r.mixValid && r.hypoxic)
        label.minDepth =
            FillIn(t.labelMinDepth, {{"depth", FormatOneDecimal(r.minDepth.shown, sep)},
                                     {"pO2", FormatEntered(v.pO2min, sep)}});
    const auto densityDepth = [&](const DensityDepth& d) {
        return r.mixValid ? DensityDepthText(d, t, sep) : none;
    };
    label.density = FillIn(t.labelDensity,
                           {{"recommendedLimit", GramsPerLitre(gas::kRecommendedDensityLimit, sep)},
                            {"recommended", densityDepth(r.recommendedDensityDepth)},
                            {"maximumLimit", GramsPerLitre(gas::kMaximumDensityLimit, sep)},
                            {"maximum", densityDepth(r.maximumDensityDepth)}});
    label.fill = std::string(t.labelFill);
    if (v.hasFillPressure)
        label.fill += " " + FormatEntered(v.fillPressure, sep) + " bar";
    label.date = std::string(t.labelDate) + " " + DateText(date, twin);
    label.writeIns = {std::string(t.labelCylinder), std::string(t.labelAnalysedBy),
                      std::string(t.labelDiver)};
    return label;
}

} // namespace marivo
