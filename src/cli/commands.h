#pragma once

#include <string>
#include <vector>

namespace marivo::cli {

// Each subcommand takes the arguments after its name and returns the exit status.
int RunBestMix(const std::vector<std::string>& args);
int RunCorrection(const std::vector<std::string>& args);
int RunFillPlan(const std::vector<std::string>& args);
int RunMixCheck(const std::vector<std::string>& args);

} // namespace marivo::cli
