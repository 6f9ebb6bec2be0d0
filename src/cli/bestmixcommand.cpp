#include "commands.h"
#include "report.h"

#include "bestmix/bestmixcalc.h"
#include "bestmix/bestmixdensity.h"
#include "bestmix/bestmixtexts.h"
#include "bestmix/bestmixwarnings.h"

namespace marivo::cli {

namespace {

std::string TrimEnd(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

JsonField PassesField(const BestMixPasses& p) {
    return ObjectField("passes", {IntField("main", p.main), IntField("heliAir", p.heliAir)});
}

} // namespace

int RunBestMix(const std::vector<std::string>& args) {
    const ParsedArgs parsed(args, {{"max-depth", true},
                                   {"bottom-time", true},
                                   {"po2-max", true},
                                   {"max-n2-depth", true},
                                   {"max-cns", true},
                                   {"po2-min", true},
                                   {"min-depth", true},
                                   {"air-pressure", true},
                                   {"heliair", false},
                                   {"temperature", true}});
    const CommonOptions opts = parsed.Common();
    BestMixTexts texts = BestMixDefaults(opts.twin);
    texts.T_max_edit = parsed.Text("max-depth", texts.T_max_edit);
    texts.GZ_Edit = parsed.Text("bottom-time", texts.GZ_Edit);
    texts.pO2max_CB = parsed.Text("po2-max", texts.pO2max_CB);
    texts.maxN2Tiefe_CB = parsed.Text("max-n2-depth", texts.maxN2Tiefe_CB);
    texts.Cns_maxCB = parsed.Text("max-cns", texts.Cns_maxCB);
    texts.pO2min_CB = parsed.Text("po2-min", texts.pO2min_CB);
    texts.T_min_CB = parsed.Text("min-depth", texts.T_min_CB);
    texts.p_baro_CB = parsed.Text("air-pressure", texts.p_baro_CB);
    texts.HeliAIrChB = texts.HeliAIrChB || parsed.Flag("heliair");

    const BestMixWindowTexts& words = BestMixWindowTextsOf(opts.twin);
    const GasChoiceCalculation calc = CalculateGasChoice(
        texts, parsed.Text("temperature", kGasTemperatureDefault), opts.twin, opts.sep);
    // The result apart from the density line, which the printout adds after it.
    CalcOutcome<BestMixResult> out = calc.mix;
    out.shown.clear();
    std::vector<ControlWrite> densityShown;
    for (const ControlWrite& w : calc.mix.shown)
        (w.control == kDensityLine ? densityShown : out.shown).push_back(w);
    Printout p = Collect(
        out,
        [&](const CalcOutcome<BestMixResult>& o) {
            // The result area of the window; the labels' trailing blanks are dropped.
            std::string text = std::string(words.Label11) + "\n";
            text += Shown(o.shown, "endO2_Edit") + " " + std::string(words.Label12) + "   " +
                    Shown(o.shown, "endN2_Edit") + " " + std::string(words.Label13) + "   " +
                    Shown(o.shown, "endHe_Edit") + " " + std::string(words.Label14) + "\n";
            text += TrimEnd(Shown(o.shown, "Label16")) + "\n";
            const std::string heading = Shown(o.shown, "AenderL");
            if (!heading.empty())
                text += heading + "\n" + TrimEnd(Shown(o.shown, "Aendert1L")) + "\n";
            return text;
        },
        [](const BestMixResult& r) {
            return std::vector<JsonField>{
                ExtendedField("o2Percent", r.o2Percent),
                ExtendedField("n2Percent", r.n2Percent),
                ExtendedField("hePercent", r.hePercent),
                ExtendedField("pO2max", r.pO2max),
                BoolField("pO2maxChanged", r.pO2maxChanged),
                ExtendedField("maxN2Depth", r.maxN2Depth),
                BoolField("maxN2DepthChanged", r.maxN2DepthChanged),
                ExtendedField("maxCns", r.maxCns),
                BoolField("maxCnsChanged", r.maxCnsChanged),
                ExtendedField("minDepth", r.minDepth),
                BoolField("minDepthChanged", r.minDepthChanged),
                ExtendedField("pO2min", r.pO2min),
                BoolField("pO2minChanged", r.pO2minChanged),
                ExtendedField("n2o2Depth", r.n2o2Depth),
                PassesField(r.passes),
            };
        },
        BestMixWarningText);
    p.extra = {{"shown", ShownJson({})}};
    if (out.failure)
        return Print(opts, p);

    // The density line the window adds below the result, from the mix as shown.
    p.extra = {{"shown", ShownJson(densityShown)}};
    const DensityAtDepth& d = *calc.density;
    p.extra.push_back({"DensityAtMaxDepth", d.Computed ? JsonDouble(d.GramsPerLitre) : "null"});
    p.extra.push_back({"DensityTemperature", d.Gap == DensityGap::TemperatureNoNumber
                                                 ? "null"
                                                 : JsonDouble(d.Celsius)});
    p.plain += Shown(densityShown, kDensityLine) + "\n";
    return Print(opts, p);
}

} // namespace marivo::cli
