#include "utf8.h"

namespace marivo::utf8 {

char32_t Decode(std::string_view text, std::size_t& pos) {
    const std::size_t bytes = CharBytes(text, pos);
    const auto lead = static_cast<unsigned char>(text[pos]);
    char32_t cp = lead >= 0xF0   ? lead & 0x07u
                  : lead >= 0xE0 ? lead & 0x0Fu
                  : lead >= 0xC0 ? lead & 0x1Fu
                                 : lead;
    for (std::size_t k = 1; k < bytes; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos + k]) & 0x3Fu);
    pos += bytes;
    return cp;
}

char32_t LastCodePoint(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && IsContinuation(static_cast<unsigned char>(text[start - 1])))
        --start;
    if (start > 0)
        --start;
    return Decode(text, start);
}

std::string Encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

} // namespace marivo::utf8
