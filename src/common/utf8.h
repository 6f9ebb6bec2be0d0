#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts travel as UTF-8; character counts and character codes are those of code points.
namespace marivo::utf8 {

inline bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Byte length of the character at `pos` as Decode reads it: the lead byte and as many of the
// continuation bytes it announces as follow. A stray continuation byte is a character of its
// own, so that counting, cutting and decoding agree on any bytes, not only on valid text.
inline std::size_t CharBytes(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t announced = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    std::size_t n = 1;
    while (n <= announced && pos + n < text.size() &&
           IsContinuation(static_cast<unsigned char>(text[pos + n])))
        ++n;
    return n;
}

// Byte length of the first `chars` characters of `text` (all of it when shorter).
inline std::size_t PrefixBytes(std::string_view text, std::size_t chars) {
    std::size_t i = 0;
    for (; chars > 0 && i < text.size(); --chars)
        i += CharBytes(text, i);
    return i;
}

inline std::size_t Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += CharBytes(text, i))
        ++n;
    return n;
}

char32_t LastCodePoint(std::string_view text);
std::string Encode(char32_t cp);
// Decodes the character at `pos`, advancing `pos` by CharBytes; invalid bytes decode as
// themselves.
char32_t Decode(std::string_view text, std::size_t& pos);

// The bytes at `pos` checked against the well-formed sequences of the Unicode Standard
// (no overlong forms, no surrogates, nothing above U+10FFFF). `bytes` is the sequence's
// length, or for ill-formed bytes the length of their maximal subpart (at least 1): the part
// that U+FFFD stands for.
struct Sequence {
    std::size_t bytes;
    bool valid;
};
Sequence Scan(std::string_view text, std::size_t pos);

bool IsValid(std::string_view text);

// `text` with each maximal ill-formed subpart replaced by U+FFFD; valid text is unchanged.
std::string ReplaceInvalid(std::string_view text);

} // namespace marivo::utf8
