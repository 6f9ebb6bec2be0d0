#pragma once

#include "common/fields.h"
#include "correctioncalc.h"

namespace marivo {

// The entries of a mix-correction window, in the order Calculate reads them. The design's four
// come first, with their defaults as the windows open with them ("21" in the German twin, "20,8"
// in the English one); the analysed helium of Marivo's own is read after them and opens empty:
// an analysis is typed in, never assumed.
inline constexpr FieldTable<CorrectionTexts, 5> kCorrectionFields = {{
    {"Edit1",
     &CorrectionTexts::Edit1,
     Quantity::Share,
     "nitrox-o2",
     "oxygen share of the nitrox to top up with",
     {"O2 der Nitrox-Mischkomponente", "nitrox component's O2"},
     {EntryValue::Text("21"), EntryValue::Text("20,8")},
     {EntryValue::Number(21), EntryValue::Number(20.8_x, 1)}},
    {"Edit2",
     &CorrectionTexts::Edit2,
     Quantity::CylinderPressure,
     "fill-pressure",
     "pressure of the filled cylinder",
     {"Fülldruck", "tank pressure"},
     {EntryValue::Text("200"), EntryValue::Text("200")},
     {EntryValue::Number(3000), EntryValue::Number(3000)},
     {},
     {},
     false,
     true},
    {"Edit3",
     &CorrectionTexts::Edit3,
     Quantity::Share,
     "measured-o2",
     "oxygen share measured in the cylinder",
     {"gemessener O2-Anteil", "measured O2"},
     {EntryValue::Text("32"), EntryValue::Text("32")},
     {EntryValue::Number(32), EntryValue::Number(32)}},
    {"Edit4",
     &CorrectionTexts::Edit4,
     Quantity::Share,
     "desired-o2",
     "oxygen share wanted",
     {"gewünschter O2-Anteil", "desired O2"},
     {EntryValue::Text("30"), EntryValue::Text("30")},
     {EntryValue::Number(30), EntryValue::Number(30)}},
    {kMeasuredHeliumField,
     &CorrectionTexts::HeGemessen_Edit,
     Quantity::Share,
     "measured-he",
     "helium share measured in the cylinder (default empty: not analysed,\n"
     "none in a nitrox), for the mix the correction leaves",
     {"gemessener He-Anteil", "measured He"},
     {EntryValue::Text(""), EntryValue::Text("")},
     {EntryValue::Text(""), EntryValue::Text("")}},
}};

} // namespace marivo
