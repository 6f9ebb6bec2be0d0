#pragma once

#include "common/real.h"

#include <cstdint>
#include <optional>

namespace marivo {

// A share stepped again and again by the same constant, x, x ± c, x ± c ± c, ..., each step
// rounded, where every step moves it by the same amount: the values after k steps, at once.
//
// Why that is exact: in x's binade every value is s units of 2^e (s a 64-bit integer with its
// top bit set), and c is f such units, the same f for every value of the binade. The exact
// s ± f rounds to the integer nearest to it, s ± d with d the integer nearest to f, as long as
// s ± f stays inside the binade and f is not halfway between two integers (a tie, which the
// parity of s decides). So while the steps stay inside the binade, k steps add exactly k·d
// units. Steps that leave the binade, values near zero and subnormal ones take no part.
class ShareSteps {
public:
    // Nothing where not even one step from x moves it by a whole, constant number of units
    // (x zero or subnormal, c not below x's binade, c rounding to nothing, a tie).
    static std::optional<ShareSteps> From(Real x, Extended c, bool up);

    // Steps from x that stay exact; After(k) holds for k up to this.
    std::int64_t Count() const { return count_; }

    // x after k steps, 0 <= k <= Count().
    Real After(std::int64_t k) const;

private:
    ShareSteps(std::uint16_t signExponent, std::uint64_t significand, std::uint64_t units,
               bool larger, std::int64_t count)
        : signExponent_(signExponent), significand_(significand), units_(units), larger_(larger),
          count_(count) {}

    std::uint16_t signExponent_;
    std::uint64_t significand_;
    std::uint64_t units_; // d, in units of x's last place
    bool larger_;         // each step moves away from zero
    std::int64_t count_;
};

} // namespace marivo
