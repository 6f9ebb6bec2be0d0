#include "fillplancalc.h"

#include "fillplantexts.h"
#include "fillplanwarnings.h"

namespace marivo {

namespace {

// A target field left empty is 0; it is not read as a number.
template <class Outcome>
Real ReadTarget(Outcome& o, const char* field, const std::string& text, DecimalSeparator sep) {
    return text.empty() ? Real(0) : o.Read(field, text, sep);
}

std::string LitresLine(const char* prefix, Real litres, const char* suffix, DecimalSeparator sep) {
    return prefix + FormatFixed(litres, 5, 0, sep) + suffix;
}

} // namespace

FillPlanTexts FillPlanDefaults(Twin) {
    FillPlanTexts t;
    t.Edit1 = "40";
    t.Edit2 = "60";
    t.Edit3 = "0";
    t.Edit10 = "20,8";
    t.Edit4 = "21";
    t.Edit5 = "79";
    t.Edit6 = "0";
    t.ComboBox1 = "200";
    t.ComboBox4 = "1";
    t.ComboBox3 = "10";
    return t;
}

FillPlanItems FillPlanComboItems(Twin) {
    return {{"150", "200", "230", "250", "300"},
            {"4", "6", "7", "8", "10", "12", "15", "20", "30"},
            {"1", "10", "20", "40", "60", "80", "100"}};
}

CalcOutcome<FillPlanCalculation> CalculateFillPlan(const FillPlanTexts& texts, Twin twin,
                                                   DecimalSeparator sep) {
    const FillPlanWindowTexts& words = FillPlanTextsOf(twin);
    CalcOutcome<FillPlanCalculation> out;
    out.Run([&](auto& o) {
        o.Write("Label33", "");
        o.Write("Label34", "");

        FillPlanInput in;
        in.NitroxO2 = o.Read("Edit10", texts.Edit10, sep);
        in.TargetO2 = ReadTarget(o, "Edit1", texts.Edit1, sep);
        in.TargetN2 = ReadTarget(o, "Edit2", texts.Edit2, sep);
        in.TargetHe = ReadTarget(o, "Edit3", texts.Edit3, sep);
        in.ResidualO2 = o.Read("Edit4", texts.Edit4, sep);
        in.ResidualN2 = o.Read("Edit5", texts.Edit5, sep);
        in.ResidualHe = o.Read("Edit6", texts.Edit6, sep);
        in.FillPressure = o.Read("ComboBox1", texts.ComboBox1, sep);
        in.ResidualPressure = o.Read("ComboBox4", texts.ComboBox4, sep);
        in.CylinderVolume = o.Read("ComboBox3", texts.ComboBox3, sep);
        in.Mode = texts.mode;

        FillPlanCalculation calc;
        if (in.Mode == FillMode::Heliair) {
            const HeliairCompletion c =
                CompleteHeliairTarget(in.TargetO2, in.TargetN2, in.TargetHe);
            switch (c.Source) {
            case HeliairSource::FromO2:
                o.Write("Edit2", FormatOneDecimal(c.TargetN2, sep));
                o.Write("Edit3", FormatOneDecimal(c.TargetHe, sep));
                break;
            case HeliairSource::FromN2:
                o.Write("Edit1", FormatOneDecimal(c.TargetO2, sep));
                o.Write("Edit3", FormatOneDecimal(c.TargetHe, sep));
                break;
            case HeliairSource::FromHe:
                o.Write("Edit2", FormatOneDecimal(c.TargetN2, sep));
                o.Write("Edit1", FormatOneDecimal(c.TargetO2, sep));
                break;
            case HeliairSource::None:
                break;
            }
            // The plan takes the unrounded shares, not the texts just written.
            in.TargetO2 = c.TargetO2;
            in.TargetN2 = c.TargetN2;
            in.TargetHe = c.TargetHe;
            calc.Heliair = c;
        }

        in.HeliumRealGas = texts.CheckBox1;
        const FillPlanResult r = ComputeFillPlan(in);

        if (r.TargetOk && r.ResidualOk) {
            o.Write("Label28",
                    LitresLine(words.O2LitresPrefix, r.O2Litres, words.LitresSuffix, sep));
            o.Write("Label29",
                    LitresLine(r.NitroxIsAir ? words.AirLitresPrefix : words.NitroxLitresPrefix,
                               r.NitroxLitres, words.LitresSuffix, sep));
            o.Write("Label30",
                    LitresLine(words.HeliumLitresPrefix, r.HeliumLitres, words.LitresSuffix, sep));
            o.Write("Edit11", FormatOneDecimal(r.NitroxO2, sep));
            o.Write("Edit12", FormatOneDecimal(r.O2Add, sep));
            o.Write("Edit13", FormatOneDecimal(r.NitroxAdd, sep));
            o.Write("Edit14", FormatOneDecimal(r.HeliumAdd, sep));
            o.Write("Edit7", FormatOneDecimal(r.O2FillTo, sep));
            o.Write("Edit9", FormatOneDecimal(r.HeliumFillTo, sep));
            o.Write("Edit8", FormatOneDecimal(r.NitroxFillTo, sep));
        }
        // Both wrong: the residual message replaces the target message.
        if (!r.TargetOk)
            o.Write("Label33", words.TargetMessage);
        if (!r.ResidualOk)
            o.Write("Label33", words.ResidualMessage);

        calc.Plan = r;
        o.values = calc;
        o.warnings = FillPlanWarnings(in, r);
    });
    return out;
}

std::vector<ControlWrite> HeliairSelectedWrites(Twin twin) {
    return {{"Label34", FillPlanTextsOf(twin).HeliairHint},
            {"Edit1", ""},
            {"Edit2", ""},
            {"Edit3", ""}};
}

std::vector<ControlWrite> NitroxTrimixSelectedWrites() {
    return {{"Label34", ""}};
}

} // namespace marivo
