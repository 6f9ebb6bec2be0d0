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

Sequence Scan(std::string_view text, std::size_t pos) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[pos + k]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return {1, true};
    // The range of the second byte depends on the lead (Unicode Standard, table 3-7);
    // later bytes are plain continuation bytes.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {1, false};
    }
    std::size_t k = 1;
    for (; k < length && pos + k < text.size(); ++k) {
        const unsigned char b = at(k);
        if (k == 1 ? (b < low || b > high) : !IsContinuation(b))
            return {k, false};
    }
    return {k, k == length};
}

bool IsValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Sequence s = Scan(text, i);
        if (!s.valid)
            return false;
        i += s.bytes;
    }
    return true;
}

std::string ReplaceInvalid(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Sequence s = Scan(text, i);
        if (s.valid)
            out.append(text.substr(i, s.bytes));
        else
            out += "\xEF\xBF\xBD"; // U+FFFD
        i += s.bytes;
    }
    return out;
}

} // namespace marivo::utf8
