#include "resultingmix.h"

#include "common/warning.h"

namespace marivo {

namespace {

// Far above the rounding noise of these few steps on decimal entries, far below a tenth.
constexpr Extended kSlack = 1e-9_x;

Real TenthDown(Real x) {
    const Real tenths = (x + kSlack) * 10;
    Real whole = IntPart(tenths);
    if (whole > tenths)
        whole = whole - 1;
    return whole / 10;
}

} // namespace

MeasuredHelium ReadMeasuredHelium(std::string_view text, DecimalSeparator sep) {
    MeasuredHelium helium;
    helium.text = std::string(text);
    if (text.empty())
        return helium;
    try {
        helium.percent = ParseNumber(text, sep);
        helium.state = MeasuredHelium::State::Share;
    } catch (const CalcFailure&) {
        helium.state = MeasuredHelium::State::NoNumber;
    }
    return helium;
}

CorrectionCourse CourseOf(const GasCorrectionInput& in, const GasCorrectionResult& r) {
    if (in.MeasuredO2 == in.DesiredO2)
        return CorrectionCourse::NothingToDo;
    // The fractions of the computation, in its order.
    const Real a = in.NitroxO2 / 100;
    const Real m = in.MeasuredO2 / 100;
    const Real d = in.DesiredO2 / 100;
    const bool lowering = in.MeasuredO2 > in.DesiredO2;
    const Real towardDesired = d - m;
    const Real towardTopping = ToppingGasO2(in.Mode, lowering, a) - m;
    if (towardDesired == 0) // too close for the fractions to differ: the reduction is 0
        return CorrectionCourse::NothingToDo;
    if ((towardDesired < 0) != (towardTopping < 0))
        return CorrectionCourse::WrongSide;
    // Judged as shown: a cylinder bled to -0,03 bar is bled empty.
    if (ShownBelow(r.ResultingPressure, 0))
        return CorrectionCourse::BeyondEmpty;
    return CorrectionCourse::Followed;
}

bool TopsUpWithHelium(const GasCorrectionInput& in) {
    return in.Mode == GasCorrectionMode::ModeTrimix && in.MeasuredO2 > in.DesiredO2;
}

ResultingMix ComputeResultingMix(const GasCorrectionInput& in, const GasCorrectionResult& r,
                                 const MeasuredHelium& helium) {
    ResultingMix mix;
    mix.helium = helium;
    CorrectionCourse course;
    try {
        course = CourseOf(in, r);
    } catch (const CalcFailure&) {
        return mix;
    }
    if (course == CorrectionCourse::WrongSide || course == CorrectionCourse::BeyondEmpty) {
        mix.kind = ResultingMix::Kind::NotCarriedOut;
        return mix;
    }
    mix.kind = ResultingMix::Kind::Mix;
    const bool nothingToDo = course == CorrectionCourse::NothingToDo;
    mix.o2 = nothingToDo ? in.MeasuredO2 : in.DesiredO2;

    std::optional<Real> measured;
    if (helium.state == MeasuredHelium::State::Share)
        measured = helium.percent;
    else if (helium.state == MeasuredHelium::State::NotAnalysed &&
             in.Mode == GasCorrectionMode::ModeNitrox)
        measured = Real(0); // blended from nitrox and oxygen
    if (!measured)
        return mix;
    try {
        Real he = *measured;
        if (!nothingToDo) {
            // Absolute pressures, as the correction computes them; the rest stays above
            // 0,95 bar where the bleed-down is not shown below empty, so the division is safe.
            const Real absolute = Real(StoreDouble(Real(in.FillPressure) + 1));
            const Real rest = absolute - r.Reduction;
            const Real added = TopsUpWithHelium(in) ? r.Reduction * 100 : Real(0);
            he = (rest * he + added) / absolute;
        }
        mix.heShown = TenthDown(he);
        mix.he = he;
    } catch (const CalcFailure&) {
        // a helium share at the end of the extended range: no figure
    }
    return mix;
}

} // namespace marivo
