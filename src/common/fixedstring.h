#pragma once

#include "utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace marivo {

// A text of at most N characters. Whatever does not fit is dropped without notice, both on
// assignment and on appending. Characters are those utf8::Length counts, so that invalid
// bytes are cut at the capacity too: the text never holds more than 4 N bytes.
template <std::size_t N> class FixedString {
    static_assert(N >= 1 && N <= 255, "capacity must be 1 to 255 characters");

public:
    FixedString() = default;
    FixedString(std::string_view text) { Append(text); }
    FixedString(const char* text) { Append(text); }
    FixedString(const std::string& text) { Append(text); }
    template <std::size_t M> FixedString(const FixedString<M>& other) { Append(other.str()); }

    FixedString& operator+=(std::string_view text) {
        Append(text);
        return *this;
    }

    static constexpr std::size_t capacity() { return N; }
    std::size_t length() const { return length_; }
    bool empty() const { return length_ == 0; }
    const std::string& str() const { return text_; }
    operator std::string_view() const { return text_; }

private:
    void Append(std::string_view text) {
        text_.append(text.substr(0, utf8::PrefixBytes(text, N - length_)));
        // Counted over the whole text: bytes appended to a text that ends in a cut character
        // may complete it.
        length_ = utf8::Length(text_);
    }

    std::string text_;
    std::size_t length_ = 0;
};

template <std::size_t N, std::size_t M>
bool operator==(const FixedString<N>& a, const FixedString<M>& b) {
    return a.str() == b.str();
}
template <std::size_t N> bool operator==(const FixedString<N>& a, std::string_view b) {
    return a.str() == b;
}

} // namespace marivo
