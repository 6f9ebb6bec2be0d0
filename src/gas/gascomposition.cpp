#include "gascomposition.h"

#include "gerg2008.h"

#include <cmath>

namespace marivo::gas {

namespace {

bool Usable(double share) {
    return std::isfinite(share) && share >= 0;
}

} // namespace

GasComposition GasComposition::FromShares(double o2, double n2, double he, double ar) {
    if (!Usable(o2) || !Usable(n2) || !Usable(he) || !Usable(ar))
        throw CompositionOutOfRange();
    const double sum = o2 + n2 + he + ar;
    if (!(sum > 0) || !std::isfinite(sum))
        throw CompositionOutOfRange();
    return {o2 / sum, n2 / sum, he / sum, ar / sum};
}

GasComposition GasComposition::FromFractions(double o2, double n2, double he, double ar) {
    const double sum = o2 + n2 + he + ar;
    if (!(std::fabs(sum - 1) <= 1e-9))
        throw CompositionOutOfRange();
    return FromShares(o2, n2, he, ar);
}

} // namespace marivo::gas
