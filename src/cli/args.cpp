#include "args.h"

#include <algorithm>

namespace marivo::cli {

ParsedArgs::ParsedArgs(const std::vector<std::string>& args, std::vector<OptionSpec> specs) {
    specs.push_back({"lang", true});
    specs.push_back({"sep", true});
    specs.push_back({"json", false});
    specs.push_back({"units", true});
    const auto find = [&](const std::string& name) {
        return std::find_if(specs.begin(), specs.end(),
                            [&](const OptionSpec& s) { return s.name == name; });
    };
    // Help wins over any mistake elsewhere on the line: it is what one asks when unsure.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h")
            throw HelpRequested{};
        const auto spec = args[i].rfind("--", 0) == 0 ? find(args[i].substr(2)) : specs.end();
        if (spec != specs.end() && spec->takesValue)
            ++i; // its value, whatever it reads
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0 || arg.size() == 2)
            throw UsageError("unexpected argument '" + arg + "'");
        const std::size_t eq = arg.find('=');
        const std::string name =
            arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
        const auto spec = find(name);
        if (spec == specs.end())
            throw UsageError("unknown option '--" + name + "'");
        if (!spec->takesValue) {
            if (eq != std::string::npos)
                throw UsageError("option '--" + name + "' takes no value");
            flags_.insert(name);
        } else if (eq != std::string::npos) {
            values_[name] = arg.substr(eq + 1);
            given_.emplace_back(name, values_[name]);
        } else {
            if (i + 1 >= args.size())
                throw UsageError("option '--" + name + "' needs a value");
            values_[name] = args[++i];
            given_.emplace_back(name, values_[name]);
        }
    }
}

std::string ParsedArgs::Text(const std::string& name, const std::string& fallback) const {
    const auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

std::vector<std::string> ParsedArgs::All(const std::string& name) const {
    std::vector<std::string> all;
    for (const auto& [given, value] : given_)
        if (given == name)
            all.push_back(value);
    return all;
}

bool ParsedArgs::Has(const std::string& name) const {
    return values_.count(name) != 0 || flags_.count(name) != 0;
}

CommonOptions ParsedArgs::Common() const {
    CommonOptions c;
    const std::string lang = Text("lang", "de");
    if (lang == "de")
        c.twin = Twin::German;
    else if (lang == "en")
        c.twin = Twin::English;
    else
        throw UsageError("option '--lang' takes de or en, not '" + lang + "'");
    c.sep = Has("sep") ? SeparatorFromOption(Text("sep", "")) : SystemDecimalSeparator();
    c.json = Flag("json");
    const std::string units = Text("units", "metric");
    if (units == "metric")
        c.units = UnitSystem::Metric;
    else if (units == "imperial")
        c.units = UnitSystem::Imperial;
    else
        throw UsageError("option '--units' takes metric or imperial, not '" + units + "'");
    return c;
}

} // namespace marivo::cli
