#pragma once

#include "args.h"
#include "common/outcome.h"
#include "common/real.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace marivo::cli {

// Exact values as C's "%La" and "%a" print them (glibc), independent of any locale.
std::string HexExtended(long double x);
std::string HexDouble(double x);

// Everything printed goes out as valid UTF-8: ill-formed bytes echoed from the command line
// become U+FFFD, as a window shows them.
void WriteText(std::FILE* to, std::string_view text);

// The JSON output is built from these few pieces, so that every text in it is escaped alike.
// A JSON string literal of `text`: ill-formed UTF-8 becomes U+FFFD, control characters are
// escaped.
std::string JsonString(std::string_view text);

// One member of a JSON object, its value already in JSON.
struct JsonField {
    std::string name;
    std::string json;
};
// {"name": value, ...} in the members' order.
std::string JsonObject(const std::vector<JsonField>& members);
// [item, ...], each item already in JSON.
std::string JsonArray(const std::vector<std::string>& items);

inline JsonField ExtendedField(std::string name, Real x) {
    return {std::move(name), JsonString(HexExtended(x.value()))};
}
inline JsonField DoubleField(std::string name, double x) {
    return {std::move(name), JsonString(HexDouble(x))};
}
inline JsonField BoolField(std::string name, bool b) {
    return {std::move(name), b ? "true" : "false"};
}
inline JsonField IntField(std::string name, long long n) {
    return {std::move(name), std::to_string(n)};
}
inline JsonField TextField(std::string name, std::string_view s) {
    return {std::move(name), JsonString(s)};
}
inline JsonField ObjectField(std::string name, const std::vector<JsonField>& members) {
    return {std::move(name), JsonObject(members)};
}

// The text a control holds after the writes (the last write wins), or empty.
std::string Shown(const std::vector<ControlWrite>& shown, const std::string& control);

// Lines "caption  value unit": captions padded to one width, values right-aligned.
struct PlainLine {
    std::string caption;
    std::string value;
    std::string unit;
};
std::string AlignedLines(const std::vector<PlainLine>& lines);

// Prints a Calculate outcome and returns the exit status: 0 with a result, 1 on a failure.
// `plain` renders the window's result area; `values` the fields of the result record.
template <class Result, class Plain, class Values>
int Report(const CommonOptions& opts, const CalcOutcome<Result>& out, Plain&& plain,
           Values&& values);

// {"shown": ..., "values": ..., "error": ...} on one line; the exit status, as Report's.
int PrintJson(const std::vector<ControlWrite>& shown, const std::vector<JsonField>& values,
              const std::optional<FailureInfo>& failure);

template <class Result, class Plain, class Values>
int Report(const CommonOptions& opts, const CalcOutcome<Result>& out, Plain&& plain,
           Values&& values) {
    if (opts.json) {
        std::vector<JsonField> fields;
        if (out.values)
            fields = values(*out.values);
        return PrintJson(out.shown, fields, out.failure);
    }
    if (out.failure) {
        WriteText(stderr, ErrorBoxText(out.failure->message) + "\n");
        return 1;
    }
    WriteText(stdout, plain(out));
    return 0;
}

} // namespace marivo::cli
