/*
 * Computes a mix correction from the typed texts and words the results for the window. Step does
 * the core work; CalculateCorrection adds the warnings and the resulting-mix line, and
 * CorrectionResultingMix runs the same Step for the mix alone, so both start from the same
 * figures. CorrectionMixEntries prepares the measured or desired mix for the mix check. The
 * optional `read` tells how far Step came: empty when an entry could not be read, set without
 * values when a later step failed.
 */
#include "correctioncalc.h"

#include "correctionfields.h"
#include "correctiontexts.h"
#include "correctionwarnings.h"

#include <array>
#include <cstddef>

namespace marivo {

namespace {

// The design's four entries, which the window's own step reads; the helium follows them.
constexpr std::size_t kStepEntries = 4;

// The window's own step: reads the four texts, computes and writes the three results.
CalcOutcome<GasCorrectionResult> Step(const CorrectionTexts& texts, DecimalSeparator sep,
                                      UnitSystem units, std::optional<GasCorrectionInput>& read) {
    CalcOutcome<GasCorrectionResult> out;
    out.Run([&](auto& o) {
        std::array<Real, kStepEntries> entries;
        for (std::size_t i = 0; i < kStepEntries; ++i)
            entries[i] = ReadField(o, kCorrectionFields[i], texts, units, sep);
        // The indices rely on the order of kCorrectionFields: nitrox O2, fill pressure, measured
        // O2, desired O2. Reordering the table would put a share where the pressure belongs.
        GasCorrectionInput in;
        in.NitroxO2 = entries[0];
        in.FillPressure = StoreDouble(entries[1]);
        in.MeasuredO2 = entries[2];
        in.DesiredO2 = entries[3];
        in.Mode = texts.mode;
        // Handed out before the computation, so that a failure there still leaves the caller the
        // input to explain it with.
        read = in;
        const GasCorrectionResult r = ComputeGasCorrection(in);
        o.Write("Edit5", CorrectionPressureText(r.Reduction, true, units, sep));
        o.Write("Edit6", CorrectionPressureText(r.ResultingPressure, false, units, sep));
        o.Write("Edit7", r.ToppingGas.str());
        // Set last: where values are present, the computation and the three writes went through.
        o.values = r;
    });
    return out;
}

// The helium handed on as the blender entered it.
std::string MeasuredHeliumText(const CorrectionTexts& texts) {
    // A typed text is passed on even if it is no number. Only an empty one depends on the mode:
    // "0" for nitrox, still empty for trimix.
    if (!texts.HeGemessen_Edit.empty())
        return texts.HeGemessen_Edit;
    return texts.mode == GasCorrectionMode::ModeNitrox ? "0" : "";
}

} // namespace

MixEntries CorrectionMixEntries(const CorrectionTexts& texts, bool desired, DecimalSeparator sep,
                                UnitSystem units) {
    // Both mixes start with the measured helium; the desired one keeps it unless the correction
    // yields a mix with a helium share.
    MixEntries mix{desired ? texts.Edit4 : texts.Edit3, MeasuredHeliumText(texts), texts.Edit2};
    if (desired) {
        const std::optional<ResultingMix> after = CorrectionResultingMix(texts, sep, units);
        if (after && after->kind == ResultingMix::Kind::Mix && after->he)
            mix.he = FormatOneDecimal(after->heShown, sep);
    }
    return mix;
}

CorrectionTexts CorrectionDefaults(Twin twin, UnitSystem units, DecimalSeparator sep) {
    // The table has no entry for the mode, which keeps the struct's ModeNitrox.
    CorrectionTexts texts;
    SetDefaults(kCorrectionFields, twin, units, sep, texts);
    return texts;
}

std::string CorrectionPressureText(Real bar, bool bleedOff, UnitSystem units,
                                   DecimalSeparator sep) {
    if (units == UnitSystem::Metric)
        return FormatOneDecimal(bar, sep);
    // 10 bar are about 145.04 psi: shown as 146 to bleed off, but as 145 where it is the pressure
    // left.
    const Real psi = PsiFromBar(bar);
    return FormatFixed(bleedOff ? WholeUp(psi) : WholeDown(psi), 18, 0, sep);
}

std::optional<ResultingMix> CorrectionResultingMix(const CorrectionTexts& texts,
                                                   DecimalSeparator sep, UnitSystem units) {
    std::optional<GasCorrectionInput> read;
    const auto out = Step(texts, sep, units, read);
    // Step sets `read` before the values, so with values present both can be dereferenced.
    if (!out.values)
        return std::nullopt;
    return ComputeResultingMix(*read, *out.values, ReadMeasuredHelium(texts.HeGemessen_Edit, sep));
}

std::string ResultingMixText(const ResultingMix& mix, Twin twin, DecimalSeparator sep) {
    const CorrectionWindowTexts& t = CorrectionWindowTextsOf(twin);
    switch (mix.kind) {
    case ResultingMix::Kind::NotCarriedOut:
        return std::string(t.noMix);
    case ResultingMix::Kind::NotComputable:
        return std::string(t.mixNotComputable);
    case ResultingMix::Kind::Mix:
        break;
    }
    const std::string o2 = FormatOneDecimal(mix.o2, sep);
    if (mix.he)
        return FillIn(t.mixLine, {{"o2", o2}, {"he", FormatOneDecimal(mix.heShown, sep)}});
    // The reason is filled in first, then goes into the line as a value. FillIn does not scan
    // values, so a typed "{o2}" is shown as typed.
    const std::string reason = mix.helium.state == MeasuredHelium::State::NotAnalysed
                                   ? std::string(t.heliumNotAnalysed)
                               : mix.helium.state == MeasuredHelium::State::NoNumber
                                   ? FillIn(t.heliumNoNumber, {{"text", mix.helium.text}})
                                   : std::string(t.heliumNotComputable);
    return FillIn(t.mixLineWithoutHelium, {{"o2", o2}, {"reason", reason}});
}

CalcOutcome<GasCorrectionResult> CalculateCorrection(const CorrectionTexts& texts, Twin twin,
                                                     DecimalSeparator sep, Additions additions,
                                                     UnitSystem units) {
    std::optional<GasCorrectionInput> read;
    CalcOutcome<GasCorrectionResult> out = Step(texts, sep, units, read);
    // Without `read` there are no numbers to warn about, and the outcome goes back as Step left
    // it.
    if (additions == Additions::Off || !read)
        return out;
    // Read after the four entries and only here: whatever it holds, the step stands as it is.
    const MeasuredHelium helium = ReadMeasuredHelium(texts.HeGemessen_Edit, sep);
    out.Add("warnings", [&](auto& a) {
        if (!a.values) {
            // Beside a failure, the line says why the division by zero comes.
            a.warnings = GasCorrectionFailureWarnings(*read);
            return;
        }
        std::vector<Warning> warnings = GasCorrectionWarnings(*read, *a.values);
        // The helium's range beside the other entries', before what follows from them.
        auto after = warnings.begin();
        // With two range warnings ahead of a ToppingGasWrongSide, the helium's go in at index 2;
        // with none ahead, at the front.
        while (after != warnings.end() && after->kind == WarningKind::InputOutOfRange)
            ++after;
        const std::vector<Warning> own = MeasuredHeliumWarnings(*read, helium);
        warnings.insert(after, own.begin(), own.end());
        a.warnings = std::move(warnings);
    });
    // Added only after a result, because *a.values is dereferenced here without a check.
    if (out.values)
        out.Add("resulting mix", [&](auto& a) {
            a.Write(kResultingMixLine,
                    ResultingMixText(ComputeResultingMix(*read, *a.values, helium), twin, sep));
        });
    return out;
}

} // namespace marivo
