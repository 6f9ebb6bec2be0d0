#pragma once

#include <string>

namespace marivo {

// A mix handed from a calculator to the mix check, as the texts the mix check's fields take.
// An empty text leaves that field as it is.
struct MixEntries {
    std::string o2;
    std::string he;
    std::string fillPressure;
};

} // namespace marivo
