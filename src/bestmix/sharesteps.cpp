#include "sharesteps.h"

namespace marivo {

namespace {

constexpr std::uint16_t kExponentMask = 0x7FFF;
constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

} // namespace

std::optional<ShareSteps> ShareSteps::From(Real x, Extended c, bool up) {
    const ExtendedBits xb = BitsOf(x.value());
    const ExtendedBits cb = BitsOf(c);
    const int xExponent = xb.signExponent & kExponentMask;
    const int cExponent = cb.signExponent & kExponentMask;
    if (xExponent == 0 || (xb.significand & kTopBit) == 0 || cExponent == 0 ||
        (cb.signExponent & kSignBit) != 0)
        return std::nullopt;

    // c is f = significand(c) / 2^shift units of x's last place.
    const int shift = xExponent - cExponent;
    if (shift < 1 || shift > 64)
        return std::nullopt; // f of 2^63 units or more leaves the binade, f below 1/2 is nothing
    const std::uint64_t sc = cb.significand;
    std::uint64_t units = 0;
    if (shift == 64) {
        if (sc == kTopBit)
            return std::nullopt; // f = 1/2
        units = sc > kTopBit ? 1 : 0;
    } else {
        const std::uint64_t fraction = sc & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (fraction == half)
            return std::nullopt;
        units = (sc >> shift) + (fraction > half ? 1 : 0);
    }
    if (units == 0)
        return std::nullopt;

    // A margin of one unit keeps the exact s ± f inside the binade: below 2^63 units it would
    // round to the finer places of the binade below, from 2^64 - 1/2 up to the binade above.
    const bool larger = (x > 0) == up;
    const std::uint64_t s = xb.significand;
    const std::uint64_t room = larger ? (s <= ~std::uint64_t{0} - 1 ? ~std::uint64_t{0} - 1 - s : 0)
                                      : (s > kTopBit ? s - kTopBit - 1 : 0);
    return ShareSteps(xb.signExponent, s, units, larger, static_cast<std::int64_t>(room / units));
}

Real ShareSteps::After(std::int64_t k) const {
    const std::uint64_t moved = static_cast<std::uint64_t>(k) * units_;
    return Real(FromBits({signExponent_, larger_ ? significand_ + moved : significand_ - moved}));
}

} // namespace marivo
