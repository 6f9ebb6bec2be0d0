#pragma once

#include <string_view>

namespace marivo {

// What a screen reader says of a control: its name and, where that adds something (the unit,
// a hint), a description. Runs of blanks in a name are folded as a screen reader speaks them.
struct SpokenText {
    std::string_view name;
    std::string_view description = {};
};

} // namespace marivo
