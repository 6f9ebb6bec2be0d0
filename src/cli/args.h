#pragma once

#include "common/numbers.h"
#include "common/outcome.h"

#include <cstddef>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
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

    // --lang, --sep (default: the user's regional settings) and --json.
    CommonOptions Common() const;

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
};

// One option as the usage shows it.
struct OptionHelp {
    const char* name;  // without the leading "--"
    const char* value; // what stands after the name in the usage ("T"); null for a flag
    const char* help;  // its lines; null: the next option's line describes it too
    bool newLine;      // starts a line of the synopsis
};

// One row of a command's option table, which feeds its parser, its usage and, for a field's
// text or a check box, the assignment to the calculator's texts (the other options the
// command reads itself).
template <typename Texts> struct Option {
    const char* name;
    const char* value;
    const char* help;
    std::string Texts::*field = nullptr;
    bool Texts::*check = nullptr; // set by the flag, never cleared by its absence
    bool newLine = false;
};

template <typename Texts, std::size_t N>
std::vector<OptionSpec> Specs(const Option<Texts> (&options)[N]) {
    std::vector<OptionSpec> specs;
    for (const auto& o : options)
        specs.push_back({o.name, o.value != nullptr});
    return specs;
}

template <typename Texts, std::size_t N>
std::vector<OptionHelp> Helps(const Option<Texts> (&options)[N]) {
    std::vector<OptionHelp> helps;
    for (const auto& o : options)
        helps.push_back({o.name, o.value, o.help, o.newLine});
    return helps;
}

// The options given take the place of the fields' texts; the others keep theirs.
template <typename Texts, std::size_t N>
void Assign(const ParsedArgs& parsed, const Option<Texts> (&options)[N], Texts& texts) {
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
