#pragma once

#include "numbers.h"
#include "outcome.h"
#include "units.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One table of its entry fields per calculator: every place that lists a calculator's entries
// (the order Calculate reads them in, a window's reading and defaults, the web page's set-up,
// marivo-calc's options and usage, the fuzz checks, a failure's field) loops over it, so that a
// field is added in one place.
namespace marivo {

// What an entry holds, and so the unit it is typed and shown in.
enum class Quantity {
    CylinderPressure, // gauge pressure in a cylinder or bank: bar, psi
    AmbientPressure,  // absolute air pressure at the surface: bar in both
    PartialPressure,  // bar in both: US divers give pO2 in ata
    Depth,            // m, ft
    Temperature,      // °C, °F
    WaterVolume,      // a cylinder's water volume, l; imperial: its rated capacity in cu ft
    FreeGas,          // free gas, l, cu ft
    Share,            // %
    Time,             // min
    Density,          // g/l in both
    GasPrice,         // per 1000 l of free gas; imperial: per 100 cu ft
};

// The unit's symbol as the windows write it: "bar", "psi", "m", "ft", "°C", "°F", "l", "cu ft",
// "%", "min", "g/l", "/1000 l", "/100 cu ft".
std::string_view UnitSymbol(Quantity q, UnitSystem units);

// Whether entries of `q` are typed in other units in the imperial system.
bool Converts(Quantity q);

// A number typed in `units` in the calculators' own metric unit. Metric entries pass untouched,
// with no arithmetic at all, so that the metric calculators compute exactly as before; imperial
// ones are converted in the extended type. The rated capacity of a water volume becomes litres
// of free air: with its working pressure the calculator makes it a water volume
// (gas/cylinderrating.h).
Real ToMetric(Quantity q, UnitSystem units, Real typed);

// A metric value in `units`; the inverse of ToMetric (untouched in metric).
Real FromMetric(Quantity q, UnitSystem units, Real metric);

// A text in both languages.
struct Bilingual {
    std::string_view german;
    std::string_view english;
    constexpr std::string_view Of(Twin twin) const {
        return twin == Twin::German ? german : english;
    }
};

// A default or list value. The classic calculators' windows open with texts written as they are
// (their decimal comma included, whatever the user's separator); every other value is a number,
// written with the user's separator.
struct EntryValue {
    bool isText = false;
    std::string_view text = {}; // the text itself, where it is fixed
    Extended number = 0;
    int decimals = 0;
    constexpr static EntryValue Text(std::string_view t) { return {true, t, 0, 0}; }
    constexpr static EntryValue Number(Extended n, int decimals = 0) {
        return {false, {}, n, decimals};
    }
    std::string Written(DecimalSeparator sep) const;
};

// One entry of a calculator. `Texts` is the calculator's struct of entry texts.
template <class Texts> struct EntryField {
    const char* control;      // the design's name: "T_max_edit"
    std::string Texts::*text; // where Texts keeps its text
    Quantity quantity;
    const char* option; // marivo-calc's option, without "--"
    const char* help;   // marivo-calc's usage (English, metric units; imperial ones follow)
    Bilingual caption;  // what the field holds, as a warning or an error names it
    // What a window opens with: German twin, English twin.
    std::array<EntryValue, 2> metricDefault;
    std::array<EntryValue, 2> imperialDefault;
    std::span<const EntryValue> metricItems = {};
    std::span<const EntryValue> imperialItems = {};
    bool emptyIsZero = false;    // an empty text counts as 0 and is not read
    bool storedAsDouble = false; // held in a double once read: beyond its range it faults there

    EntryValue Default(Twin twin, UnitSystem units) const {
        const std::size_t i = twin == Twin::German ? 0 : 1;
        return units == UnitSystem::Metric ? metricDefault[i] : imperialDefault[i];
    }
};

template <class Texts, std::size_t N> using FieldTable = std::array<EntryField<Texts>, N>;

// The texts a window opens with.
template <class Texts, std::size_t N>
void SetDefaults(const FieldTable<Texts, N>& table, Twin twin, UnitSystem units,
                 DecimalSeparator sep, Texts& texts) {
    for (const EntryField<Texts>& f : table)
        texts.*f.text = f.Default(twin, units).Written(sep);
}

// What a field's list offers.
template <class Texts>
std::vector<std::string> ItemsOf(const EntryField<Texts>& f, UnitSystem units,
                                 DecimalSeparator sep) {
    std::vector<std::string> items;
    for (const EntryValue& v : units == UnitSystem::Metric ? f.metricItems : f.imperialItems)
        items.push_back(v.Written(sep));
    return items;
}

// The field of that control; null for none.
template <class Texts, std::size_t N>
const EntryField<Texts>* FieldOf(const FieldTable<Texts, N>& table, std::string_view control) {
    for (const EntryField<Texts>& f : table)
        if (control == f.control)
            return &f;
    return nullptr;
}

// Reads a field's text as Calculate does, converted to the calculators' metric unit. A text
// that is no number fails naming the field.
template <class Texts, class Step>
Real ReadField(Step& o, const EntryField<Texts>& f, const Texts& texts, UnitSystem units,
               DecimalSeparator sep) {
    const std::string& text = texts.*f.text;
    if (f.emptyIsZero && text.empty())
        return 0;
    const Real value = ToMetric(f.quantity, units, o.Read(f.control, text, sep));
    return f.storedAsDouble ? Real(StoreDouble(value)) : value;
}

// marivo-calc's usage line of a field: its help and its unit in each system.
template <class Texts> std::string UsageOf(const EntryField<Texts>& f) {
    std::string line = f.help;
    line += ", ";
    line += UnitSymbol(f.quantity, UnitSystem::Metric);
    if (Converts(f.quantity)) {
        line += " (";
        line += UnitSymbol(f.quantity, UnitSystem::Imperial);
        line += " in imperial units)";
    }
    return line;
}

// An entry's text written again in other units, as a window does when the user switches the
// system: a number is converted and written to the unit's display precision (a whole psi, foot
// or °F, a tenth of a cubic foot, a tenth of a litre or bar); any other text stays as it is.
std::string ConvertedEntry(Quantity q, UnitSystem from, UnitSystem to, const std::string& text,
                           DecimalSeparator sep);

} // namespace marivo
