#pragma once

#include "args.h"
#include "common/fields.h"
#include "common/outcome.h"
#include "common/real.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marivo::cli {

// Exact values as C's "%La" and "%a" print them (glibc), independent of any locale.
std::string HexExtended(Extended x);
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

// Numbers that JSON readers take as numbers, whatever the locale; null where not finite.
// The shortest decimal that reads back as the same 80-bit value (at most 21 digits).
std::string JsonNumber(Extended x);
// A result record's value, held in the calculators' metric unit, in the units of the command
// line: exact in metric; converted in the extended type in imperial, null where the conversion
// leaves the extended range.
JsonField ConvertedField(std::string name, Quantity q, UnitSystem units, Real metric);

// As "%.17g" prints it in the C locale: enough digits to read back the same double.
std::string JsonDouble(double x);

inline JsonField DoubleNumberField(std::string name, double x) {
    return {std::move(name), JsonDouble(x)};
}

// The text a control holds after the writes (the last write wins), or empty.
std::string Shown(const std::vector<ControlWrite>& shown, const std::string& control);

// {"control": text, ...}: each control once, in the order first written, holding its final
// text.
std::string ShownJson(const std::vector<ControlWrite>& shown);

// Lines "caption  value unit": captions padded to one width, values right-aligned.
struct PlainLine {
    std::string caption;
    std::string value;
    std::string unit;
};
std::string AlignedLines(const std::vector<PlainLine>& lines);

// A warning's line as the command's window shows it (FillPlanWarningText and its kin, bound to
// the language, separator and units of the command line).
using WarningText = std::function<std::string(const Warning&)>;

// What a command prints, in either form.
struct Printout {
    std::vector<ControlWrite> shown;
    std::vector<JsonField> values; // the result record; left out on a failure
    // The record's fields as top-level members after "shown" instead of a "values" object: a
    // command whose record has a published layout of its own (blend).
    bool valuesAtTop = false;
    std::vector<JsonField> extra; // what the window's result record does not hold
    std::optional<FailureInfo> failure;
    std::vector<Warning> warnings; // on a failure, those that explain it
    WarningText warningText;
    std::string plain; // the window's result area, printed without a failure
};

// {"shown": ..., "values": ..., "extra": ..., "error": ..., "warnings": [...], "units": ...} on
// one line; with valuesAtTop the record's members stand where "values" would.
std::string JsonLine(const Printout& p, const CommonOptions& opts);

// Prints the JSON line or, without --json, the result area and a "warning: " line for each
// warning, or the error box's text and the warnings' lines on stderr. Returns the exit status: 0
// with a result, also one with warnings, 1 on a failure.
int Print(const CommonOptions& opts, const Printout& p);

// A Calculate outcome as a printout: `plain` renders the window's result area, `values` the
// fields of the result record; neither is asked on a failure.
template <class Result, class Plain, class Values>
Printout Collect(const CalcOutcome<Result>& out, Plain&& plain, Values&& values,
                 WarningText warningText) {
    Printout p;
    p.shown = out.shown;
    p.failure = out.failure;
    p.warningText = warningText;
    p.warnings = out.warnings;
    if (out.failure)
        return p;
    if (out.values)
        p.values = values(*out.values);
    p.plain = plain(out);
    return p;
}

template <class Result, class Plain, class Values>
int Report(const CommonOptions& opts, const CalcOutcome<Result>& out, Plain&& plain,
           Values&& values, WarningText warningText) {
    return Print(opts, Collect(out, plain, values, warningText));
}

} // namespace marivo::cli
