#include "units.h"

#include "numbers.h"

namespace marivo {

namespace {

// Far above the rounding noise of a few conversions (some 1e-16 of the value), far below
// anything shown.
constexpr Extended kSlack = 1e-9_x;

Real Floor(Real x) {
    const Real t = IntPart(x);
    return t > x ? t - 1 : t;
}

} // namespace

Real WholeDown(Real x) {
    return Floor(x + kSlack);
}

Real WholeUp(Real x) {
    return -WholeDown(-x);
}

} // namespace marivo
