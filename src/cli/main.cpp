// marivo-calc: computes what a calculator window shows after Calculate, from the same texts.
#include "args.h"
#include "commands.h"
#include "report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

// Exit status when the output could not be written (a full disk, a closed file).
constexpr int kWriteFailed = 4;

struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>&);
    const char* synopsis; // the options after "marivo-calc NAME"
    const char* summary;
    const char* options; // one line each, aligned
};

const Command kCommands[] = {
    {"bestmix", marivo::cli::RunBestMix,
     "[--max-depth T] [--bottom-time T] [--po2-max T] [--max-n2-depth T]\n"
     "                      [--max-cns T] [--po2-min T] [--min-depth T] [--air-pressure T]\n"
     "                      [--heliair] [--temperature T]",
     "The gas choice (Gaswahl): the best mix for a dive within the oxygen, nitrogen and CNS\n"
     "limits, which limits had to give way, and the density of the mix at the maximum depth.",
     "  --max-depth T         maximum depth, m\n"
     "  --bottom-time T       bottom time, min\n"
     "  --po2-max T           highest O2 partial pressure at the maximum depth, bar\n"
     "  --max-n2-depth T      maximum N2 depth, m\n"
     "  --max-cns T           highest CNS oxygen load, %\n"
     "  --po2-min T           lowest O2 partial pressure, bar\n"
     "  --min-depth T         shallowest depth the mix is breathed at, m\n"
     "  --air-pressure T      air pressure at the surface, bar\n"
     "  --heliair             helium and air only\n"
     "  --temperature T       gas temperature for the density line, °C (default 4)\n"},
    {"correction", marivo::cli::RunCorrection,
     "[--nitrox-o2 T] [--fill-pressure T] [--measured-o2 T] [--desired-o2 T]\n"
     "                         [--mode nitrox|trimix]",
     "The mix correction (Mixkorrektur): how far to bleed a cylinder down, and what to top it\n"
     "up with, when its oxygen share is not the one wanted.",
     "  --nitrox-o2 T         oxygen share of the nitrox to top up with, %\n"
     "  --fill-pressure T     pressure of the filled cylinder, bar\n"
     "  --measured-o2 T       oxygen share measured in the cylinder, %\n"
     "  --desired-o2 T        oxygen share wanted, %\n"
     "  --mode nitrox|trimix  what the cylinder holds (default nitrox)\n"},
    {"fillplan", marivo::cli::RunFillPlan,
     "[--target-o2 T] [--target-n2 T] [--target-he T] [--nitrox-o2 T]\n"
     "                      [--residual-o2 T] [--residual-n2 T] [--residual-he T]\n"
     "                      [--fill-pressure T] [--residual-pressure T] [--volume T]\n"
     "                      [--heliair] [--model classic|gerg] [--real-gas]\n"
     "                      [--fill-temperature T] [--temperature T]\n"
     "                      [--sheet FILE.pdf [--paper a4|letter]]",
     "The fill plan (BLENDA): the partial-pressure fill sequence for a target mix and the\n"
     "litres of free gas each step takes, for ideal gases or with every gas real after\n"
     "GERG-2008.",
     "  --target-o2 T, --target-n2 T, --target-he T\n"
     "                        the mix wanted, %\n"
     "  --nitrox-o2 T         oxygen share of the nitrox component, %\n"
     "  --residual-o2 T, --residual-n2 T, --residual-he T\n"
     "                        the gas left in the cylinder, %\n"
     "  --fill-pressure T     pressure of the full cylinder, bar\n"
     "  --residual-pressure T pressure of the gas left in the cylinder, bar\n"
     "  --volume T            water volume of the cylinder, l\n"
     "  --heliair             blend HeliAir: target fields start empty, one share suffices\n"
     "  --model classic|gerg  classic (default): the ideal-gas plan; gerg: every gas real\n"
     "                        after GERG-2008, at the temperatures below\n"
     "  --real-gas            classic only: correct the helium step for helium's real-gas\n"
     "                        behaviour\n"
     "  --fill-temperature T  gerg only: gas temperature while filling, °C (default 20)\n"
     "  --temperature T       gerg only: temperature once settled, °C (default 20)\n"
     "  --sheet FILE.pdf      also write the fill sheet to print (no display needed)\n"
     "  --paper a4|letter     its paper (default: Letter where the locale uses it, else A4)\n"},
    {"check", marivo::cli::RunMixCheck,
     "[--o2 T] [--he T] [--po2-max T] [--po2-min T] [--air-pressure T]\n"
     "                   [--temperature T] [--o2-narcotic yes|no] [--fill-pressure T]\n"
     "                   [--label FILE.pdf [--four-on-a4]]",
     "The mix check (Mixprüfung): the limits of an analysed mix: maximum operating depth,\n"
     "minimum depth, narcotic and equivalent air depths, gas density and the CNS clock.\n"
     "Maximum depths are rounded down, minimum and equivalent depths and the density up.",
     "  --o2 T, --he T        the mix as analysed, % (N2 is the rest)\n"
     "  --po2-max T           highest O2 partial pressure, bar (default 1,4)\n"
     "  --po2-min T           lowest O2 partial pressure, bar (default 0,16)\n"
     "  --air-pressure T      air pressure at the surface, bar (default 1,013)\n"
     "  --temperature T       gas temperature for the density, °C (default 4)\n"
     "  --o2-narcotic yes|no  whether oxygen counts as narcotic (default yes)\n"
     "  --fill-pressure T     fill pressure for the label, bar (default none)\n"
     "  --label FILE.pdf      also write the cylinder label, 100 x 50 mm (no display needed)\n"
     "  --four-on-a4          the label four times on an A4 sheet instead\n"},
};

const char* const kCommonOptions =
    "common options:\n"
    "  --lang de|en          the German (default) or the English window\n"
    "  --sep C               decimal separator: one printable character, no digit, sign,\n"
    "                        blank or e/E (default: from LC_ALL, LC_NUMERIC, LANG)\n"
    "  --json                print one JSON object instead of the window's text\n"
    "  -h, --help            print this help\n";

const char* const kFieldTexts =
    "Each T is a field's text, read exactly as the window reads it; an option left out\n"
    "takes the window's default text. What a careful blender should know about a result\n"
    "follows it, one line each starting with \"warning: \". See marivo-calc(1).\n";

void PrintUsage(std::FILE* to) {
    std::string text = "usage: marivo-calc COMMAND [--lang de|en] [--sep C] [--json] [options]\n"
                       "       marivo-calc COMMAND --help\n\n"
                       "Computes what a Marivo calculator window shows after Calculate.\n\n"
                       "commands:\n";
    for (const auto& c : kCommands)
        text += std::string("  marivo-calc ") + c.name + " " + c.synopsis + "\n";
    text += std::string("\n") + kCommonOptions + "\n" + kFieldTexts;
    marivo::cli::WriteText(to, text);
}

void PrintCommandUsage(const Command& c) {
    marivo::cli::WriteText(stdout, std::string("usage: marivo-calc ") + c.name + " " + c.synopsis +
                                       "\n\n" + c.summary + "\n\noptions:\n" + c.options + "\n" +
                                       kCommonOptions + "\n" + kFieldTexts);
}

int RunCommand(const Command& c, const std::vector<std::string>& args) {
    try {
        return c.run(args);
    } catch (const marivo::cli::HelpRequested&) {
        PrintCommandUsage(c);
        return 0;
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

int Run(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintUsage(stdout);
        return 0;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const auto& c : kCommands)
        if (c.name == std::string(argv[1]))
            return RunCommand(c, args);
    marivo::cli::WriteText(stderr, "marivo-calc: unknown command '" + std::string(argv[1]) + "'\n");
    PrintUsage(stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const int status = Run(argc, argv);
    // A script must not take a result that never arrived (a full disk) for an empty one.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (!flushed || std::ferror(stdout)) {
        std::fprintf(stderr, "marivo-calc: cannot write the output: %s\n",
                     error ? std::strerror(error) : "write error");
        return kWriteFailed;
    }
    return status;
}
