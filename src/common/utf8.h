#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts travel as UTF-8; character counts and character codes are those of code points.
namespace marivo::utf8 {

inline bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Byte length of the first `chars` characters of `text` (all of it when shorter).
inline std::size_t PrefixBytes(std::string_view text, std::size_t chars) {
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            if (chars == 0)
                break;
            --chars;
        }
    }
    return i;
}

inline std::size_t Length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        n += !IsContinuation(c);
    return n;
}

char32_t LastCodePoint(std::string_view text);
std::string Encode(char32_t cp);
// Decodes the character at `pos`, advancing `pos`; invalid bytes decode as themselves.
char32_t Decode(std::string_view text, std::size_t& pos);

} // namespace marivo::utf8
