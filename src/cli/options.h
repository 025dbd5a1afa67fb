#pragma once
// A small parser for "--name value" options and positional arguments.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qz::cli {

struct ParsedArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values;   // "--zoom 50" -> {"zoom", "50"}
    std::set<std::string> flags;                 // "--landscape"
    std::string error;                           // non-empty on wrong usage

    std::optional<std::string> value(const std::string& name) const {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    bool flag(const std::string& name) const { return flags.count(name) != 0; }
    // The output named with -o or, when there is none, with --output.
    std::optional<std::string> output() const {
        std::optional<std::string> o = value("o");
        return o ? o : value("output");
    }
};

// `valueOptions` take a value ("-o" is the same as "--output" when listed as "o");
// `flagOptions` stand alone. Anything else starting with "-" is wrong usage
// (a lone "-" is positional).
ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                     const std::set<std::string>& flagOptions = {});

}  // namespace qz::cli
