#pragma once

#include "common/fields.h"
#include "common/numbers.h"
#include "common/outcome.h"
#include "common/units.h"

#include <cstddef>
#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marivo::cli {

// A command line that does not fit the command; exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "--help" or "-h" among a command's options: its usage goes to stdout, exit status 0.
struct HelpRequested {};

struct OptionSpec {
    std::string name; // without the leading "--"
    bool takesValue;
};

// The options every subcommand takes.
struct CommonOptions {
    Twin twin = Twin::German;
    DecimalSeparator sep = U',';
    bool json = false;
    UnitSystem units = UnitSystem::Metric;
};

class ParsedArgs {
public:
    // Accepts "--name value", "--name=value" and "--flag"; a value may be empty or start
    // with a minus sign. The options of CommonOptions are always known. Throws HelpRequested
    // where "--help" or "-h" stands in place of an option, whatever else the line holds.
    ParsedArgs(const std::vector<std::string>& args, std::vector<OptionSpec> specs);

    // The option's text, or `fallback` where it was not given.
    std::string Text(const std::string& name, const std::string& fallback) const;
    bool Has(const std::string& name) const;
    bool Flag(const std::string& name) const { return flags_.count(name) != 0; }
    // Every value of an option given more than once, in the order given (Text: the last).
    std::vector<std::string> All(const std::string& name) const;

    // --lang, --sep (default: the user's regional settings), --json and --units.
    CommonOptions Common() const;

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
    std::vector<std::pair<std::string, std::string>> given_;
};

// An option's lines in the usage; empty: the next option's lines describe it too.
struct HelpText {
    std::string text;
    HelpText(const char* t = nullptr) : text(t ? t : "") {}
    HelpText(std::string t) : text(std::move(t)) {}
};

// One option as the usage shows it.
struct OptionHelp {
    const char* name;  // without the leading "--"
    const char* value; // what stands after the name in the usage ("T"); null for a flag
    HelpText help;
    bool newLine; // starts a line of the synopsis
};

// One row of a command's option table, which feeds its parser, its usage and, for a field's
// text or a check box, the assignment to the calculator's texts (the other options the
// command reads itself).
template <typename Texts> struct Option {
    const char* name;
    const char* value;
    HelpText help;
    std::string Texts::*field = nullptr;
    bool Texts::*check = nullptr; // set by the flag, never cleared by its absence
    bool newLine = false;
};

// The options of a calculator's entry fields, in the table's order: its option name, "T" and
// its usage with its units. `newLines` names the options that start a line of the synopsis.
template <class Texts, std::size_t N>
std::vector<Option<Texts>> FieldOptions(const FieldTable<Texts, N>& table,
                                        std::initializer_list<std::string_view> newLines = {}) {
    std::vector<Option<Texts>> options;
    for (const EntryField<Texts>& f : table) {
        bool newLine = false;
        for (std::string_view n : newLines)
            newLine = newLine || n == f.option;
        options.push_back(
            {f.option, "T", f.help ? HelpText(UsageOf(f)) : HelpText(), f.text, nullptr, newLine});
    }
    return options;
}

template <typename Options> std::vector<OptionSpec> Specs(const Options& options) {
    std::vector<OptionSpec> specs;
    for (const auto& o : options)
        specs.push_back({o.name, o.value != nullptr});
    return specs;
}

template <typename Options> std::vector<OptionHelp> Helps(const Options& options) {
    std::vector<OptionHelp> helps;
    for (const auto& o : options)
        helps.push_back({o.name, o.value, o.help, o.newLine});
    return helps;
}

// The options given take the place of the fields' texts; the others keep theirs.
template <typename Options, typename Texts>
void Assign(const ParsedArgs& parsed, const Options& options, Texts& texts) {
    for (const auto& o : options) {
        if (o.field)
            texts.*o.field = parsed.Text(o.name, texts.*o.field);
        if (o.check)
            texts.*o.check = texts.*o.check || parsed.Flag(o.name);
    }
}

// The decimal separator of the user's regional settings (LC_ALL, LC_NUMERIC, LANG).
DecimalSeparator SystemDecimalSeparator();

// The separator given as --sep: one printable UTF-8 character that ParseNumber cannot take for
// part of a number (no digit, sign, blank or exponent letter); UsageError saying why otherwise.
DecimalSeparator SeparatorFromOption(std::string_view text);

} // namespace marivo::cli
