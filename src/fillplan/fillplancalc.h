#pragma once

#include "common/numbers.h"
#include "common/outcome.h"
#include "fillplan.h"

#include <optional>
#include <string>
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

// The offered values of the three editable combo boxes.
struct FillPlanItems {
    std::vector<std::string> ComboBox1; // fill pressure
    std::vector<std::string> ComboBox3; // cylinder volume
    std::vector<std::string> ComboBox4; // residual pressure
};
FillPlanItems FillPlanComboItems(Twin twin);

// What one Calculate computed: the plan, and in the Heliair mode the completed target that
// went into it (unrounded; the target fields get it with one decimal).
struct FillPlanCalculation {
    FillPlanResult Plan;
    std::optional<HeliairCompletion> Heliair;
};

// The Calculate button: empties the message line and the hint, reads every entry, completes
// a Heliair target and writes it back, computes, and writes the schedule or the composition
// message. `shown` keeps what was written before a failure. A composition problem is no
// failure: `values` holds the plan with its flags, and Label33 the message. `warnings` are
// those of FillPlanWarnings for the plan computed; they write nothing.
CalcOutcome<FillPlanCalculation> CalculateFillPlan(const FillPlanTexts& texts, Twin twin,
                                                   DecimalSeparator sep);

// RadioButton2Click: the Heliair hint, then the target fields emptied.
std::vector<ControlWrite> HeliairSelectedWrites(Twin twin);

// RadioButton1Click: the hint emptied; the target fields keep their texts.
std::vector<ControlWrite> NitroxTrimixSelectedWrites();

} // namespace marivo
