#pragma once

#include "common/numbers.h"
#include "gascorrection.h"

#include <optional>
#include <string>
#include <string_view>

namespace marivo {

// The helium share the blender analysed in the filled cylinder. An empty field means that it
// was not analysed; a text that is no number stays what it is and is named where the helium is
// needed.
struct MeasuredHelium {
    enum class State { NotAnalysed, NoNumber, Share };
    State state = State::NotAnalysed;
    Real percent;     // with State::Share
    std::string text; // as typed
};

// Never throws.
MeasuredHelium ReadMeasuredHelium(std::string_view text, DecimalSeparator sep);

// What following a computed correction as shown does to the cylinder.
enum class CorrectionCourse {
    NothingToDo, // the contents agree (as fractions): the cylinder stays as it is
    Followed,    // bleeding down and topping up gives the desired content
    WrongSide,   // the topping gas moves the content away from the desired one
    BeyondEmpty, // the bleed-down goes below an empty cylinder (shown below 0 bar)
};

// Throws nothing where ComputeGasCorrection gave `r`: it takes the same steps.
CorrectionCourse CourseOf(const GasCorrectionInput& in, const GasCorrectionResult& r);

// Whether the topping gas is helium: the TRIMIX mode lowering the oxygen.
bool TopsUpWithHelium(const GasCorrectionInput& in);

// The mix in the cylinder after the correction, in percent. Ideal gas, as the correction itself:
// of the AbsolutePressure (fill + 1 bar) there stay AbsolutePressure - Reduction of the measured
// mix, and the topping gas adds Reduction. The oxygen is then the desired share; the helium is
// the rest's helium plus the topping gas's (helium 100 %, the nitrox component, air and oxygen
// none).
struct ResultingMix {
    enum class Kind {
        Mix,           // o2 and, where known, he
        NotCarriedOut, // the correction cannot be carried out as shown: no mix results
        NotComputable, // contents too far beyond 100 % to tell
    };
    Kind kind = Kind::NotComputable;
    Real o2;                // with Kind::Mix
    std::optional<Real> he; // none where `helium` gives no share or the share overflows
    // `he` as shown and handed on: rounded down to the tenth, as less helium is the denser and
    // more narcotic mix, so that nothing checked from it understates either. A billionth of
    // slack keeps an exact 15 % at 15,0.
    Real heShown;
    MeasuredHelium helium; // what the helium follows from
};

// A NITROX cylinder whose helium was not analysed holds none. Never throws.
ResultingMix ComputeResultingMix(const GasCorrectionInput& in, const GasCorrectionResult& r,
                                 const MeasuredHelium& helium);

} // namespace marivo
