/*
 * Gives warnings the names that scripts read and builds the text of warning lines. FillIn puts
 * values formatted beforehand, as by FormatEntered, into a template by placeholder name.
 * ShownBelow and ShownAbove judge a value by its one-decimal text, so that a warning agrees with
 * what is displayed. Nothing here keeps state between calls.
 */
#include "warning.h"

#include "utf8.h"

namespace marivo {

Extended Warning::Number(std::string_view name) const {
    for (const WarningNumber& n : numbers)
        if (n.name == name)
            return n.value;
    // A missing name gives the same 0 as a stored 0; a caller that must tell them apart has to
    // search `numbers` itself.
    return 0;
}

const char* WarningKindName(WarningKind kind) {
    // No default case: a compiler that checks switches over enums can then point to a kind without
    // a name.
    switch (kind) {
    case WarningKind::InputOutOfRange:
        return "InputOutOfRange";
    case WarningKind::NegativeStep:
        return "NegativeStep";
    case WarningKind::BleedDown:
        return "BleedDown";
    case WarningKind::CannotBlend:
        return "CannotBlend";
    case WarningKind::HeliairNotAir:
        return "HeliairNotAir";
    case WarningKind::MixShareOutOfRange:
        return "MixShareOutOfRange";
    case WarningKind::MinPO2NotReached:
        return "MinPO2NotReached";
    case WarningKind::ToppingGasWrongSide:
        return "ToppingGasWrongSide";
    case WarningKind::BleedBeyondEmpty:
        return "BleedBeyondEmpty";
    case WarningKind::ToppingGasIsNitrox:
        return "ToppingGasIsNitrox";
    case WarningKind::MixWithoutOxygen:
        return "MixWithoutOxygen";
    case WarningKind::PO2MaxBelowMin:
        return "PO2MaxBelowMin";
    case WarningKind::ShareLikeFraction:
        return "ShareLikeFraction";
    case WarningKind::ImplausibleEntry:
        return "ImplausibleEntry";
    case WarningKind::DepthBeyondAnyDive:
        return "DepthBeyondAnyDive";
    case WarningKind::ToppingGasIsMeasured:
        return "ToppingGasIsMeasured";
    case WarningKind::MeasuredSharesOver100:
        return "MeasuredSharesOver100";
    case WarningKind::PO2MaxAboveLimit:
        return "PO2MaxAboveLimit";
    case WarningKind::HeliairShareReplaced:
        return "HeliairShareReplaced";
    case WarningKind::ReadingOutsideModel:
        return "ReadingOutsideModel";
    case WarningKind::TopUpAboveFillPressure:
        return "TopUpAboveFillPressure";
    case WarningKind::FillToBeyondCylinders:
        return "FillToBeyondCylinders";
    case WarningKind::OxygenClean:
        return "OxygenClean";
    case WarningKind::AboveTestPressure:
        return "AboveTestPressure";
    case WarningKind::AboveWorkingPressure:
        return "AboveWorkingPressure";
    case WarningKind::SourceAboveItsPressure:
        return "SourceAboveItsPressure";
    case WarningKind::OxygenBankShort:
        return "OxygenBankShort";
    case WarningKind::NotComputed:
        return "NotComputed";
    }
    // Reached only by a value that is no enumerator; the caller still gets a valid string, not
    // null.
    return "";
}

// One pass from left to right. Inserted values are not scanned again, so braces inside a value
// stay as they are.
std::string FillIn(std::string_view text,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('{', i);
        // Without an opening brace, or a closing one after it, `close` is npos and the rest is
        // copied unchanged.
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            out += text.substr(i);
            break;
        }
        out += text.substr(i, open - i);
        // In "He {he} %", open is 3 and close 6: the name is the 2 characters from 4, and the scan
        // resumes at 7.
        const std::string_view name = text.substr(open + 1, close - open - 1);
        bool found = false;
        for (const auto& [key, value] : values) {
            if (key == name) {
                out += value;
                found = true;
                break;
            }
        }
        if (!found) // not a placeholder of this text: kept as written
            out += text.substr(open, close - open + 1);
        i = close + 1;
    }
    return out;
}

std::string FormatEntered(Real x, DecimalSeparator sep) {
    std::string text = FormatFixed(x, 15, 6, sep);
    const std::string sepText = utf8::Encode(sep);
    const std::size_t at = text.rfind(sepText);
    // Without a separator the trailing zeros belong to the whole number, after an E to the
    // exponent: cutting them would turn 100 into 1.
    if (at == std::string::npos || text.find('E') != std::string::npos)
        return text;
    std::size_t end = text.size();
    // "100,010000" is cut to "100,01"; "-5,000000" loses its zeros and then the separator, leaving
    // "-5".
    while (end > at + sepText.size() && text[end - 1] == '0')
        --end;
    if (end == at + sepText.size())
        end = at;
    text.resize(end);
    return text;
}

// The separator plays no part in a comparison of two texts of the same format.
bool ShownBelow(Real x, Real low) {
    return x < low && FormatOneDecimal(x, U'.') != FormatOneDecimal(low, U'.');
}

// With `high` at 100, 100.04 reads 100.0 and is not above; 100.06 reads 100.1 and is.
bool ShownAbove(Real x, Real high) {
    return x > high && FormatOneDecimal(x, U'.') != FormatOneDecimal(high, U'.');
}

} // namespace marivo
