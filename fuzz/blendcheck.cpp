#include "calccheck.h"
#include "fuzzcheck.h"

#include "blend/blendcalc.h"
#include "blend/blendfields.h"
#include "common/warning.h"

#include <exception>

namespace marivo::fuzz {

namespace {

// The entry texts in the order the lines fill them: the cylinder's, then each row's.
std::vector<std::string*> Entries(BlendTexts& t) {
    std::vector<std::string*> entries;
    for (const EntryField<BlendTexts>& f : kBlendFields)
        entries.push_back(&(t.*f.text));
    for (BlendSourceTexts& row : t.sources)
        for (const EntryField<BlendSourceTexts>& f : kBlendSourceFields)
            entries.push_back(&(row.*f.text));
    return entries;
}

std::string CheckOne(const BlendTexts& t, Twin twin, DecimalSeparator sep, UnitSystem units) {
    const char* system = units == UnitSystem::Metric ? "metric: " : "imperial: ";
    CalcOutcome<BlendValues> out;
    try {
        out = CalculateBlend(t, twin, sep, units);
    } catch (const std::exception& e) {
        return std::string(system) + "threw " + e.what();
    } catch (...) {
        return std::string(system) + "threw";
    }
    if (out.values.has_value() == out.failure.has_value())
        return std::string(system) + "values and failure both set or both missing";
    if (out.failure) {
        if (out.failure->message.empty())
            return std::string(system) + "a failure without a message";
        if (!out.shown.empty())
            return std::string(system) + "a failure after writing";
        if (out.failure->kind == FailureKind::NumberError && out.failure->field.empty())
            return std::string(system) + "a text that is no number names no control";
        return {};
    }
    // Every result control written once, in the order the windows lay them out.
    const std::vector<std::string> controls = BlendResultControls();
    if (out.shown.size() != controls.size())
        return std::string(system) +
               "expected every result control written once: " + Describe(out.shown);
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (out.shown[i].control != controls[i])
            return std::string(system) + "wrote " + out.shown[i].control + " for " + controls[i];
    for (const Warning& w : out.warnings) {
        if (w.kind == WarningKind::NotComputed)
            return std::string(system) + "its warnings could not be computed";
        for (Twin language : {Twin::German, Twin::English})
            try {
                if (BlendWarningText(w, language, sep, units).empty())
                    return std::string(system) +
                           "a warning without a text: " + WarningKindName(w.kind);
            } catch (...) {
                return std::string(system) + "a warning's text threw";
            }
    }
    try {
        const FillSheet sheet = BlendFillSheet(*out.values, {}, twin, sep, units, "1.1.2026");
        if (sheet.steps.size() > out.values->plan.steps.size())
            return std::string(system) + "the sheet has more steps than the plan";
    } catch (...) {
        return std::string(system) + "the fill sheet threw";
    }
    return {};
}

} // namespace

std::string CheckBlend(std::string_view input) {
    const CalcInput in = SplitCalcInput(input);
    const Twin twin = in.twin;
    for (UnitSystem units : {UnitSystem::Metric, UnitSystem::Imperial}) {
        BlendTexts t = BlendDefaults(twin, in.sep, units);
        std::vector<std::string*> entries = Entries(t);
        // The switches choose where the lines start: the cylinder's entries, or a row's, so
        // that a few lines of extreme figures meet the defaults' plan everywhere.
        const std::size_t offset = ((in.switch1 ? 1u : 0u) + (in.switch2 ? 2u : 0u)) * 13;
        for (std::size_t i = 0; i < in.lines.size() && offset + i < entries.size(); ++i)
            *entries[offset + i] = in.lines[i];
        t.sources[5].Boost = in.switch1 && in.switch2;
        if (std::string p = CheckOne(t, twin, in.sep, units); !p.empty())
            return p;
        // And the first lines each alone in the defaults, spread over the entries: an extreme
        // figure in one field beside a plan the others make.
        for (std::size_t i = 0; i < in.lines.size() && i < 4; ++i) {
            BlendTexts one = BlendDefaults(twin, in.sep, units);
            const std::size_t at = (offset + i * 17) % Entries(one).size();
            *Entries(one)[at] = in.lines[i];
            if (std::string p = CheckOne(one, twin, in.sep, units); !p.empty())
                return p + " (line " + std::to_string(i + 1) + " alone)";
        }
    }
    return {};
}

} // namespace marivo::fuzz
