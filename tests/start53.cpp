// Linked into every test program of the Windows build in place of the usual entry point, with
// the runtime's CRT_fp8.o, which makes its start-up code leave the x87 at 53-bit precision as
// Windows starts a 64-bit program (Wine starts it at 64 bits, which would hide a missing
// check): so the whole suite shows that the programs set the precision themselves.
#include <cstdint>

extern "C" int mainCRTStartup();

extern "C" int MarivoStartAt53Bits() {
    const std::uint16_t word = 0x027F; // 53-bit precision, rounding to nearest, faults masked
    __asm__ volatile("fldcw %0" : : "m"(word));
    return mainCRTStartup();
}
