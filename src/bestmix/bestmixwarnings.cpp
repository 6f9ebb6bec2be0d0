#include "bestmixwarnings.h"

#include "bestmixtexts.h"
#include "common/programtexts.h"

namespace marivo {

namespace {

// A partial pressure as the report shows it.
std::string Bar(Real x, DecimalSeparator sep) {
    return FormatFixed(x, 3, 2, sep);
}

} // namespace

std::vector<Warning> BestMixEntryWarnings(const BestMixInput& in) {
    std::vector<Warning> warnings;
    if (in.pO2max > kPO2MaxLimit)
        warnings.push_back({WarningKind::PO2MaxAboveLimit,
                            {},
                            {{"pO2max", in.pO2max.value()}, {"limit", kPO2MaxLimit}}});
    if (in.airPressure < kLowestAirPressure || in.airPressure > kHighestAirPressure)
        warnings.push_back({WarningKind::InputOutOfRange,
                            "airPressure",
                            {{"value", in.airPressure.value()},
                             {"low", kLowestAirPressure},
                             {"high", kHighestAirPressure}}});
    return warnings;
}

std::vector<Warning> BestMixWarnings(const BestMixInput& in, const BestMixResult& r) {
    std::vector<Warning> warnings;
    const std::pair<const char*, Real> shares[] = {
        {"O2", r.o2Percent}, {"N2", r.n2Percent}, {"He", r.hePercent}};
    for (const auto& [gas, share] : shares)
        if (ShownBelow(share, 0) || ShownAbove(share, 100))
            warnings.push_back({WarningKind::MixShareOutOfRange, gas, {{"share", share.value()}}});
    // The CNS limit can push the oxygen below what the diver needs at any depth of the dive.
    // Judged as shown: a shortfall in the last bits of 0,59 against 0,59 is none.
    if (r.pO2max < in.pO2min && Bar(r.pO2max, U'.') != Bar(in.pO2min, U'.'))
        warnings.push_back({WarningKind::MinPO2NotReached,
                            {},
                            {{"pO2", r.pO2max.value()}, {"pO2min", in.pO2min.value()}}});
    return warnings;
}

std::string BestMixWarningText(const Warning& w, Twin twin, DecimalSeparator sep) {
    const BestMixWarningTexts& t = BestMixWarningTextsOf(twin);
    // The report's formats: percent with one decimal, bar with two.
    const auto bar = [&](const char* name) { return Bar(w.Number(name), sep); };
    switch (w.kind) {
    case WarningKind::MixShareOutOfRange:
        return FillIn(t.mixShareOutOfRange,
                      {{"gas", w.subject}, {"share", FormatOneDecimal(w.Number("share"), sep)}});
    case WarningKind::MinPO2NotReached:
        return FillIn(t.minPO2NotReached, {{"pO2", bar("pO2")}, {"pO2min", bar("pO2min")}});
    case WarningKind::PO2MaxAboveLimit:
        return FillIn(t.pO2MaxAboveLimit, {{"pO2max", FormatEntered(w.Number("pO2max"), sep)},
                                           {"limit", FormatEntered(w.Number("limit"), sep)},
                                           {"working", FormatEntered(kPO2WorkingLimit, sep)}});
    case WarningKind::InputOutOfRange:
        return FillIn(t.airPressureOutOfRange, {{"value", FormatEntered(w.Number("value"), sep)},
                                                {"low", FormatEntered(w.Number("low"), sep)},
                                                {"high", FormatEntered(w.Number("high"), sep)}});
    case WarningKind::NotComputed:
        return std::string(NotComputedText(twin));
    default:
        return {};
    }
}

} // namespace marivo
