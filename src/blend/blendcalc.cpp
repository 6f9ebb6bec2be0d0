#include "blendcalc.h"

namespace marivo {

// Placeholder until the calculator lands.
std::string SourceControl(std::size_t row, std::string_view entry) {
    return "Quelle" + std::to_string(row + 1) + "_" + std::string(entry);
}

BlendTexts BlendDefaults(Twin, DecimalSeparator, UnitSystem) {
    return {};
}

std::vector<std::string> BlendResultControls() {
    return {};
}

CalcOutcome<BlendValues> CalculateBlend(const BlendTexts&, Twin, DecimalSeparator, UnitSystem) {
    return {};
}

std::vector<Warning> BlendWarnings(const BlendValues&) {
    return {};
}

std::string BlendWarningText(const Warning&, Twin, DecimalSeparator, UnitSystem) {
    return {};
}

std::string SourceName(const blend::Source&, Twin, DecimalSeparator) {
    return {};
}

FillSheet BlendFillSheet(const BlendValues&, const std::vector<std::string>&, Twin,
                         DecimalSeparator, UnitSystem, const std::string&) {
    return {};
}

} // namespace marivo
