// What marivo-calc needs of its host when node runs it as WebAssembly: the environment's
// locale and the command line's bytes.
#include "nodehost.h"

#include "args.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

// The bodies of the EM_JS functions are JavaScript, which clang-format would break.
// clang-format off
// The decimal separator of a POSIX locale name ("de_DE.UTF-8"), from node's locale data, as
// Qt finds it: "C", "POSIX", an unknown or malformed name give the point.
EM_JS(int, marivo_locale_separator, (const char* name), {
    const tag = UTF8ToString(name).split(/[.@]/)[0].replace(/_/g, "-");
    if (tag === "" || tag === "C" || tag === "POSIX")
        return 46;
    try {
        if (Intl.NumberFormat.supportedLocalesOf([tag]).length === 0)
            return 46;
        const part = new Intl.NumberFormat(tag).formatToParts(1.5).find(p => p.type === "decimal");
        return part ? part.value.codePointAt(0) : 46;
    } catch (e) {
        return 46;
    }
});

// Linux keeps the bytes in /proc/self/cmdline; node's own options come first, the script's
// arguments last. Each that is well-formed must read as node's decoded one.
EM_JS(int, marivo_host_arguments, (char** out), {
    try {
        const raw = require("fs").readFileSync("/proc/self/cmdline");
        const parts = [];
        let start = 0;
        for (let i = 0; i < raw.length; ++i)
            if (raw[i] === 0) {
                parts.push(raw.subarray(start, i));
                start = i + 1;
            }
        if (start < raw.length)
            parts.push(raw.subarray(start));
        const count = process.argv.length - 2;
        if (count < 0 || parts.length < count)
            return -1;
        const args = parts.slice(parts.length - count);
        const strict = new TextDecoder("utf-8", {fatal: true});
        let size = 0;
        for (let i = 0; i < count; ++i) {
            let text = null;
            try {
                text = strict.decode(args[i]);
            } catch (e) {
            }
            if (text !== null && text !== process.argv[i + 2])
                return -1;
            size += args[i].length + 1;
        }
        const buffer = _malloc(size + 1);
        let p = buffer;
        for (const a of args) {
            HEAPU8.set(a, p);
            p += a.length;
            HEAPU8[p++] = 0;
        }
        HEAP32[out >> 2] = buffer;
        return count;
    } catch (e) {
        return -1;
    }
});

// clang-format on

namespace marivo::cli {

// As Qt reads them: LC_ALL, LC_NUMERIC, LANG; none is the C locale.
DecimalSeparator SystemDecimalSeparator() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return static_cast<DecimalSeparator>(marivo_locale_separator(value));
    }
    return U'.';
}

bool HostArguments(std::vector<std::string>& args) {
    char* buffer = nullptr;
    const int count = marivo_host_arguments(&buffer);
    if (count < 0)
        return false;
    std::vector<std::string> raw;
    const char* p = buffer;
    for (int i = 0; i < count; ++i) {
        raw.emplace_back(p);
        p += std::strlen(p) + 1;
    }
    std::free(buffer);
    args = std::move(raw);
    return true;
}

} // namespace marivo::cli
