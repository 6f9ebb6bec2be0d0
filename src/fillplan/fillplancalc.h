#pragma once

#include "common/mixentries.h"
#include "common/numbers.h"
#include "common/outcome.h"
#include "fillplan.h"
#include "fillplantexts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marivo {

// The entries of a fill-plan window, as the user left them.
struct FillPlanTexts {
    std::string Edit1;                      // target % O2; empty counts as 0
    std::string Edit2;                      // target % N2; empty counts as 0
    std::string Edit3;                      // target % He; empty counts as 0
    std::string Edit10;                     // nitrox component % O2
    std::string Edit4;                      // residual % O2
    std::string Edit5;                      // residual % N2
    std::string Edit6;                      // residual % He
    std::string ComboBox1;                  // fill pressure, bar
    std::string ComboBox4;                  // residual pressure, bar
    std::string ComboBox3;                  // cylinder volume, litres
    FillMode mode = FillMode::NitroxTrimix; // RadioButton2 selected: Heliair
    bool CheckBox1 = false;                 // helium real-gas correction
};

// The texts a window of that twin starts with.
FillPlanTexts FillPlanDefaults(Twin twin);

// The target mix for the mix check: an empty share counts as 0, as Calculate reads it.
MixEntries TargetMixEntries(const FillPlanTexts& texts);

// The offered values of the three editable combo boxes.
struct FillPlanItems {
    std::vector<std::string> ComboBox1; // fill pressure
    std::vector<std::string> ComboBox3; // cylinder volume
    std::vector<std::string> ComboBox4; // residual pressure
};
FillPlanItems FillPlanComboItems(Twin twin);

// What one Calculate computed: the plan, the entries it was computed for, and in the Heliair
// mode the completed target that went into it (unrounded; the target fields get it with one
// decimal).
struct FillPlanCalculation {
    FillPlanResult Plan;
    FillPlanInput Input; // the completed target in the Heliair mode
    std::optional<HeliairCompletion> Heliair;
};

// The Calculate button: empties the message line and the hint, reads every entry, completes
// a Heliair target and writes it back, computes, and writes the schedule or the composition
// message. `shown` keeps what was written before a failure. A helium rise beyond the
// correction's model fails with OutsideModel, in the window's language, naming the largest rise
// and fill pressure that work and the fill pressure's field. A composition problem is no
// failure: `values` holds the plan with its flags, and Label33 the message. `warnings` are
// those of FillPlanWarnings for the plan computed (left out with Additions::Off); they write
// nothing.
CalcOutcome<FillPlanCalculation> CalculateFillPlan(const FillPlanTexts& texts, Twin twin,
                                                   DecimalSeparator sep,
                                                   Additions additions = Additions::On);

// The steps of Calculate that the GERG-2008 plan's Calculate (gergfillplan.h) shares.

// Reads every entry through the outcome in the order Calculate does, so that a NumberError
// names the first bad field; sets the mode. Writes nothing and leaves the helium correction
// off. A target field left empty is 0; it is not read as a number.
template <class Outcome>
FillPlanInput ReadFillPlanEntries(Outcome& o, const FillPlanTexts& texts, DecimalSeparator sep) {
    auto target = [&](const char* field, const std::string& text) {
        return text.empty() ? Real(0) : o.Read(field, text, sep);
    };
    FillPlanInput in;
    in.NitroxO2 = o.Read("Edit10", texts.Edit10, sep);
    in.TargetO2 = target("Edit1", texts.Edit1);
    in.TargetN2 = target("Edit2", texts.Edit2);
    in.TargetHe = target("Edit3", texts.Edit3);
    in.ResidualO2 = o.Read("Edit4", texts.Edit4, sep);
    in.ResidualN2 = o.Read("Edit5", texts.Edit5, sep);
    in.ResidualHe = o.Read("Edit6", texts.Edit6, sep);
    in.FillPressure = o.Read("ComboBox1", texts.ComboBox1, sep);
    in.ResidualPressure = o.Read("ComboBox4", texts.ComboBox4, sep);
    in.CylinderVolume = o.Read("ComboBox3", texts.ComboBox3, sep);
    in.Mode = texts.mode;
    return in;
}

// In the Heliair mode: completes the target of `in` (unrounded) and writes the two derived
// shares into their fields with one decimal. Nothing happens in the other mode.
std::optional<HeliairCompletion>
CompleteHeliairEntries(FillPlanInput& in, std::vector<ControlWrite>& shown, DecimalSeparator sep);

// The schedule of a plan whose compositions add up: the litres lines, Edit11, the rises and
// the fill-to readings, in the window's order and formats.
void WriteFillPlanSchedule(const FillSchedule& r, Twin twin, DecimalSeparator sep,
                           std::vector<ControlWrite>& shown);

// The texts of the three target fields once Calculate has run: in the Heliair mode the two
// derived shares as CompleteHeliairEntries writes them, the others as typed.
struct TargetFieldTexts {
    std::string Edit1;
    std::string Edit2;
    std::string Edit3;
};
TargetFieldTexts CompletedTargetTexts(const FillPlanTexts& texts,
                                      const std::optional<HeliairCompletion>& heliair,
                                      DecimalSeparator sep);

// What Label33 holds after a Calculate with these verdicts: empty where both mixes add up.
std::string_view CompositionMessage(bool targetOk, bool residualOk, Twin twin);

// Label33 for a target or residual that does not add up; the residual message wins.
void WriteCompositionMessage(bool targetOk, bool residualOk, Twin twin,
                             std::vector<ControlWrite>& shown);

// RadioButton2Click: the Heliair hint, then the target fields emptied.
std::vector<ControlWrite> HeliairSelectedWrites(Twin twin);

// RadioButton1Click: the hint emptied; the target fields keep their texts.
std::vector<ControlWrite> NitroxTrimixSelectedWrites();

} // namespace marivo
