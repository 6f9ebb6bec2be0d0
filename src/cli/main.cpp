// marivo-calc: computes what a calculator window shows after Calculate, from the same texts.
#include "args.h"
#include "commands.h"
#include "report.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>&);
    const char* synopsis;
};

const Command kCommands[] = {
    {"bestmix", marivo::cli::RunBestMix,
     "bestmix [--max-depth T] [--bottom-time T] [--po2-max T] [--max-n2-depth T]\n"
     "                      [--max-cns T] [--po2-min T] [--min-depth T] [--air-pressure T]\n"
     "                      [--heliair]"},
    {"correction", marivo::cli::RunCorrection,
     "correction [--nitrox-o2 T] [--fill-pressure T] [--measured-o2 T] [--desired-o2 T]\n"
     "                         [--mode nitrox|trimix]"},
    {"fillplan", marivo::cli::RunFillPlan,
     "fillplan [--target-o2 T] [--target-n2 T] [--target-he T] [--nitrox-o2 T]\n"
     "                      [--residual-o2 T] [--residual-n2 T] [--residual-he T]\n"
     "                      [--fill-pressure T] [--residual-pressure T] [--volume T]\n"
     "                      [--heliair] [--real-gas]"},
};

void PrintUsage(std::FILE* to) {
    std::fputs("usage: marivo-calc COMMAND [--lang de|en] [--sep C] [--json] [options]\n\n"
               "Computes what a Marivo calculator window shows after Calculate.\n"
               "Each T is a field's text, read exactly as the window reads it; an option left\n"
               "out takes the window's default text.\n\ncommands:\n",
               to);
    for (const auto& c : kCommands)
        std::fprintf(to, "  marivo-calc %s\n", c.synopsis);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintUsage(stdout);
        return 0;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const auto& c : kCommands) {
        if (c.name != std::string(argv[1]))
            continue;
        try {
            return c.run(args);
        } catch (const marivo::cli::UsageError& e) {
            marivo::cli::WriteText(stderr,
                                   "marivo-calc " + std::string(c.name) + ": " + e.what() + "\n");
            return 2;
        } catch (const std::exception& e) {
            marivo::cli::WriteText(stderr,
                                   "marivo-calc " + std::string(c.name) + ": " + e.what() + "\n");
            return 3;
        }
    }
    marivo::cli::WriteText(stderr, "marivo-calc: unknown command '" + std::string(argv[1]) + "'\n");
    PrintUsage(stderr);
    return 2;
}
