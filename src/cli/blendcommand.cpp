#include "commands.h"
#include "report.h"

#include "blend/blendcalc.h"
#include "blend/blendfields.h"
#include "common/utf8.h"

#if MARIVO_CLI_WITH_QT
#include "pdfoutput.h"
#include "print/printout.h"

#include <QLocale>
#endif

#include <algorithm>
#include <utility>

namespace marivo::cli {

namespace {

// The usage of --source, from the row's field table.
std::string SourceHelp() {
    std::string help = "a source, up to six, each its own --source:";
    for (const EntryField<BlendSourceTexts>& f : kBlendSourceFields)
        help += std::string("\n  ") + f.option + "=  " + UsageOf(f);
    help += "\n  boost  a booster draws the bank down to its minimum";
    help += "\n(imperial units: a bank's volume is its water\ncapacity in cu ft)";
    return help;
}

const std::vector<Option<BlendTexts>>& Options() {
    static const std::vector<Option<BlendTexts>> options = [] {
        std::vector<Option<BlendTexts>> o = FieldOptions(
            kBlendFields, {"start-pressure", "target-o2", "fill-temperature", "tolerance-o2"});
        o.push_back({"order", "auto|listed",
                     "the cheapest order that reaches the target\n(default), or the sources as "
                     "listed",
                     nullptr, nullptr, true});
        o.push_back({"source",
                     "'o2=S;he=S[;pressure=P][;volume=L][;minimum=P][;maximum=P]"
                     "[;boost][;price=X]'",
                     SourceHelp(), nullptr, nullptr, true});
        o.push_back({"sheet", "FILE.pdf", "also write the fill sheet to print (no display needed)",
                     nullptr, nullptr, true});
        o.push_back({"paper", "a4|letter",
                     "its paper (default: Letter where the locale uses it, else A4)"});
        return o;
    }();
    return options;
}

} // namespace

BlendSourceTexts BlendSourceOption(const std::string& text) {
    BlendSourceTexts row;
    std::vector<std::string> seen;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string item = text.substr(start, end - start);
        start = end + 1;
        if (item.empty())
            continue;
        const std::size_t eq = item.find('=');
        const std::string key = item.substr(0, eq);
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            throw UsageError("option '--source' names '" + key + "' twice in '" + text + "'");
        seen.push_back(key);
        if (key == "boost" && eq == std::string::npos) {
            row.Boost = true;
            continue;
        }
        const auto field =
            std::find_if(kBlendSourceFields.begin(), kBlendSourceFields.end(),
                         [&](const EntryField<BlendSourceTexts>& f) { return key == f.option; });
        if (field == kBlendSourceFields.end() || eq == std::string::npos)
            throw UsageError("option '--source' has no item '" + item +
                             "' (o2=, he=, pressure=, volume=, minimum=, maximum=, price=, "
                             "boost)");
        row.*field->text = item.substr(eq + 1);
    }
    if (std::find(seen.begin(), seen.end(), "o2") == seen.end())
        throw UsageError("option '--source' needs o2= in '" + text + "'");
    return row;
}

namespace {

// Captions padded to one width, the texts after them.
std::string CaptionedLines(const std::vector<std::pair<std::string, std::string>>& lines) {
    std::size_t width = 0;
    for (const auto& [caption, text] : lines)
        width = std::max(width, utf8::Length(caption));
    std::string out;
    for (const auto& [caption, text] : lines)
        out += caption + std::string(width - utf8::Length(caption) + 2, ' ') + text + "\n";
    return out;
}

// A number of the plan (double) as a JSON number in the command line's units: exact in metric.
JsonField NumberIn(const char* name, Quantity q, UnitSystem units, double metric) {
    if (units == UnitSystem::Metric)
        return DoubleNumberField(name, metric);
    return DoubleNumberField(name, StoreDouble(FromMetric(q, units, Real(metric))));
}

const char* ShortfallName(blend::Shortfall s) {
    switch (s) {
    case blend::Shortfall::Bleed:
        return "Bleed";
    case blend::Shortfall::SourceShort:
        return "SourceShort";
    case blend::Shortfall::NearestMix:
        return "NearestMix";
    case blend::Shortfall::OxygenBoost:
        return "OxygenBoost";
    case blend::Shortfall::None:
        break;
    }
    return "None";
}

} // namespace

const Command& BlendCommand() {
    static const Command command{
        "blend", RunBlend,
        "The blending station: a fill planned from the banks a shop has (oxygen banks, helium\n"
        "quads, a compressor, leftover trimix, a booster), in real gas after GERG-2008: each\n"
        "step's source, the reading to fill to (warm), the free gas, the bank after and the\n"
        "analyser's reading; the cost, the banks afterwards and the final mix. Prices are per\n"
        "1000 l of free gas (imperial units: per 100 cu ft); costs have two decimals and no\n"
        "currency. Bleed-down pressures and the MOD are rounded down, END and density up.",
        Helps(Options()), 19};
    return command;
}

int RunBlend(const std::vector<std::string>& args) {
    const ParsedArgs parsed(args, Specs(Options()));
    const CommonOptions opts = parsed.Common();
    BlendTexts texts = BlendDefaults(opts.twin, opts.sep, opts.units);
    Assign(parsed, Options(), texts);
    const std::string order = parsed.Text("order", "auto");
    if (order == "auto")
        texts.order = blend::Order::Automatic;
    else if (order == "listed")
        texts.order = blend::Order::Listed;
    else
        throw UsageError("option '--order' takes auto or listed, not '" + order + "'");
    const std::vector<std::string> sources = parsed.All("source");
    if (sources.size() > kBlendSourceRows)
        throw UsageError("option '--source' is given " + std::to_string(sources.size()) +
                         " times: six sources at most");
    if (!sources.empty()) {
        texts.sources = {};
        for (std::size_t i = 0; i < sources.size(); ++i)
            texts.sources[i] = BlendSourceOption(sources[i]);
    }
    const std::string paper = parsed.Text("paper", "");
    if (paper != "" && paper != "a4" && paper != "letter")
        throw UsageError("option '--paper' takes a4 or letter, not '" + paper + "'");
    if (!paper.empty() && !parsed.Has("sheet"))
        throw UsageError("option '--paper' needs '--sheet FILE'");
#if !MARIVO_CLI_WITH_QT
    if (parsed.Has("sheet"))
        throw UsageError("this marivo-calc writes no PDF: use the desktop build for '--sheet'");
#endif

    const UnitSystem units = opts.units;
    const auto out = CalculateBlend(texts, opts.twin, opts.sep, units);
    const std::vector<std::string> captions = BlendResultCaptions(opts.twin, opts.sep);
    const std::vector<std::string> controls = BlendResultControls();
    const auto warningText = [&](const Warning& w) {
        return BlendWarningText(w, opts.twin, opts.sep, units);
    };
    Printout printout = Collect(
        out,
        [&](const CalcOutcome<BlendValues>& o) {
            // A step a line, its columns as the window's row; then the totals.
            std::string text;
            const std::string step = opts.twin == Twin::German ? "Schritt {n}" : "step {n}";
            std::vector<std::pair<std::string, std::string>> lines;
            for (std::size_t i = 0; i < blend::kMaxSources; ++i) {
                std::string row;
                for (std::size_t c = 0; c < 7; ++c) {
                    const std::string cell = Shown(o.shown, controls[i * 7 + c]);
                    if (!cell.empty())
                        row += (row.empty() ? "" : "  |  ") + cell;
                }
                if (!row.empty())
                    lines.emplace_back(FillIn(step, {{"n", std::to_string(i + 1)}}), row);
            }
            for (std::size_t i = 0; i < captions.size(); ++i) {
                const std::string cell = Shown(o.shown, controls[blend::kMaxSources * 7 + i]);
                if (!cell.empty())
                    lines.emplace_back(captions[i], cell);
            }
            return CaptionedLines(lines);
        },
        [&](const BlendValues& v) {
            const blend::Plan& p = v.plan;
            const auto pressure = [&](const char* name, double bar) {
                return NumberIn(name, Quantity::CylinderPressure, units, bar);
            };
            const auto gas = [&](const char* name, double litres) {
                return NumberIn(name, Quantity::FreeGas, units, litres);
            };
            const auto bank = [&](const char* name, const std::optional<double>& bar) {
                return bar ? pressure(name, *bar) : JsonField{name, "null"};
            };
            std::vector<std::string> steps, ideal, costs, banks;
            for (const blend::Step& s : p.steps)
                steps.push_back(JsonObject(
                    {IntField("source", static_cast<long long>(s.source)),
                     pressure("fill_to", s.fillTo), gas("free_gas", s.freeGas),
                     bank("bank_after", s.bankAfter), DoubleNumberField("o2_after", s.o2After),
                     DoubleNumberField("he_after", s.heAfter), DoubleNumberField("cost", s.cost)}));
            for (const blend::IdealStep& s : p.ideal)
                ideal.push_back(
                    JsonObject({IntField("source", static_cast<long long>(s.source)),
                                pressure("fill_to", s.fillTo), gas("free_gas", s.freeGas)}));
            for (double c : p.costPerSource)
                costs.push_back(JsonDouble(c));
            for (const auto& b : p.banksAfter)
                banks.push_back(bank("", b).json);
            return std::vector<JsonField>{
                {"steps", JsonArray(steps)},
                DoubleNumberField("total_cost", p.totalCost),
                pressure("settled_pressure", p.settledPressure),
                DoubleNumberField("o2", p.o2),
                DoubleNumberField("he", p.he),
                TextField("shortfall", ShortfallName(p.shortfall)),
                TextField("answer", Shown(out.shown, "Antwort_L")),
                pressure("bleed_to", p.bleedTo),
                IntField("short_source", static_cast<long long>(p.shortSource)),
                gas("short_by", p.shortBy),
                DoubleNumberField("nearest_o2", p.nearestO2),
                DoubleNumberField("nearest_he", p.nearestHe),
                {"cost_per_source", JsonArray(costs)},
                {"banks_after", JsonArray(banks)},
                {"ideal", JsonArray(ideal)},
                DoubleNumberField("compressibility", p.compressibility),
            };
        },
        warningText);
    // The plan's members stand at the top of the JSON object, as the blend command publishes
    // them.
    printout.valuesAtTop = true;
    const int status = Print(opts, printout);
#if MARIVO_CLI_WITH_QT
    return WritePdfAfter(
        status, parsed.Text("sheet", ""), [&](const QString& path, QString* error) {
            std::vector<std::string> lines;
            for (const Warning& w : out.warnings)
                lines.push_back(warningText(w));
            const print::Paper size = paper == "a4"       ? print::Paper::A4
                                      : paper == "letter" ? print::Paper::Letter
                                                          : print::PaperOf(QLocale::system());
            return print::WriteSheetPdf(path, size,
                                        BlendFillSheet(*out.values, lines, opts.twin, opts.sep,
                                                       units, DateText(Today(), opts.twin)),
                                        error);
        });
#else
    return status;
#endif
}

} // namespace marivo::cli
