#include "commands.h"
#include "report.h"

#include "correction/correctioncalc.h"
#include "correction/correctionfields.h"
#include "correction/correctiontexts.h"
#include "correction/correctionwarnings.h"

namespace marivo::cli {

namespace {

// The entry fields' options, the mode's among them where the windows have its buttons.
const std::vector<Option<CorrectionTexts>>& Options() {
    static const std::vector<Option<CorrectionTexts>> options = [] {
        std::vector<Option<CorrectionTexts>> o = FieldOptions(kCorrectionFields);
        o.insert(o.begin() + 4,
                 {"mode", "nitrox|trimix", "what the cylinder holds (default nitrox)", nullptr,
                  nullptr, true});
        return o;
    }();
    return options;
}

// The number of the resulting mix, as the line shows it; null where it gives none.
std::string Share(const std::optional<ResultingMix>& mix, bool helium) {
    if (!mix || mix->kind != ResultingMix::Kind::Mix || (helium && !mix->he))
        return "null";
    return JsonDouble(static_cast<double>((helium ? *mix->he : mix->o2).value()));
}

} // namespace

const Command& CorrectionCommand() {
    static const Command command{
        "correction", RunCorrection,
        "The mix correction (Mixkorrektur): how far to bleed a cylinder down, and what to top it\n"
        "up with, when its oxygen share is not the one wanted.",
        Helps(Options()), 25};
    return command;
}

int RunCorrection(const std::vector<std::string>& args) {
    const ParsedArgs parsed(args, Specs(Options()));
    const CommonOptions opts = parsed.Common();
    CorrectionTexts texts = CorrectionDefaults(opts.twin, opts.units, opts.sep);
    Assign(parsed, Options(), texts);
    const std::string mode = parsed.Text("mode", "nitrox");
    if (mode == "nitrox")
        texts.mode = GasCorrectionMode::ModeNitrox;
    else if (mode == "trimix")
        texts.mode = GasCorrectionMode::ModeTrimix;
    else
        throw UsageError("option '--mode' takes nitrox or trimix, not '" + mode + "'");

    const CorrectionWindowTexts& words = CorrectionWindowTextsOf(opts.twin);
    const auto calculated =
        CalculateCorrection(texts, opts.twin, opts.sep, Additions::On, opts.units);
    const std::string unit(UnitSymbol(Quantity::CylinderPressure, opts.units));
    // The window's result area; the mix it leaves, a line of Marivo's own, follows it.
    CalcOutcome<GasCorrectionResult> out = calculated;
    out.shown.clear();
    std::vector<ControlWrite> mixShown;
    for (const ControlWrite& w : calculated.shown)
        (w.control == kResultingMixLine ? mixShown : out.shown).push_back(w);
    Printout p = Collect(
        out,
        [&](const CalcOutcome<GasCorrectionResult>& o) {
            return std::string(words.Label10) + "\n" +
                   AlignedLines({
                       {std::string(words.Label7), Shown(o.shown, "Edit5"), unit},
                       {std::string(words.Label8), Shown(o.shown, "Edit6"), unit},
                       {std::string(words.Label9), Shown(o.shown, "Edit7"), ""},
                   });
        },
        [&](const GasCorrectionResult& r) {
            const auto pressure = [&](const char* name, Real bar) {
                return ConvertedField(name, Quantity::CylinderPressure, opts.units, bar);
            };
            return std::vector<JsonField>{pressure("Reduction", r.Reduction),
                                          pressure("ResultingPressure", r.ResultingPressure),
                                          TextField("ToppingGas", r.ToppingGas.str())};
        },
        [&](const Warning& w) {
            return CorrectionWarningText(w, opts.twin, opts.sep, opts.units);
        });
    p.extra = {{"shown", ShownJson(mixShown)}};
    if (out.failure)
        return Print(opts, p);
    const std::optional<ResultingMix> mix = CorrectionResultingMix(texts, opts.sep, opts.units);
    p.extra.push_back({"ResultingO2", Share(mix, false)});
    p.extra.push_back({"ResultingHe", Share(mix, true)});
    p.plain += Shown(mixShown, kResultingMixLine) + "\n";
    return Print(opts, p);
}

} // namespace marivo::cli
