#include "bestmixdensity.h"

#include "gas/gerg2008.h"

#include <cmath>

namespace marivo {

namespace {

struct DensityWords {
    const char* line;
    const char* aboveRecommended;
    const char* aboveMaximum;
    const char* notComputed;
};

const DensityWords kGerman = {
    "Gasdichte in max. Tiefe: ",
    " – über der empfohlenen Grenze von ",
    " – über dem Maximum von ",
    "Gasdichte in max. Tiefe: nicht berechenbar (Anteile außerhalb 0 bis 100 %)",
};

const DensityWords kEnglish = {
    "Gas density at max. depth: ",
    " – above the recommended limit of ",
    " – above the maximum of ",
    "Gas density at max. depth: not computable (shares outside 0 to 100 %)",
};

std::string ShownText(const std::vector<ControlWrite>& shown, const char* control) {
    std::string text;
    for (const ControlWrite& w : shown)
        if (w.control == control)
            text = w.text; // the last write is what the field shows
    return text;
}

} // namespace

CalcOutcome<DensityAtDepth> CalculateDensityAtDepth(const BestMixTexts& texts,
                                                    const std::vector<ControlWrite>& shown,
                                                    const std::string& temperature, Twin twin,
                                                    DecimalSeparator sep) {
    const DensityWords& words = twin == Twin::German ? kGerman : kEnglish;
    CalcOutcome<DensityAtDepth> out;
    bool checkingTemperature = false; // a range failure then names the temperature field
    out.Run([&](auto& o) {
        o.Write(kDensityLine, "");
        DensityAtDepth d;
        d.Celsius = static_cast<double>(o.Read(kGasTemperatureField, temperature, sep).value());
        checkingTemperature = true;
        gas::CheckTemperature(gas::KelvinFromCelsius(d.Celsius));
        checkingTemperature = false;
        // The same steps as the gas choice's ambient pressure at the maximum depth.
        const Real maxDepth = ParseNumber(texts.T_max_edit, sep);
        const Real airPressure = ParseNumber(texts.p_baro_CB, sep);
        d.AbsolutePressure = static_cast<double>((maxDepth / 10 + airPressure).value());
        const double o2 =
            static_cast<double>(ParseNumber(ShownText(shown, "endO2_Edit"), sep).value());
        const double n2 =
            static_cast<double>(ParseNumber(ShownText(shown, "endN2_Edit"), sep).value());
        const double he =
            static_cast<double>(ParseNumber(ShownText(shown, "endHe_Edit"), sep).value());
        if (o2 < 0 || n2 < 0 || he < 0 || o2 + n2 + he <= 0) {
            o.Write(kDensityLine, words.notComputed);
            o.values = d;
            return;
        }
        const gas::BreathingGasDensity density =
            gas::DensityOfMix(o2, n2, he, d.AbsolutePressure, d.Celsius);
        d.Computed = true;
        d.GramsPerLitre = density.GramsPerLitre;
        d.ShownGramsPerLitre = std::round(density.GramsPerLitre * 10) / 10;
        d.Level = gas::ClassifyDensity(d.ShownGramsPerLitre);
        const auto gramsPerLitre = [sep](double value) {
            return FormatOneDecimal(Real(value), sep) + " g/l";
        };
        std::string line = words.line + gramsPerLitre(d.ShownGramsPerLitre);
        if (d.Level == gas::DensityLevel::AboveRecommended)
            line += words.aboveRecommended + gramsPerLitre(gas::kRecommendedDensityLimit);
        else if (d.Level == gas::DensityLevel::AboveMaximum)
            line += words.aboveMaximum + gramsPerLitre(gas::kMaximumDensityLimit);
        o.Write(kDensityLine, line);
        o.values = d;
    });
    if (out.failure && checkingTemperature)
        out.failure->field = kGasTemperatureField;
    return out;
}

} // namespace marivo
