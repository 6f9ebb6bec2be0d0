#include "fields.h"

#include "failure.h"
#include "utf8.h"

namespace marivo {

std::string_view UnitSymbol(Quantity q, UnitSystem units) {
    const bool metric = units == UnitSystem::Metric;
    switch (q) {
    case Quantity::CylinderPressure:
        return metric ? "bar" : "psi";
    case Quantity::AmbientPressure:
    case Quantity::PartialPressure:
        return "bar";
    case Quantity::Depth:
        return metric ? "m" : "ft";
    case Quantity::Temperature:
        return metric ? "°C" : "°F";
    case Quantity::WaterVolume:
    case Quantity::FreeGas:
        return metric ? "l" : "cu ft";
    case Quantity::Share:
        return "%";
    case Quantity::Time:
        return "min";
    case Quantity::Density:
        return "g/l";
    case Quantity::GasPrice:
        return metric ? "/1000 l" : "/100 cu ft";
    }
    return {};
}

bool Converts(Quantity q) {
    switch (q) {
    case Quantity::CylinderPressure:
    case Quantity::Depth:
    case Quantity::Temperature:
    case Quantity::WaterVolume:
    case Quantity::FreeGas:
    case Quantity::GasPrice:
        return true;
    default:
        return false;
    }
}

Real ToMetric(Quantity q, UnitSystem units, Real typed) {
    if (units == UnitSystem::Metric)
        return typed;
    switch (q) {
    case Quantity::CylinderPressure:
        return BarFromPsi(typed);
    case Quantity::Depth:
        return MetresFromFeet(typed);
    case Quantity::Temperature:
        return CelsiusFromFahrenheit(typed);
    case Quantity::WaterVolume:
    case Quantity::FreeGas:
        return LitresFromCubicFeet(typed);
    case Quantity::GasPrice:
        // 100 cu ft are 2831,6846592 l: a price per 1000 l is 10 / 28,316846592 of it.
        return typed * 10 / kLitresPerCubicFoot;
    default:
        return typed;
    }
}

Real FromMetric(Quantity q, UnitSystem units, Real metric) {
    if (units == UnitSystem::Metric)
        return metric;
    switch (q) {
    case Quantity::CylinderPressure:
        return PsiFromBar(metric);
    case Quantity::Depth:
        return FeetFromMetres(metric);
    case Quantity::Temperature:
        return FahrenheitFromCelsius(metric);
    case Quantity::WaterVolume:
    case Quantity::FreeGas:
        return CubicFeetFromLitres(metric);
    case Quantity::GasPrice:
        return metric * kLitresPerCubicFoot / 10;
    default:
        return metric;
    }
}

std::string EntryValue::Written(DecimalSeparator sep) const {
    if (isText)
        return std::string(text);
    return FormatFixed(Real(number), 18, decimals, sep);
}

namespace {

// The decimals an entry of `q` is written with in `units` after a switch of the system.
int EntryDecimals(Quantity q, UnitSystem units) {
    if (q == Quantity::GasPrice)
        return 2;
    if (units == UnitSystem::Imperial)
        return q == Quantity::FreeGas || q == Quantity::WaterVolume ? 1 : 0;
    return 1;
}

} // namespace

std::string ConvertedEntry(Quantity q, UnitSystem from, UnitSystem to, const std::string& text,
                           DecimalSeparator sep) {
    if (from == to || !Converts(q) || q == Quantity::WaterVolume)
        return text;
    try {
        const Real metric = ToMetric(q, from, ParseNumber(text, sep));
        const Real value = FromMetric(q, to, metric);
        // Written as typed: "30,0" is 30.
        std::string written = FormatFixed(value, 18, EntryDecimals(q, to), sep);
        const std::string sepText = utf8::Encode(sep);
        const std::size_t at = written.rfind(sepText);
        if (at != std::string::npos && written.find('E') == std::string::npos) {
            std::size_t end = written.size();
            while (end > at + sepText.size() && written[end - 1] == '0')
                --end;
            written.resize(end == at + sepText.size() ? at : end);
        }
        return written;
    } catch (const CalcFailure&) {
        return text;
    }
}

} // namespace marivo
