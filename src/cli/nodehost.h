#pragma once

#include <string>
#include <vector>

namespace marivo::cli {

// Under node: the arguments after the script's name as the bytes the system passed, which
// node's own argument list has already decoded (ill-formed UTF-8 lost). False where they
// cannot be had; `args` is then unchanged.
bool HostArguments(std::vector<std::string>& args);

} // namespace marivo::cli
