#pragma once

#include <cstdint>

// Where the x87 unit computes Extended, its precision control must stand at 64 bits: at 53
// (what Windows gives a 64-bit program's first thread) every step would round to a double's
// significand. The control is checked once, before main, in every program that includes this
// header through extended.h.
#if defined(__x86_64__) || defined(__i386__)
#define MARIVO_X87_CONTROL 1
#else
#define MARIVO_X87_CONTROL 0
#endif

namespace marivo {

#if MARIVO_X87_CONTROL

inline std::uint16_t X87ControlWord() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

// Precision 64 bits, rounding to nearest, every fault masked (Real detects faults from the
// results); returns the word found.
inline std::uint16_t SetX87ControlForExtended() {
    const std::uint16_t found = X87ControlWord();
    const std::uint16_t wanted = static_cast<std::uint16_t>((found & ~0x0F3Fu) | 0x033Fu);
    if (wanted != found)
        __asm__ volatile("fldcw %0" : : "m"(wanted));
    return found;
}

// The control word the program's start-up code left, before the check set it.
inline const std::uint16_t kX87ControlAtStart = SetX87ControlForExtended();

#endif

} // namespace marivo
