#include "commands.h"
#include "report.h"

#include "correction/correctioncalc.h"
#include "correction/correctiontexts.h"
#include "correction/correctionwarnings.h"

namespace marivo::cli {

namespace {

const Option<CorrectionTexts> kOptions[] = {
    {"nitrox-o2", "T", "oxygen share of the nitrox to top up with, %", &CorrectionTexts::Edit1},
    {"fill-pressure", "T", "pressure of the filled cylinder, bar", &CorrectionTexts::Edit2},
    {"measured-o2", "T", "oxygen share measured in the cylinder, %", &CorrectionTexts::Edit3},
    {"desired-o2", "T", "oxygen share wanted, %", &CorrectionTexts::Edit4},
    {"mode", "nitrox|trimix", "what the cylinder holds (default nitrox)", nullptr, nullptr, true},
    {"measured-he", "T",
     "helium share measured in the cylinder, % (default empty: not\n"
     "analysed, none in a nitrox), for the mix the correction leaves",
     &CorrectionTexts::HeGemessen_Edit},
};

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
        Helps(kOptions), 25};
    return command;
}

int RunCorrection(const std::vector<std::string>& args) {
    const ParsedArgs parsed(args, Specs(kOptions));
    const CommonOptions opts = parsed.Common();
    CorrectionTexts texts = CorrectionDefaults(opts.twin);
    Assign(parsed, kOptions, texts);
    const std::string mode = parsed.Text("mode", "nitrox");
    if (mode == "nitrox")
        texts.mode = GasCorrectionMode::ModeNitrox;
    else if (mode == "trimix")
        texts.mode = GasCorrectionMode::ModeTrimix;
    else
        throw UsageError("option '--mode' takes nitrox or trimix, not '" + mode + "'");

    const CorrectionWindowTexts& words = CorrectionWindowTextsOf(opts.twin);
    const auto calculated = CalculateCorrection(texts, opts.twin, opts.sep);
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
                       {std::string(words.Label7), Shown(o.shown, "Edit5"), "bar"},
                       {std::string(words.Label8), Shown(o.shown, "Edit6"), "bar"},
                       {std::string(words.Label9), Shown(o.shown, "Edit7"), ""},
                   });
        },
        [](const GasCorrectionResult& r) {
            return std::vector<JsonField>{ExtendedField("Reduction", r.Reduction),
                                          ExtendedField("ResultingPressure", r.ResultingPressure),
                                          TextField("ToppingGas", r.ToppingGas.str())};
        },
        CorrectionWarningText);
    p.extra = {{"shown", ShownJson(mixShown)}};
    if (out.failure)
        return Print(opts, p);
    const std::optional<ResultingMix> mix = CorrectionResultingMix(texts, opts.sep);
    p.extra.push_back({"ResultingO2", Share(mix, false)});
    p.extra.push_back({"ResultingHe", Share(mix, true)});
    p.plain += Shown(mixShown, kResultingMixLine) + "\n";
    return Print(opts, p);
}

} // namespace marivo::cli
