#pragma once

#include "args.h"
#include "common/outcome.h"
#include "common/real.h"

#include <cstdio>
#include <string>
#include <vector>

namespace marivo::cli {

// Exact values as C's "%La" and "%a" print them, independent of any locale.
std::string HexExtended(Extended x);
std::string HexDouble(double x);

std::string JsonString(const std::string& text);

// One field of a result record, its value already in JSON.
struct JsonField {
    std::string name;
    std::string json;
};
inline JsonField ExtendedField(std::string name, Real x) {
    return {std::move(name), JsonString(HexExtended(x.value()))};
}
inline JsonField DoubleField(std::string name, double x) {
    return {std::move(name), JsonString(HexDouble(x))};
}
inline JsonField BoolField(std::string name, bool b) {
    return {std::move(name), b ? "true" : "false"};
}
inline JsonField TextField(std::string name, const std::string& s) {
    return {std::move(name), JsonString(s)};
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

int PrintJson(const std::vector<ControlWrite>& shown, const std::vector<JsonField>* values,
              const std::optional<FailureInfo>& failure);

template <class Result, class Plain, class Values>
int Report(const CommonOptions& opts, const CalcOutcome<Result>& out, Plain&& plain,
           Values&& values) {
    if (opts.json) {
        std::vector<JsonField> fields;
        if (out.values)
            fields = values(*out.values);
        return PrintJson(out.shown, &fields, out.failure);
    }
    if (out.failure) {
        std::fprintf(stderr, "%s\n", ErrorBoxText(out.failure->message).c_str());
        return 1;
    }
    std::fputs(plain(out).c_str(), stdout);
    return 0;
}

} // namespace marivo::cli
