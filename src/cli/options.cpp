/*
 * Splits a command's arguments into positionals, option values and flags in one left-to-right
 * pass. It stops at the first wrong usage with `error` set, keeping what was filled so far.
 */
#include "cli/options.h"

namespace qz::cli {

ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                     const std::set<std::string>& flagOptions) {
    ParsedArgs parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Anything shorter than two characters or not starting with "-" is positional, so a lone
        // "-" lands here.
        if (a.size() < 2 || a[0] != '-') {
            parsed.positional.push_back(a);
            continue;
        }
        // One or two dashes name the same option: "-o" and "--o" both give "o"; "--zoom=50" is
        // split below into "zoom" and "50".
        std::string name = a[1] == '-' ? a.substr(2) : a.substr(1);
        std::string inlineValue;
        bool hasInline = false;
        if (auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasInline = true;
        }
        if (valueOptions.count(name)) {
            if (hasInline) {
                parsed.values[name] = inlineValue;
            } else if (i + 1 < args.size()) {
                // Without "=", the next argument is the value even when it starts with "-", and
                // the loop skips over it.
                parsed.values[name] = args[++i];
            } else {
                parsed.error = "option " + a + " needs a value";
                return parsed;
            }
        } else if (flagOptions.count(name) && !hasInline) {
            parsed.flags.insert(name);
        } else {
            parsed.error = "unknown option " + a;
            return parsed;
        }
    }
    return parsed;
}

}  // namespace qz::cli
