#include "blendcalc.h"

#include "blendfields.h"
#include "blendtexts.h"
#include "common/failure.h"
#include "common/programtexts.h"
#include "common/warning.h"
#include "gas/cylinderrating.h"
#include "gas/gerg2008.h"
#include "mixcheck/mixcheck.h"

#include <algorithm>
#include <cmath>

namespace marivo {

namespace {

const std::string kEntries[] = {"O2", "He", "Druck", "Max", "Volumen", "Min", "Preis", "Booster"};

// The rows' control names, kept for the life of the program: a failed read names its control
// through a pointer that outlives the step.
const std::array<std::array<std::string, std::size(kEntries)>, kBlendSourceRows>& RowControls() {
    static const auto controls = [] {
        std::array<std::array<std::string, std::size(kEntries)>, kBlendSourceRows> c;
        for (std::size_t row = 0; row < kBlendSourceRows; ++row)
            for (std::size_t e = 0; e < std::size(kEntries); ++e)
                c[row][e] = SourceControl(row, kEntries[e]);
        return c;
    }();
    return controls;
}

constexpr double kGaugeHigh = 398.9; // the engine's 400 bar absolute, less 1 atm, inward
constexpr double kGaugeLow = -1.0;   // vacuum, 1 atm below, inward
// No shop has a cylinder or a bank of more water volume, nor such a price: beyond them a
// figure has no meaning and its sums leave the double range.
constexpr double kMostLitres = 100000;
constexpr double kMostPrice = 1e6;

std::string Unit(Quantity q, UnitSystem units) {
    return std::string(UnitSymbol(q, units));
}

// A reading to fill to or to see: a tenth of a bar, a whole psi.
std::string PressureText(double bar, UnitSystem units, DecimalSeparator sep) {
    if (units == UnitSystem::Metric)
        return FormatOneDecimal(Real(bar), sep);
    return FormatFixed(PsiFromBar(Real(bar)), 18, 0, sep);
}

// A pressure to bleed down to, rounded down: "37" bar where whole, else to the tenth.
std::string PressureDownText(double bar, UnitSystem units, DecimalSeparator sep) {
    if (units == UnitSystem::Metric)
        return FormatEntered(TenthDown(Real(bar)), sep);
    return FormatFixed(WholeDown(PsiFromBar(Real(bar))), 18, 0, sep);
}

// Free gas: whole litres, a tenth of a cubic foot; `up` for an amount missing.
std::string GasText(double litres, UnitSystem units, DecimalSeparator sep, bool up = false) {
    if (units == UnitSystem::Metric)
        return FormatFixed(up ? WholeUp(Real(litres)) : Real(litres), 18, 0, sep);
    const Real cuft = CubicFeetFromLitres(Real(litres));
    return FormatFixed(up ? TenthUp(cuft) : cuft, 18, 1, sep);
}

// A temperature as typed: °C as entered, whole °F.
std::string TemperatureFigure(double celsius, UnitSystem units, DecimalSeparator sep) {
    if (units == UnitSystem::Metric)
        return FormatEntered(Real(celsius), sep);
    return FormatFixed(FahrenheitFromCelsius(Real(celsius)), 18, 0, sep);
}

std::string CostText(double cost, DecimalSeparator sep) {
    return FormatFixed(Real(cost), 18, 2, sep);
}

std::string ShareText(double share, DecimalSeparator sep) {
    return FormatOneDecimal(Real(share), sep);
}

// A share in a name: whole where it is whole, else with its tenth.
std::string NameShare(double share, DecimalSeparator sep) {
    const Real tenth = RoundToTenth(Real(share));
    if (IntPart(tenth) == tenth)
        return FormatFixed(tenth, 18, 0, sep);
    return FormatOneDecimal(tenth, sep);
}

std::string SourceLabel(std::size_t row, const BlendWords& w) {
    return FillIn(w.source, {{"n", std::to_string(row + 1)}});
}

// The entry's limits in the user's units, inward to the unit shown.
std::string LimitText(Quantity q, double metric, bool low, UnitSystem units, DecimalSeparator sep) {
    const Real value = FromMetric(q, units, Real(metric));
    if (units == UnitSystem::Metric || !Converts(q))
        return FormatEntered(value, sep);
    return FormatFixed(low ? WholeUp(value) : WholeDown(value), 18, 0, sep);
}

// Checks an entry against what a fill can have, naming its control; `low` exclusive where
// `aboveLow`. The value comes back as the engine's double.
double Checked(Real value, Quantity q, double low, double high, bool aboveLow, const char* control,
               const std::string& caption, const BlendWords& w, UnitSystem units,
               DecimalSeparator sep) {
    const bool ok = aboveLow ? value > Real(low) && value <= Real(high)
                             : value >= Real(low) && value <= Real(high);
    if (ok)
        return StoreDouble(value);
    const std::string unit = Unit(q, units);
    const std::string typed = FormatEntered(FromMetric(q, units, value), sep);
    if (aboveLow && low == 0 && value <= Real(0))
        throw OutOfRange(FillIn(w.notAbove, {{"field", caption}, {"value", typed}, {"unit", unit}}),
                         control);
    throw OutOfRange(FillIn(w.outside, {{"field", caption},
                                        {"value", typed},
                                        {"unit", unit},
                                        {"low", LimitText(q, low, true, units, sep)},
                                        {"high", LimitText(q, high, false, units, sep)}}),
                     control);
}

struct Limits {
    double low, high;
    bool aboveLow = false;
};

Limits LimitsOf(Quantity q) {
    switch (q) {
    case Quantity::CylinderPressure:
        return {kGaugeLow, kGaugeHigh};
    case Quantity::Temperature:
        return {gas::kMinCelsius, gas::kMaxCelsius};
    case Quantity::WaterVolume:
        return {0, kMostLitres, true};
    case Quantity::GasPrice:
        return {0, kMostPrice};
    default:
        return {0, 100};
    }
}

bool Empty(const BlendSourceTexts& s) {
    return s.O2.empty() && s.He.empty() && s.Pressure.empty() && s.Maximum.empty() &&
           s.Volume.empty() && s.Minimum.empty() && s.Price.empty() && !s.Boost;
}

struct ReadRequest {
    blend::Request request;
    std::vector<std::size_t> rows;
    double workingPressure = 0;
    double testPressure = 0;
};

template <class Step>
ReadRequest ReadEntries(Step& o, const BlendTexts& texts, Twin twin, DecimalSeparator sep,
                        UnitSystem units) {
    const BlendWords& w = BlendWordsOf(twin);
    std::array<double, kBlendFields.size()> v{};
    for (std::size_t i = 0; i < kBlendFields.size(); ++i) {
        const EntryField<BlendTexts>& f = kBlendFields[i];
        const std::string caption(f.caption.Of(twin));
        const Real value = ReadField(o, f, texts, units, sep);
        Limits l = LimitsOf(f.quantity);
        if (f.text == &BlendTexts::WorkingPressure_Edit || f.text == &BlendTexts::TestPressure_Edit)
            l = {0, 1e6}; // only compared with; 0 (empty) is none
        if (f.text == &BlendTexts::TargetPressure_Edit)
            l = {0, kGaugeHigh, true};
        v[i] = Checked(value, f.quantity, l.low, l.high, l.aboveLow, f.control, caption, w, units,
                       sep);
    }
    ReadRequest read;
    blend::Request& r = read.request;
    r.volume = v[0];
    read.workingPressure = v[1];
    read.testPressure = v[2];
    r.startPressure = v[3];
    r.startO2 = v[4];
    r.startHe = v[5];
    r.targetO2 = v[6];
    r.targetHe = v[7];
    r.targetPressure = v[8];
    r.fillTemperature = v[9];
    r.settledTemperature = v[10];
    r.toleranceO2 = v[11];
    r.toleranceHe = v[12];
    r.order = texts.order;
    const auto mixAdds = [&](double o2, double he, const char* control, std::string caption) {
        if (o2 + he > 100)
            throw OutOfRange(FillIn(w.sharesOver, {{"field", caption},
                                                   {"value", FormatEntered(Real(o2 + he), sep)}}),
                             control);
    };
    mixAdds(r.startO2, r.startHe, "StartHe_Edit", std::string(kBlendFields[5].caption.Of(twin)));
    mixAdds(r.targetO2, r.targetHe, "TargetHe_Edit", std::string(kBlendFields[7].caption.Of(twin)));
    if (units == UnitSystem::Imperial) {
        // The rated capacity, read as litres of free air, becomes the water volume.
        try {
            r.volume = gas::WaterVolumeFromRating(r.volume, read.workingPressure);
        } catch (const OutOfRange&) {
            throw OutOfRange(
                FillIn(w.outside,
                       {{"field", kBlendFields[1].caption.Of(twin)},
                        {"value", FormatEntered(PsiFromBar(Real(read.workingPressure)), sep)},
                        {"unit", "psi"},
                        {"low", "1"},
                        {"high",
                         LimitText(Quantity::CylinderPressure, kGaugeHigh, false, units, sep)}}),
                "WorkingPressure_Edit");
        }
    }

    for (std::size_t row = 0; row < kBlendSourceRows; ++row) {
        const BlendSourceTexts& s = texts.sources[row];
        if (Empty(s))
            continue;
        std::array<std::optional<double>, kBlendSourceFields.size()> e;
        for (std::size_t i = 0; i < kBlendSourceFields.size(); ++i) {
            const EntryField<BlendSourceTexts>& f = kBlendSourceFields[i];
            const std::string& text = s.*f.text;
            // The pressure, the maximum and the volume: empty is none. The shares, minimum and
            // price: empty counts as 0, the O2 share is always read.
            if (text.empty() && i != 0) {
                if (f.emptyIsZero)
                    e[i] = 0;
                continue;
            }
            const char* control = RowControls()[row][i].c_str();
            const Real value = ToMetric(f.quantity, units, o.Read(control, text, sep));
            const std::string caption = FillIn(
                w.sourceField, {{"n", std::to_string(row + 1)}, {"field", f.caption.Of(twin)}});
            Limits l = LimitsOf(f.quantity);
            if (f.text == &BlendSourceTexts::Maximum)
                l = {0, kGaugeHigh, true};
            e[i] = Checked(value, f.quantity, l.low, l.high, l.aboveLow, control, caption, w, units,
                           sep);
        }
        blend::Source src;
        src.o2 = *e[0];
        src.he = *e[1];
        mixAdds(src.o2, src.he, RowControls()[row][1].c_str(),
                FillIn(w.sourceField, {{"n", std::to_string(row + 1)},
                                       {"field", kBlendSourceFields[1].caption.Of(twin)}}));
        src.pressure = e[2];
        src.maximum = e[3];
        src.volume = e[4];
        src.minimum = *e[5];
        src.price = *e[6];
        src.boost = s.Boost;
        r.sources.push_back(src);
        read.rows.push_back(row);
    }
    return read;
}

std::string Name(const BlendValues& v, std::size_t source, Twin twin, DecimalSeparator sep) {
    return SourceName(v.request.sources[source], twin, sep);
}

std::string Labelled(const BlendValues& v, std::size_t source, Twin twin, DecimalSeparator sep) {
    return SourceLabel(v.rows[source], BlendWordsOf(twin)) + " (" + Name(v, source, twin, sep) +
           ")";
}

std::string BankAfterText(const std::optional<double>& bank, const BlendWords& w, UnitSystem units,
                          DecimalSeparator sep) {
    if (!bank)
        return std::string(w.compressor);
    return PressureText(*bank, units, sep) + " " + Unit(Quantity::CylinderPressure, units);
}

std::string AnswerText(const BlendValues& v, Twin twin, DecimalSeparator sep, UnitSystem units) {
    const BlendWords& w = BlendWordsOf(twin);
    const blend::Plan& p = v.plan;
    const std::string unit = Unit(Quantity::CylinderPressure, units);
    switch (p.shortfall) {
    case blend::Shortfall::Bleed:
        return FillIn(w.bleed,
                      {{"pressure", PressureDownText(p.bleedTo, units, sep)}, {"unit", unit}});
    case blend::Shortfall::SourceShort:
        if (p.shortSource >= v.request.sources.size())
            break;
        // Where the mix cannot be made from the residual, the steps start from the bleed.
        return (p.bleedFirst
                    ? FillIn(w.bleed, {{"pressure", PressureDownText(p.bleedTo, units, sep)},
                                       {"unit", unit}}) +
                          " "
                    : std::string()) +
               FillIn(w.sourceShort, {{"source", SourceLabel(v.rows[p.shortSource], w)},
                                      {"gas", Name(v, p.shortSource, twin, sep)},
                                      {"short", GasText(p.shortBy, units, sep, true)},
                                      {"gasUnit", Unit(Quantity::FreeGas, units)},
                                      {"pressure", PressureText(p.shortPressure, units, sep)},
                                      {"unit", unit}});
    case blend::Shortfall::NearestMix:
        return FillIn(w.nearestMix,
                      {{"o2", ShareText(p.nearestO2, sep)}, {"he", ShareText(p.nearestHe, sep)}});
    case blend::Shortfall::OxygenBoost:
        for (std::size_t i = 0; i < v.request.sources.size(); ++i)
            if (v.request.sources[i].boost && v.request.sources[i].o2 >= 100)
                return FillIn(w.oxygenBoost, {{"source", SourceLabel(v.rows[i], w)}});
        return FillIn(w.oxygenBoost, {{"source", "O2"}});
    case blend::Shortfall::None:
        break;
    }
    return {};
}

std::string MixText(double o2, double he, const BlendWords& w, DecimalSeparator sep) {
    return FillIn(w.reading, {{"o2", ShareText(o2, sep)}, {"he", ShareText(he, sep)}});
}

// MOD at 1,4 bar, its END and the density there, as the mix check gives them for a final mix
// (air pressure 1,013 bar, gas at 4 °C: the mix check's own defaults).
struct MixLines {
    std::string mod, end, density;
};

MixLines MixLinesOf(double o2, double he, const BlendWords& w, DecimalSeparator sep,
                    UnitSystem units) {
    MixLines lines{std::string(w.none), std::string(w.none), std::string(w.none)};
    MixCheckInput in;
    in.o2 = Real(o2);
    in.he = Real(he);
    in.pO2max = 1.4_x;
    in.pO2min = 0.16_x;
    in.airPressure = 1.013_x;
    in.celsius = 4;
    in.units = units;
    const MixCheckResult r = ComputeMixCheck(in);
    if (!r.mixValid || !r.mod.exists)
        return lines;
    const auto depth = [&](const CheckedDepth& d) {
        return units == UnitSystem::Metric ? FormatOneDecimal(d.shown, sep) + " m"
                                           : FormatFixed(d.figure, 18, 0, sep) + " ft";
    };
    lines.mod = depth(r.mod);
    if (r.endAtMod.exists)
        lines.end = depth(r.endAtMod);
    if (r.densityComputed)
        lines.density = FormatOneDecimal(Real(r.densityAtModShown), sep) + " g/l";
    return lines;
}

// The step where the ideal-gas plan's reading lies furthest from the real one says it best.
std::string IdealLine(const BlendValues& v, Twin twin, DecimalSeparator sep, UnitSystem units) {
    const blend::Plan& p = v.plan;
    const std::size_t count = std::min(p.steps.size(), p.ideal.size());
    if (count == 0)
        return {};
    std::size_t widest = 0;
    for (std::size_t i = 1; i < count; ++i)
        if (std::abs(p.ideal[i].fillTo - p.steps[i].fillTo) >
            std::abs(p.ideal[widest].fillTo - p.steps[widest].fillTo))
            widest = i;
    const BlendWords& w = BlendWordsOf(twin);
    const blend::Step& step = p.steps[widest];
    return FillIn(p.compressibility >= 1 ? w.idealAbove : w.idealBelow,
                  {{"n", std::to_string(widest + 1)},
                   {"gas", step.source < v.request.sources.size() ? Name(v, step.source, twin, sep)
                                                                  : std::string()},
                   {"ideal", PressureText(p.ideal[widest].fillTo, units, sep)},
                   {"real", PressureText(step.fillTo, units, sep)},
                   {"unit", Unit(Quantity::CylinderPressure, units)},
                   {"z", FormatFixed(Real(p.compressibility), 18, 3, sep)}});
}

template <class Step>
void WriteResults(Step& o, const BlendValues& v, Twin twin, DecimalSeparator sep,
                  UnitSystem units) {
    const BlendWords& w = BlendWordsOf(twin);
    const blend::Plan& p = v.plan;
    const std::string unit = Unit(Quantity::CylinderPressure, units);
    const std::string gasUnit = Unit(Quantity::FreeGas, units);
    for (std::size_t i = 0; i < blend::kMaxSources; ++i) {
        const std::string row = "Schritt" + std::to_string(i + 1) + "_";
        if (i >= p.steps.size() || p.steps[i].source >= v.request.sources.size()) {
            for (const char* c :
                 {"Quelle", "FuellenBis", "Freigas", "BankDanach", "Analyse", "Kosten", "Ideal"})
                o.Write(row + c, {});
            continue;
        }
        const blend::Step& s = p.steps[i];
        o.Write(row + "Quelle", Labelled(v, s.source, twin, sep));
        o.Write(row + "FuellenBis", PressureText(s.fillTo, units, sep) + " " + unit);
        o.Write(row + "Freigas", GasText(s.freeGas, units, sep) + " " + gasUnit);
        o.Write(row + "BankDanach", BankAfterText(s.bankAfter, w, units, sep));
        o.Write(row + "Analyse", MixText(s.o2After, s.heAfter, w, sep));
        o.Write(row + "Kosten", CostText(s.cost, sep));
        o.Write(row + "Ideal",
                i < p.ideal.size()
                    ? FillIn(w.ideal, {{"fill", PressureText(p.ideal[i].fillTo, units, sep)},
                                       {"unit", unit},
                                       {"gas", GasText(p.ideal[i].freeGas, units, sep)},
                                       {"gasUnit", gasUnit}})
                    : std::string());
    }
    o.Write("Antwort_L", AnswerText(v, twin, sep, units));
    std::string costs, banks;
    for (std::size_t i = 0; i < v.request.sources.size(); ++i) {
        const bool used = std::any_of(p.steps.begin(), p.steps.end(),
                                      [&](const blend::Step& s) { return s.source == i; });
        if (used && i < p.costPerSource.size())
            costs += Labelled(v, i, twin, sep) + " " + CostText(p.costPerSource[i], sep) + " · ";
        if (i < p.banksAfter.size())
            banks += (banks.empty() ? "" : " · ") + Labelled(v, i, twin, sep) + " " +
                     BankAfterText(p.banksAfter[i], w, units, sep);
    }
    o.Write("Kosten_L", costs + FillIn(w.total, {{"cost", CostText(p.totalCost, sep)}}));
    o.Write("Banken_L", banks);
    const bool planned = !p.steps.empty();
    o.Write("Enddruck_L", planned ? PressureText(p.settledPressure, units, sep) + " " + unit
                                  : std::string(w.none));
    blend::Source mix;
    mix.o2 = p.o2;
    mix.he = p.he;
    o.Write("Endmix_L", planned
                            ? MixText(p.o2, p.he, w, sep) + " (" + SourceName(mix, twin, sep) + ")"
                            : std::string(w.none));
    const MixLines lines =
        planned ? MixLinesOf(p.o2, p.he, w, sep, units)
                : MixLines{std::string(w.none), std::string(w.none), std::string(w.none)};
    o.Write("MOD_L", lines.mod);
    o.Write("END_L", lines.end);
    o.Write("Dichte_L", lines.density);
    o.Write("Ideal_L", IdealLine(v, twin, sep, units));
}

} // namespace

std::vector<std::string> BlendResultCaptions(Twin twin, DecimalSeparator sep) {
    const BlendWords& w = BlendWordsOf(twin);
    const std::string mod = FillIn(w.mod, {{"po2", FormatOneDecimal(1.4_x, sep)}});
    return {std::string(w.answer),  std::string(w.costs),    std::string(w.banks),
            std::string(w.settled), std::string(w.finalMix), mod,
            std::string(w.end),     std::string(w.density),  std::string(w.idealGas)};
}

std::vector<ControlWrite> BlendResultWrites(const BlendValues& v, Twin twin, DecimalSeparator sep,
                                            UnitSystem units) {
    struct Writes {
        std::vector<ControlWrite> shown;
        void Write(std::string control, std::string text) {
            shown.push_back({std::move(control), std::move(text)});
        }
    } writes;
    WriteResults(writes, v, twin, sep, units);
    return writes.shown;
}

std::string SourceControl(std::size_t row, std::string_view entry) {
    return "Quelle" + std::to_string(row + 1) + "_" + std::string(entry);
}

BlendTexts BlendDefaults(Twin twin, DecimalSeparator sep, UnitSystem units) {
    BlendTexts texts;
    SetDefaults(kBlendFields, twin, units, sep, texts);
    const bool metric = units == UnitSystem::Metric;
    const auto& rows = metric ? kBlendMetricSources : kBlendImperialSources;
    const auto number = [&](Extended x, int decimals) {
        return x == 0 ? std::string() : EntryValue::Number(x, decimals).Written(sep);
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const BlendSourceDefault& d = rows[i];
        BlendSourceTexts& s = texts.sources[i];
        s.O2 = EntryValue::Number(d.o2).Written(sep);
        s.He = EntryValue::Number(d.he).Written(sep);
        s.Pressure = number(d.pressure, 0);
        s.Maximum = number(d.maximum, 0);
        s.Volume = number(d.volume, metric ? 0 : 1);
        s.Price = EntryValue::Number(d.price, 2).Written(sep);
    }
    return texts;
}

std::vector<std::string> BlendResultControls() {
    std::vector<std::string> controls;
    for (std::size_t i = 1; i <= blend::kMaxSources; ++i)
        for (const char* c :
             {"Quelle", "FuellenBis", "Freigas", "BankDanach", "Analyse", "Kosten", "Ideal"})
            controls.push_back("Schritt" + std::to_string(i) + "_" + c);
    for (const char* c : {"Antwort_L", "Kosten_L", "Banken_L", "Enddruck_L", "Endmix_L", "MOD_L",
                          "END_L", "Dichte_L", "Ideal_L"})
        controls.push_back(c);
    return controls;
}

CalcOutcome<BlendValues> CalculateBlend(const BlendTexts& texts, Twin twin, DecimalSeparator sep,
                                        UnitSystem units) {
    CalcOutcome<BlendValues> out;
    out.Run([&](auto& o) {
        ReadRequest read = ReadEntries(o, texts, twin, sep, units);
        BlendValues v;
        v.request = read.request;
        v.rows = read.rows;
        v.workingPressure = read.workingPressure;
        v.testPressure = read.testPressure;
        v.plan = blend::PlanBlend(v.request);
        for (ControlWrite& w : BlendResultWrites(v, twin, sep, units))
            o.Write(std::move(w.control), std::move(w.text));
        o.values = v;
    });
    out.Add("warnings", [&](auto& a) {
        if (a.values)
            a.warnings = BlendWarnings(*a.values);
    });
    return out;
}

std::vector<Warning> BlendWarnings(const BlendValues& v) {
    std::vector<Warning> warnings;
    const blend::Plan& p = v.plan;
    const auto& sources = v.request.sources;
    const auto index = [](std::size_t i) { return Extended(static_cast<long double>(i)); };
    // The richest gas the cylinder receives decides whether it must be oxygen clean.
    std::optional<std::size_t> richest;
    for (const blend::Step& s : p.steps)
        if (s.source < sources.size() && sources[s.source].o2 > 40 &&
            (!richest || sources[s.source].o2 > sources[*richest].o2))
            richest = s.source;
    if (richest) {
        warnings.push_back({WarningKind::OxygenClean,
                            {},
                            {{"source", index(*richest)},
                             {"o2", Extended(sources[*richest].o2)},
                             {"he", Extended(sources[*richest].he)}}});
    } else {
        // Or none of it, yet the content rises above 40 % (a rich residual topped up).
        for (std::size_t i = 0; i < p.steps.size(); ++i)
            if (p.steps[i].o2After > 40) {
                warnings.push_back({WarningKind::OxygenClean,
                                    "content",
                                    {{"step", index(i)}, {"o2", Extended(p.steps[i].o2After)}}});
                break;
            }
    }
    if (v.testPressure > 0) {
        double highest = p.startReading;
        for (const blend::Step& s : p.steps)
            highest = std::max(highest, s.fillTo);
        if (highest > v.testPressure)
            warnings.push_back(
                {WarningKind::AboveTestPressure,
                 {},
                 {{"reading", Extended(highest)}, {"limit", Extended(v.testPressure)}}});
    }
    // The engine meets the target to a hundredth of a bar: a plan that fills a cylinder to its
    // working pressure is not above it.
    if (v.workingPressure > 0 && !p.steps.empty() && p.settledPressure > v.workingPressure + 0.01)
        warnings.push_back(
            {WarningKind::AboveWorkingPressure,
             {},
             {{"pressure", Extended(p.settledPressure)}, {"limit", Extended(v.workingPressure)}}});
    // A step asked above what its source has without a booster, or a source that falls short
    // where it and the cylinder stand equal (a compressor at its maximum).
    const auto askedAbove = [&](std::size_t i, double fillTo, const char* subject) {
        if (i >= sources.size() || sources[i].boost)
            return;
        const blend::Source& s = sources[i];
        const std::optional<double> limit = s.pressure ? s.pressure : s.maximum;
        if (!limit)
            return;
        for (const Warning& w : warnings)
            if (w.kind == WarningKind::SourceAboveItsPressure && w.Number("source") == index(i))
                return;
        warnings.push_back({WarningKind::SourceAboveItsPressure,
                            subject,
                            {{"source", index(i)},
                             {"o2", Extended(s.o2)},
                             {"he", Extended(s.he)},
                             {"pressure", Extended(fillTo)},
                             {"bank", Extended(*limit)}}});
    };
    for (const blend::Step& s : p.steps) {
        if (s.source >= sources.size())
            continue;
        const blend::Source& src = sources[s.source];
        const std::optional<double> limit = src.pressure ? src.pressure : src.maximum;
        if (limit && s.fillTo > *limit + 1e-9)
            askedAbove(s.source, s.fillTo, src.pressure ? "bank" : "compressor");
    }
    // The engine names the sources a listed order asked for gas above their pressure.
    for (std::size_t i : p.askedAbove)
        if (i < sources.size())
            askedAbove(i, sources[i].pressure.value_or(0), "equalised");
    if (p.shortfall == blend::Shortfall::SourceShort && p.shortSource < sources.size()) {
        const blend::Source& src = sources[p.shortSource];
        if (!src.pressure && src.maximum && p.shortPressure >= *src.maximum - 0.05)
            askedAbove(p.shortSource, p.shortPressure, "maximum");
        if (p.oxygenShort || (src.o2 >= 100 && src.he <= 0))
            warnings.push_back(
                {WarningKind::OxygenBankShort, {}, {{"shortBy", Extended(p.shortBy)}}});
    }
    return warnings;
}

namespace {

blend::Source MixOf(const Warning& w) {
    blend::Source s;
    s.o2 = static_cast<double>(w.Number("o2"));
    s.he = static_cast<double>(w.Number("he"));
    return s;
}

} // namespace

std::string BlendWarningText(const Warning& w, Twin twin, DecimalSeparator sep, UnitSystem units) {
    const BlendWords& t = BlendWordsOf(twin);
    const std::string unit = Unit(Quantity::CylinderPressure, units);
    const auto pressure = [&](const char* name) {
        return PressureText(static_cast<double>(w.Number(name)), units, sep);
    };
    const auto source = [&] {
        return FillIn(t.source,
                      {{"n", FormatFixed(Real(w.Number("source")) + Real(1), 18, 0, sep)}});
    };
    const auto share = [&](const char* name) {
        return NameShare(static_cast<double>(w.Number(name)), sep);
    };
    switch (w.kind) {
    case WarningKind::OxygenClean: {
        if (w.subject == "content")
            return FillIn(t.oxygenContent,
                          {{"n", FormatFixed(Real(w.Number("step")) + Real(1), 18, 0, sep)},
                           {"o2", ShareText(static_cast<double>(w.Number("o2")), sep)}});
        return FillIn(t.oxygenClean,
                      {{"gas", SourceName(MixOf(w), twin, sep)}, {"o2", share("o2")}});
    }
    case WarningKind::AboveTestPressure:
        return FillIn(
            t.aboveTest,
            {{"reading", pressure("reading")}, {"limit", pressure("limit")}, {"unit", unit}});
    case WarningKind::AboveWorkingPressure:
        return FillIn(
            t.aboveWorking,
            {{"pressure", pressure("pressure")}, {"limit", pressure("limit")}, {"unit", unit}});
    case WarningKind::SourceAboveItsPressure:
        return FillIn(w.subject == "compressor"  ? t.aboveMaximum
                      : w.subject == "equalised" ? t.bankEqualised
                      : w.subject == "maximum"   ? t.maximumReached
                                                 : t.aboveBank,
                      {{"source", source()},
                       {"gas", SourceName(MixOf(w), twin, sep)},
                       {"pressure", pressure("pressure")},
                       {"bank", pressure("bank")},
                       {"unit", unit}});
    case WarningKind::OxygenBankShort:
        return FillIn(t.oxygenShort, {{"short", GasText(static_cast<double>(w.Number("shortBy")),
                                                        units, sep, true)},
                                      {"gasUnit", Unit(Quantity::FreeGas, units)}});
    case WarningKind::NotComputed:
        return std::string(NotComputedText(twin));
    default:
        break;
    }
    return {};
}

std::string SourceName(const blend::Source& s, Twin twin, DecimalSeparator sep) {
    const auto shown = [](double x) { return std::round(x * 10) / 10; };
    // Helium under 1 % as shown is a trace no blender names, as on the mix check's label.
    const double o2 = shown(s.o2), he = shown(s.he) < 1 ? 0 : shown(s.he);
    if (o2 >= 100)
        return "O2";
    if (he >= 100)
        return "He";
    if (he <= 0) {
        if (o2 >= 20.5 && o2 <= 21.5)
            return std::string(BlendWordsOf(twin).air);
        if (o2 <= 0)
            return "N2";
        return (o2 > 21.5 ? "EAN" : "Nitrox ") + NameShare(o2, sep);
    }
    if (o2 + he >= 100)
        return "Heliox " + NameShare(o2, sep) + "/" + NameShare(he, sep);
    return "Tx " + NameShare(o2, sep) + "/" + NameShare(he, sep);
}

FillSheet BlendFillSheet(const BlendValues& v, const std::vector<std::string>& warningLines,
                         Twin twin, DecimalSeparator sep, UnitSystem units,
                         const std::string& date) {
    const BlendWords& w = BlendWordsOf(twin);
    const blend::Request& r = v.request;
    const blend::Plan& p = v.plan;
    const std::string unit = Unit(Quantity::CylinderPressure, units);
    const std::string deg = Unit(Quantity::Temperature, units);
    const auto entered = [&](Quantity q, double metric) {
        const Real value = FromMetric(q, units, Real(metric));
        return (units == UnitSystem::Metric ? FormatEntered(value, sep)
                                            : FormatFixed(value, 18, 0, sep)) +
               " " + Unit(q, units);
    };
    const auto mix = [&](double o2, double he) {
        return NameShare(o2, sep) + " % O2, " + NameShare(he, sep) + " % He";
    };
    blend::Source target;
    target.o2 = r.targetO2;
    target.he = r.targetHe;
    FillSheet s;
    s.title = w.sheetTitle;
    s.subtitle = FillIn(w.sheetSubtitle, {{"mix", SourceName(target, twin, sep)},
                                          {"o2", NameShare(r.targetO2, sep)},
                                          {"he", NameShare(r.targetHe, sep)},
                                          {"pressure", PressureText(r.targetPressure, units, sep)},
                                          {"unit", unit}});
    s.inputs = {
        {std::string(w.sheetCylinder), FormatOneDecimal(Real(r.volume), sep) + " l"},
        {std::string(w.sheetStart),
         entered(Quantity::CylinderPressure, r.startPressure) + ", " + mix(r.startO2, r.startHe)},
        {std::string(w.sheetTarget), mix(r.targetO2, r.targetHe) + ", " +
                                         entered(Quantity::CylinderPressure, r.targetPressure)},
        {std::string(w.sheetTemperatures),
         entered(Quantity::Temperature, r.fillTemperature) + " / " +
             entered(Quantity::Temperature, r.settledTemperature)},
        {std::string(w.sheetOrder),
         std::string(r.order == blend::Order::Automatic ? w.orderAutomatic : w.orderListed)},
    };
    s.model = FillIn(w.sheetModel,
                     {{"fill", TemperatureFigure(r.fillTemperature, units, sep)}, {"deg", deg}});
    s.stepHeading = w.sheetStep;
    s.fillToHeading = w.sheetFillTo;
    s.addsHeading = w.sheetBank;
    s.litresHeading = w.sheetGas;
    s.readingHeading = w.sheetReading;
    for (const blend::Step& step : p.steps) {
        if (step.source >= r.sources.size())
            continue;
        s.steps.push_back(
            {Name(v, step.source, twin, sep),
             PressureText(step.fillTo, units, sep) + " " + unit,
             SourceLabel(v.rows[step.source], w) + ": " +
                 BankAfterText(step.bankAfter, w, units, sep),
             GasText(step.freeGas, units, sep) + " " + Unit(Quantity::FreeGas, units),
             {ShareText(step.o2After, sep) + " % O2", ShareText(step.heAfter, sep) + " % He"},
             FillIn(w.sheetCostOf, {{"cost", CostText(step.cost, sep)}})});
    }
    for (std::size_t i = 0; i < r.sources.size(); ++i) {
        std::string line = std::string(w.sheetBanks) + " ";
        line += i < p.banksAfter.size() ? BankAfterText(p.banksAfter[i], w, units, sep)
                                        : std::string(w.none);
        if (i < p.costPerSource.size())
            line += ", " + FillIn(w.sheetCostOf, {{"cost", CostText(p.costPerSource[i], sep)}});
        s.totals.push_back({Labelled(v, i, twin, sep), line});
    }
    s.totals.push_back({std::string(w.sheetCosts), CostText(p.totalCost, sep)});
    if (!p.steps.empty()) {
        s.totals.push_back({std::string(w.sheetSettled),
                            PressureText(p.settledPressure, units, sep) + " " + unit});
        blend::Source final;
        final.o2 = p.o2;
        final.he = p.he;
        s.totals.push_back({std::string(w.finalMix), MixText(p.o2, p.he, w, sep) + " (" +
                                                         SourceName(final, twin, sep) + ")"});
    }
    s.note = IdealLine(v, twin, sep, units);
    const std::string answer = AnswerText(v, twin, sep, units);
    if (!answer.empty())
        s.warnings.push_back(answer);
    s.warnings.insert(s.warnings.end(), warningLines.begin(), warningLines.end());
    s.writeIns = {std::string(w.analysedO2), std::string(w.analysedHe), std::string(w.blender),
                  std::string(w.signature)};
    s.footer = FillIn(w.footer, {{"date", date}});
    return s;
}

} // namespace marivo
