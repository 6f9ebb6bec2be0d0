#pragma once

#include "blendcalc.h"
#include "common/mixentries.h"

#include <string>
#include <string_view>

// The blending station window's own texts, its captions in the user's units, the entries
// converted when the user switches units, and the final mix handed to the mix check. Shared by
// the window and the web page, so that neither writes or converts a number itself.
namespace marivo {

struct BlendWindowTexts {
    std::string_view caption;
    std::string_view title;
    std::string_view cylinderHeading;
    std::string_view sourcesHeading;
    std::string_view resultsHeading;
    std::string_view totalsHeading;
    std::string_view order;
    std::string_view automatic;
    std::string_view asListed;
    std::string_view source; // a source row's label: "{n}"
    std::string_view calculateButton;
    std::string_view printButton;
    std::string_view pdfButton;
    std::string_view mixButton;
    std::string_view closeButton;
};

const BlendWindowTexts& BlendWindowTextsOf(Twin twin);

// The list items of Order_CB, in the order of blend::Order.
std::vector<std::string> BlendOrderItems(Twin twin);

// The captions that name a unit, written for `units`.
struct BlendCaptions {
    // The cylinder.
    std::string volume, workingPressure, testPressure, startPressure, startO2, startHe, targetO2,
        targetHe, targetPressure, fillTemperature, settledTemperature, toleranceO2, toleranceHe;
    // The source grid's column heads.
    std::string o2, he, pressure, maximum, sourceVolume, boost, minimum, price;
    // The step grid's column heads.
    std::string stepSource, fillTo, freeGas, bankAfter, readings, cost, ideal;
};

BlendCaptions BlendCaptionsOf(Twin twin, UnitSystem units);

// The entries as typed in `from`, written in `to`: every number converted to the unit's display
// precision (a price to the cent), any other text kept. The cylinder's rating in imperial units
// goes with its working pressure (3000 psi where none was entered).
BlendTexts ConvertedBlendTexts(const BlendTexts& typed, UnitSystem from, UnitSystem to,
                               DecimalSeparator sep);

// The final mix of a plan as the mix check takes it: shares to a tenth, the settled pressure.
MixEntries BlendMixEntries(const BlendValues& v, DecimalSeparator sep, UnitSystem units);

} // namespace marivo
