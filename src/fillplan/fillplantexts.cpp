#include "fillplantexts.h"

#include <string>

namespace marivo {

std::vector<ControlWrite> FillPlanActivationWrites(Twin twin) {
    const FillPlanWindowTexts& t = FillPlanWindowTextsOf(twin);
    return {
        {"label1", std::string(t.label1)},
        {"Label2", std::string(t.Label2)},
        {"Label3", std::string(t.Label3)},
        {"Label4", "%O2"},
        {"Label13", "%O2"},
        {"Label5", "%N2"},
        {"Label14", "%N2"},
        {"Label6", "%He"},
        {"Label15", "%He"},
        {"Label7", std::string(t.Label7)},
        {"Label8", std::string(kFillPlanBar)},
        {"Label23", std::string(kFillPlanBar)},
        {"Label17", std::string(kFillPlanBar)},
        {"Label18", std::string(kFillPlanBar)},
        {"Label19", std::string(kFillPlanBar)},
        {"Label25", std::string(kFillPlanBar)},
        {"Label26", std::string(kFillPlanBar)},
        {"Label27", std::string(kFillPlanBar)},
        {"Label9", std::string(t.Label9)},
        {"Label10", std::string(t.Label10)},
        {"Label11", std::string(t.Label11)},
        {"Label12", std::string(t.Label12)},
        {"Label16", std::string(t.Label16)},
        {"Label20", std::string(t.Label20)},
        {"Label22", std::string(t.Label22)},
        {"Label21", std::string(t.Label21)},
        {"Label24", std::string(t.Label24)},
        {"Label31", std::string(t.Label31)},
        {"Label32", std::string(t.Label32)},
        {"Button1", std::string(t.Button1)},
        {"Button2", std::string(t.Button2)},
        {"RadioButton1", std::string(t.RadioButton1)},
        {"RadioButton2", std::string(t.RadioButton2)},
        {"CheckBox1", std::string(t.CheckBox1)},
    };
}

} // namespace marivo
