#include "correctioncalc.h"

#include "correctionwarnings.h"

namespace marivo {

MixEntries CorrectionMixEntries(const CorrectionTexts& texts, bool desired) {
    return {desired ? texts.Edit4 : texts.Edit3,
            texts.mode == GasCorrectionMode::ModeNitrox ? "0" : "", texts.Edit2};
}

CorrectionTexts CorrectionDefaults(Twin twin) {
    return {twin == Twin::German ? "21" : "20,8", "200", "32", "30", GasCorrectionMode::ModeNitrox};
}

CalcOutcome<GasCorrectionResult> CalculateCorrection(const CorrectionTexts& texts, Twin,
                                                     DecimalSeparator sep, Additions additions) {
    CalcOutcome<GasCorrectionResult> out;
    std::optional<GasCorrectionInput> read;
    out.Run([&](auto& o) {
        GasCorrectionInput in;
        in.NitroxO2 = o.Read("Edit1", texts.Edit1, sep);
        in.FillPressure = StoreDouble(o.Read("Edit2", texts.Edit2, sep));
        in.MeasuredO2 = o.Read("Edit3", texts.Edit3, sep);
        in.DesiredO2 = o.Read("Edit4", texts.Edit4, sep);
        in.Mode = texts.mode;
        read = in;
        const GasCorrectionResult r = ComputeGasCorrection(in);
        o.Write("Edit5", FormatOneDecimal(r.Reduction, sep));
        o.Write("Edit6", FormatOneDecimal(r.ResultingPressure, sep));
        o.Write("Edit7", r.ToppingGas.str());
        o.values = r;
    });
    if (additions == Additions::On && read)
        out.Add("warnings", [&](auto& a) {
            // Beside a failure, the line says why the division by zero comes.
            a.warnings = a.values ? GasCorrectionWarnings(*read, *a.values)
                                  : GasCorrectionFailureWarnings(*read);
        });
    return out;
}

} // namespace marivo
