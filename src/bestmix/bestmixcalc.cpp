#include "bestmixcalc.h"

#include "bestmixtexts.h"
#include "bestmixwarnings.h"
#include "common/fixedstring.h"

namespace marivo {

BestMixTexts BestMixDefaults(Twin) {
    return {"50", "30", "1,6", "40", "50", "0,16", "0", "1,000"};
}

BestMixComboItems BestMixItems(Twin) {
    return {
        {"1,6", "1,5", "1,4", "1,3", "1,3", "1,2", "1,1", "1,0"},
        {"30", "35", "40", "45", "50", "55", "60"},
        {"100", "90", "80", "75", "60", "50", "40", "30", "25"},
        {"0,21", "0,16", "0,14"},
        {"0", "5", "10"},
        {"1,000", "1,013", "0,975"},
    };
}

namespace {

using Piece = FixedString<20>;

struct PieceFormat {
    int precision;
    int decimals;
    const char* suffix; // its three blanks part the pieces
};

constexpr PieceFormat kPieceFormats[5] = {
    {3, 2, "bar;   "}, {4, 1, "m;   "}, {3, 0, "%;   "}, {4, 1, "m;   "}, {3, 2, "bar;   "},
};

Piece MakePiece(bool changed, std::string_view prefix, Real value, const PieceFormat& f,
                DecimalSeparator sep) {
    Piece piece;
    if (changed) {
        piece += prefix;
        piece += FormatFixed(value, f.precision, f.decimals, sep);
        piece += f.suffix;
    }
    return piece;
}

} // namespace

CalcOutcome<BestMixResult> CalculateBestMix(const BestMixTexts& texts, Twin twin,
                                            DecimalSeparator sep, Additions additions) {
    const BestMixWindowTexts& words = BestMixWindowTextsOf(twin);
    CalcOutcome<BestMixResult> out;
    std::optional<BestMixInput> read;
    out.Run([&](auto& o) {
        BestMixInput in;
        in.maxDepth = o.Read("T_max_edit", texts.T_max_edit, sep);
        in.bottomTime = o.Read("GZ_Edit", texts.GZ_Edit, sep);
        in.pO2max = o.Read("pO2max_CB", texts.pO2max_CB, sep);
        in.maxN2Depth = o.Read("maxN2Tiefe_CB", texts.maxN2Tiefe_CB, sep);
        in.maxCns = o.Read("Cns_maxCB", texts.Cns_maxCB, sep);
        in.pO2min = o.Read("pO2min_CB", texts.pO2min_CB, sep);
        in.minDepth = o.Read("T_min_CB", texts.T_min_CB, sep);
        in.airPressure = o.Read("p_baro_CB", texts.p_baro_CB, sep);
        o.Clear("AenderL");
        o.Clear("Aendert1L");
        in.heliAirOnly = texts.HeliAIrChB;
        read = in;
        const BestMixResult r = ComputeBestMix(in);
        o.Clear("endO2_Edit");
        o.Clear("endN2_Edit");
        o.Clear("endHe_Edit");

        const bool changed[5] = {r.pO2maxChanged, r.maxN2DepthChanged, r.maxCnsChanged,
                                 r.minDepthChanged, r.pO2minChanged};
        const Real values[5] = {r.pO2max, r.maxN2Depth, r.maxCns, r.minDepth, r.pO2min};
        Piece pieces[5];
        for (int i = 0; i < 5; ++i)
            pieces[i] =
                MakePiece(changed[i], words.piecePrefixes[i], values[i], kPieceFormats[i], sep);

        o.Write("Label16",
                std::string(words.depthLine) + FormatFixed(r.n2o2Depth, 3, 0, sep) + "m;   ");

        bool anyChanged = false;
        for (const Piece& p : pieces)
            anyChanged = anyChanged || !p.empty();
        if (anyChanged) {
            o.Write("AenderL", std::string(words.reportHeading));
            FixedString<40> upTo2 = pieces[0];
            upTo2 += pieces[1];
            FixedString<60> upTo3 = upTo2;
            upTo3 += pieces[2];
            FixedString<80> upTo4 = upTo3;
            upTo4 += pieces[3];
            FixedString<100> all = upTo4;
            all += pieces[4];
            o.Write("Aendert1L", all.str());
        }

        o.Write("endO2_Edit", FormatOneDecimal(r.o2Percent, sep));
        o.Write("endN2_Edit", FormatOneDecimal(r.n2Percent, sep));
        o.Write("endHe_Edit", FormatOneDecimal(r.hePercent, sep));
        o.values = r;
    });
    // The entries' warnings also stand beside a failure they may explain (an air pressure of
    // -5 bar divides by zero).
    if (additions == Additions::On && read)
        out.Add("warnings", [&](auto& a) {
            a.warnings = BestMixEntryWarnings(*read);
            if (a.values) {
                const std::vector<Warning> mix = BestMixWarnings(*read, *a.values);
                a.warnings.insert(a.warnings.end(), mix.begin(), mix.end());
            }
        });
    return out;
}

} // namespace marivo
