/*
 * Supplies the blending station's window texts in German or English, builds captions that carry
 * the unit in use, and rewrites the typed entries when the unit system changes. Small helpers put
 * in the unit symbol, trim a needless decimal and read a number without throwing; the conversion
 * and the mix entries rest on them. Entries stay strings throughout and are parsed only where a
 * figure must be computed. Nothing here keeps state, so the functions may be called in any order.
 */
#include "blendwindowtexts.h"

#include "common/failure.h"
#include "common/fields.h"
#include "common/numbers.h"
#include "gas/cylinderrating.h"

namespace marivo {

namespace {

// The views point at string literals, which live as long as the program. Designated initializers
// must follow the order of the struct's members, here and in the English table.
constexpr BlendWindowTexts kGerman{
    .caption = "Mischstation",
    .title = "Mischstation",
    .cylinderHeading = "Flasche",
    .sourcesHeading = "Quellen",
    .resultsHeading = "Füllschritte",
    .totalsHeading = "Ergebnis",
    .order = "Reihenfolge",
    .automatic = "automatisch",
    .asListed = "wie aufgeführt",
    .source = "{n}",
    .calculateButton = "Berechnen",
    .printButton = "Füllblatt drucken",
    .pdfButton = "Füllblatt als PDF",
    .mixButton = "Zur Mixprüfung",
    .closeButton = "Schließen",
};

constexpr BlendWindowTexts kEnglish{
    .caption = "Blending station",
    .title = "Blending station",
    .cylinderHeading = "Cylinder",
    .sourcesHeading = "Sources",
    .resultsHeading = "Fill steps",
    .totalsHeading = "Result",
    .order = "Order",
    .automatic = "automatic",
    .asListed = "as listed",
    .source = "{n}",
    .calculateButton = "Calculate",
    .printButton = "Print fill sheet",
    .pdfButton = "Fill sheet as PDF",
    .mixButton = "To the mix check",
    .closeButton = "Close",
};

// Replaces only the first "{unit}" in the text; a text without one comes back unchanged.
std::string WithUnit(std::string_view text, Quantity q, UnitSystem units) {
    std::string out(text);
    const std::size_t at = out.find("{unit}");
    if (at != std::string::npos)
        out.replace(at, 6, UnitSymbol(q, units));
    return out;
}

// A tenth, without a trailing ",0".
std::string Tenth(Real x, DecimalSeparator sep) {
    // 12 is written "12,0" and shortened to "12", while 12.5 stays "12,5". The tail is taken from
    // a formatted zero, so it carries the separator in use.
    std::string text = FormatOneDecimal(x, sep);
    const std::string tail = FormatOneDecimal(Real(0), sep).substr(1); // ",0"
    // The size test keeps at least one character in front of the tail.
    if (text.size() > tail.size() && text.ends_with(tail))
        text.resize(text.size() - tail.size());
    return text;
}

// Gives no value for an empty or unreadable entry, so that a half-typed field does not stop the
// switch of units. Exceptions other than CalcFailure pass through.
std::optional<Real> Number(const std::string& text, DecimalSeparator sep) {
    if (text.empty())
        return std::nullopt;
    try {
        return ParseNumber(text, sep);
    } catch (const CalcFailure&) {
        return std::nullopt;
    }
}

} // namespace

const BlendWindowTexts& BlendWindowTextsOf(Twin twin) {
    return twin == Twin::German ? kGerman : kEnglish;
}

// The form relies on these positions: index 1 is read as Order::Listed, any other as
// Order::Automatic.
std::vector<std::string> BlendOrderItems(Twin twin) {
    const BlendWindowTexts& t = BlendWindowTextsOf(twin);
    return {std::string(t.automatic), std::string(t.asListed)};
}

// Captions with a pressure or temperature get their symbol through the two lambdas. Volumes and
// prices are written out per unit system, because their wording or reference amount changes along
// with the unit.
BlendCaptions BlendCaptionsOf(Twin twin, UnitSystem units) {
    const bool de = twin == Twin::German;
    const bool metric = units == UnitSystem::Metric;
    const auto p = [units](std::string_view text) {
        return WithUnit(text, Quantity::CylinderPressure, units);
    };
    const auto t = [units](std::string_view text) {
        return WithUnit(text, Quantity::Temperature, units);
    };
    BlendCaptions c;
    // Metric entries give the cylinder's volume, imperial ones its rated gas capacity, so this is
    // a different quantity and not just another unit.
    c.volume = metric ? (de ? "Volumen (l)" : "Volume (l)")
                      : (de ? "Nenninhalt (cu ft)" : "Rated capacity (cu ft)");
    c.workingPressure = p(de ? "Arbeitsdruck ({unit})" : "Working pressure ({unit})");
    c.testPressure = p(de ? "Prüfdruck ({unit})" : "Test pressure ({unit})");
    c.startPressure = p(de ? "Restdruck ({unit})" : "Start pressure ({unit})");
    c.startO2 = de ? "Rest O2 (%)" : "Start O2 (%)";
    c.startHe = de ? "Rest He (%)" : "Start He (%)";
    c.targetO2 = de ? "Ziel O2 (%)" : "Target O2 (%)";
    c.targetHe = de ? "Ziel He (%)" : "Target He (%)";
    c.targetPressure = p(de ? "Zieldruck ({unit})" : "Target pressure ({unit})");
    c.fillTemperature = t(de ? "Fülltemperatur ({unit})" : "Filling temperature ({unit})");
    c.settledTemperature = t(de ? "Ruhetemperatur ({unit})" : "Settled temperature ({unit})");
    c.toleranceO2 = de ? "Toleranz O2 (± %)" : "Tolerance O2 (± %)";
    c.toleranceHe = de ? "Toleranz He (± %)" : "Tolerance He (± %)";

    c.o2 = "O2\n(%)";
    c.he = "He\n(%)";
    c.pressure = p(de ? "Druck\n({unit})" : "Pressure\n({unit})");
    c.maximum = p(de ? "Kompressor\nmax. ({unit})" : "Compressor\nmax. ({unit})");
    c.sourceVolume = metric ? (de ? "Wasservolumen\n(l)" : "Water volume\n(l)")
                            : (de ? "Wasserinhalt\n(cu ft)" : "Water capacity\n(cu ft)");
    c.boost = "Booster";
    c.minimum = p(de ? "Booster bis\n({unit})" : "Boost down\nto ({unit})");
    c.price = metric ? (de ? "Preis je\n1000 l" : "Price per\n1000 l")
                     : (de ? "Preis je\n100 cu ft" : "Price per\n100 cu ft");

    c.stepSource = de ? "Quelle" : "Source";
    // The steps' figures carry their units.
    c.fillTo = de ? "Füllen bis\n(warm)" : "Fill to\n(warm)";
    c.freeGas = de ? "Freigas" : "Free gas";
    c.bankAfter = de ? "Bank danach" : "Bank after";
    c.readings = de ? "Analyse danach" : "Analyser reads";
    c.cost = de ? "Kosten" : "Cost";
    c.ideal = de ? "Ideales Gas" : "Ideal gas";
    return c;
}

BlendTexts ConvertedBlendTexts(const BlendTexts& typed, UnitSystem from, UnitSystem to,
                               DecimalSeparator sep) {
    // Equal systems return the entries untouched, so no figure is rounded by a needless
    // conversion.
    if (from == to)
        return typed;
    BlendTexts out = typed;
    const auto convert = [&](std::string& text, Quantity q) {
        text = ConvertedEntry(q, from, to, text, sep);
    };
    for (std::string* pressure :
         {&out.TestPressure_Edit, &out.StartPressure_Edit, &out.TargetPressure_Edit})
        convert(*pressure, Quantity::CylinderPressure);
    for (std::string* temperature : {&out.FillTemperature_Edit, &out.SettledTemperature_Edit})
        convert(*temperature, Quantity::Temperature);

    // The rating in cu ft stands for a water volume only with its working pressure.
    const std::optional<Real> working = Number(typed.WorkingPressure_Edit, sep);
    // An unreadable working pressure is kept as typed, and the cylinder's size below then stays as
    // it was too, since neither can be derived from the other.
    if (working || typed.WorkingPressure_Edit.empty())
        convert(out.WorkingPressure_Edit, Quantity::CylinderPressure);
    // An imperial rating needs a pressure to refer to, so the assumed 3000 psi is written into the
    // field. In the other direction 3000 psi is assumed for the sum, but the field is left empty.
    if (to == UnitSystem::Imperial && typed.WorkingPressure_Edit.empty())
        out.WorkingPressure_Edit = FormatFixed(3000, 18, 0, sep);
    const std::optional<Real> size = Number(typed.Volume_Edit, sep);
    if (size && (working || typed.WorkingPressure_Edit.empty())) {
        if (to == UnitSystem::Imperial) {
            // `working` was read from `typed`, not from `out`, so here it is still in bar. The
            // assumed 3000 psi comes to about 206.8 bar.
            const double workingBar =
                working ? StoreDouble(*working) : StoreDouble(BarFromPsi(3000));
            const double rated = gas::RatingFromWaterVolume(StoreDouble(*size), workingBar);
            out.Volume_Edit = Tenth(CubicFeetFromLitres(Real(rated)), sep);
        } else {
            // Here the typed figures are imperial, and both are made metric before the call: 80 cu
            // ft at 3000 psi goes in as about 2265 l and 206.8 bar.
            const double workingBar = StoreDouble(BarFromPsi(working ? *working : Real(3000)));
            const double water =
                gas::WaterVolumeFromRating(StoreDouble(LitresFromCubicFeet(*size)), workingBar);
            out.Volume_Edit = Tenth(Real(water), sep);
        }
    }

    // Shares of O2 and He and the booster tick have no unit and stay as they are.
    for (BlendSourceTexts& s : out.sources) {
        for (std::string* pressure : {&s.Pressure, &s.Maximum, &s.Minimum})
            convert(*pressure, Quantity::CylinderPressure);
        // A bank's water capacity: litres and cubic feet, as free gas.
        convert(s.Volume, Quantity::FreeGas);
        convert(s.Price, Quantity::GasPrice);
    }
    return out;
}

// The pressure is given to a tenth of a bar or as whole psi: 200 bar becomes "200" or "2901".
MixEntries BlendMixEntries(const BlendValues& v, DecimalSeparator sep, UnitSystem units) {
    const double settled = v.plan.settledPressure;
    return {Tenth(Real(v.plan.o2), sep), Tenth(Real(v.plan.he), sep),
            units == UnitSystem::Metric ? Tenth(Real(settled), sep)
                                        : FormatFixed(PsiFromBar(Real(settled)), 18, 0, sep)};
}

} // namespace marivo
