#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace marivo::cli {

struct CalcRun {
    int status;
    std::string out;
};

// Runs the tool with `args` (already shell-quoted) and captures what `redirect` leaves on
// stdout: by default stdout with stderr merged in.
inline CalcRun Calc(const std::string& args, const std::string& env = "LC_ALL=de_DE.UTF-8",
                    const std::string& redirect = "2>&1") {
    const std::string cmd = "env " + env + " " MARIVO_CALC " " + args + " " + redirect;
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    const int status = pclose(p);
    return {WEXITSTATUS(status), out};
}

} // namespace marivo::cli
