#pragma once

#include "args.h"
#include "blend/blendcalc.h"

#include <cstddef>
#include <string>
#include <vector>

namespace marivo::cli {

// Each subcommand takes the arguments after its name and returns the exit status.
int RunBestMix(const std::vector<std::string>& args);
int RunBlend(const std::vector<std::string>& args);
int RunCorrection(const std::vector<std::string>& args);
int RunFillPlan(const std::vector<std::string>& args);
int RunMixCheck(const std::vector<std::string>& args);

// A subcommand as the usage describes it; its options come from the table its parser reads.
struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>&);
    const char* summary;
    std::vector<OptionHelp> options;
    std::size_t synopsisIndent; // the column the synopsis's further lines start at
};

// A --source text of `marivo-calc blend` split into the row's texts ("o2=32;he=;boost;price=3");
// the texts are read by the calculator. UsageError for an item it has no entry for, one given
// twice, or no o2.
BlendSourceTexts BlendSourceOption(const std::string& text);

const Command& BestMixCommand();
const Command& BlendCommand();
const Command& CorrectionCommand();
const Command& FillPlanCommand();
const Command& MixCheckCommand();

} // namespace marivo::cli
