#include "commands.h"
#include "report.h"

#include "correction/correctioncalc.h"
#include "correction/correctionwarnings.h"

namespace marivo::cli {

int RunCorrection(const std::vector<std::string>& args) {
    const ParsedArgs parsed(args, {{"nitrox-o2", true},
                                   {"fill-pressure", true},
                                   {"measured-o2", true},
                                   {"desired-o2", true},
                                   {"mode", true}});
    const CommonOptions opts = parsed.Common();
    CorrectionTexts texts = CorrectionDefaults(opts.twin);
    texts.Edit1 = parsed.Text("nitrox-o2", texts.Edit1);
    texts.Edit2 = parsed.Text("fill-pressure", texts.Edit2);
    texts.Edit3 = parsed.Text("measured-o2", texts.Edit3);
    texts.Edit4 = parsed.Text("desired-o2", texts.Edit4);
    const std::string mode = parsed.Text("mode", "nitrox");
    if (mode == "nitrox")
        texts.mode = GasCorrectionMode::ModeNitrox;
    else if (mode == "trimix")
        texts.mode = GasCorrectionMode::ModeTrimix;
    else
        throw UsageError("option '--mode' takes nitrox or trimix, not '" + mode + "'");

    const bool de = opts.twin == Twin::German;
    const auto out = CalculateCorrection(texts, opts.twin, opts.sep);
    return Report(
        opts, out,
        [&](const CalcOutcome<GasCorrectionResult>& o) {
            return std::string(de ? "Ergebnis:\n" : "Result:\n") +
                   AlignedLines({
                       {de ? "Druck reduzieren um" : "reduce pressure", Shown(o.shown, "Edit5"),
                        "bar"},
                       {de ? "ergibt Flaschendruck von" : "resulting tank pressure",
                        Shown(o.shown, "Edit6"), "bar"},
                       {de ? "Auffüllgas" : "topping gas", Shown(o.shown, "Edit7"), ""},
                   });
        },
        [](const GasCorrectionResult& r) {
            return std::vector<JsonField>{ExtendedField("Reduction", r.Reduction),
                                          ExtendedField("ResultingPressure", r.ResultingPressure),
                                          TextField("ToppingGas", r.ToppingGas.str())};
        },
        CorrectionWarningText);
}

} // namespace marivo::cli
