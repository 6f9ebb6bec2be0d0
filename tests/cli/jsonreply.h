#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "common/extended.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

namespace marivo::cli {

// The line --json prints, read by Qt's JSON parser: what any reader would make of it.
struct JsonReply {
    bool valid = false;
    QJsonObject object;
    std::vector<std::string> keys; // the top-level members in the order printed
};

// The names of the top-level members, in order; a parser's object forgets the order.
inline std::vector<std::string> TopLevelKeys(const std::string& json) {
    std::vector<std::string> keys;
    int depth = 0;
    bool key = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            std::string text;
            for (++i; i < json.size() && json[i] != '"'; ++i)
                text += json[i] == '\\' ? json[++i] : json[i];
            if (depth == 1 && key)
                keys.push_back(text);
            key = false;
        } else if (c == '{' || c == '[') {
            key = c == '{' && ++depth == 1;
            if (c == '[')
                ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            key = true;
        }
    }
    return keys;
}

// One line, one object, nothing after it.
inline JsonReply ParseJson(const std::string& out) {
    JsonReply r;
    const bool oneLine = !out.empty() && out.find('\n') == out.size() - 1;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(out), &error);
    r.valid = oneLine && error.error == QJsonParseError::NoError && doc.isObject();
    EXPECT_TRUE(r.valid) << error.errorString().toStdString() << " at " << error.offset << ": "
                         << out;
    r.object = doc.object();
    r.keys = TopLevelKeys(out);
    return r;
}

// The texts of the objects in the top-level "warnings" array, as printed; they hold no
// nested objects.
inline std::vector<std::string> WarningTexts(const std::string& out) {
    std::vector<std::string> items;
    const std::size_t at = out.find("\"warnings\": [");
    const std::size_t end = out.find(']', at);
    if (at == std::string::npos || end == std::string::npos)
        return items;
    for (std::size_t open = out.find('{', at); open < end; open = out.find('{', open + 1)) {
        const std::size_t close = out.find('}', open);
        items.push_back(out.substr(open, close - open + 1));
    }
    return items;
}

// The number printed as the member `name` of `object` (an object's printed text), read
// exactly (subnormals too, which from_chars refuses); fails the test where it is missing or no
// number. The test runs in the C locale.
template <class T> T NumberIn(const std::string& object, const std::string& name) {
    const std::string key = "\"" + name + "\": ";
    const std::size_t at = object.find(key);
    if (at == std::string::npos) {
        ADD_FAILURE() << name << " missing in " << object;
        return T{};
    }
    const char* first = object.c_str() + at + key.size();
    char* end = nullptr;
    T value{};
    if constexpr (std::is_same_v<T, double>)
        value = std::strtod(first, &end);
    else
        value = FromX87(std::strtold(first, &end)); // the tests run on x86 only
    EXPECT_TRUE(end != first && (*end == ',' || *end == '}'))
        << name << " is no number in " << object;
    return value;
}

} // namespace marivo::cli
