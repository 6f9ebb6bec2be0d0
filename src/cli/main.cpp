// marivo-calc: computes what a calculator window shows after Calculate, from the same texts.
#include "args.h"
#include "commands.h"
#include "report.h"
#ifdef __EMSCRIPTEN__
#include "nodehost.h"
#endif

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it needs.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

// Exit status when the output could not be written (a full disk, a closed file).
constexpr int kWriteFailed = 4;

using marivo::cli::Command;

// Asked for at run time, not at start-up: the commands' option tables are built in other files,
// whose statics may not exist yet while this file's are made.
const std::array<const Command*, 5>& Commands() {
    static const std::array<const Command*, 5> commands = {
        &marivo::cli::BestMixCommand(), &marivo::cli::BlendCommand(),
        &marivo::cli::CorrectionCommand(), &marivo::cli::FillPlanCommand(),
        &marivo::cli::MixCheckCommand()};
    return commands;
}

// The options after "marivo-calc NAME", with the breaks the table asks for.
std::string Synopsis(const Command& c) {
    std::string text;
    for (const auto& o : c.options) {
        if (!text.empty())
            text += o.newLine ? "\n" + std::string(c.synopsisIndent, ' ') : " ";
        text += std::string("[--") + o.name + (o.value ? std::string(" ") + o.value : "") + "]";
    }
    return text;
}

// One line per description: the options it describes, then its text from column 24.
std::string OptionLines(const Command& c) {
    constexpr std::size_t kColumn = 24;
    const std::string indent(kColumn, ' ');
    std::string text;
    std::string names;
    for (const auto& o : c.options) {
        if (!names.empty())
            names += ", ";
        names += std::string("--") + o.name + (o.value ? std::string(" ") + o.value : "");
        if (o.help.text.empty())
            continue;
        text += "  " + names;
        if (names.size() + 2 < kColumn)
            text += std::string(kColumn - 2 - names.size(), ' ');
        else
            text += "\n" + indent;
        for (const char h : o.help.text)
            text += h == '\n' ? "\n" + indent : std::string(1, h);
        text += "\n";
        names.clear();
    }
    return text;
}

const char* const kCommonOptions =
    "common options:\n"
    "  --lang de|en          the German (default) or the English window\n"
    "  --sep C               decimal separator: one printable character, no digit, sign,\n"
    "                        blank or e/E (default: from LC_ALL, LC_NUMERIC, LANG)\n"
    "  --json                print one JSON object instead of the window's text\n"
    "  --units metric|imperial\n"
    "                        the units every option is read and every result shown in\n"
    "                        (default metric): psi, ft, °F and cu ft in imperial units\n"
    "  -h, --help            print this help\n";

const char* const kFieldTexts =
    "Each T is a field's text, read exactly as the window reads it; an option left out\n"
    "takes the window's default text. What a careful blender should know about a result\n"
    "follows it, one line each starting with \"warning: \". See marivo-calc(1).\n";

void PrintUsage(std::FILE* to) {
    std::string text = "usage: marivo-calc COMMAND [--lang de|en] [--sep C] [--json]\n"
                       "                          [--units metric|imperial] [options]\n"
                       "       marivo-calc COMMAND --help\n\n"
                       "Computes what a Marivo calculator window shows after Calculate.\n\n"
                       "commands:\n";
    for (const Command* c : Commands())
        text += std::string("  marivo-calc ") + c->name + " " + Synopsis(*c) + "\n";
    text += std::string("\n") + kCommonOptions + "\n" + kFieldTexts;
    marivo::cli::WriteText(to, text);
}

void PrintCommandUsage(const Command& c) {
    marivo::cli::WriteText(stdout, std::string("usage: marivo-calc ") + c.name + " " + Synopsis(c) +
                                       "\n\n" + c.summary + "\n\noptions:\n" + OptionLines(c) +
                                       "\n" + kCommonOptions + "\n" + kFieldTexts);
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

// The arguments after the program's name.
int Run(const std::vector<std::string>& argv) {
    if (argv.empty()) {
        PrintUsage(stderr);
        return 2;
    }
    if (argv[0] == "--help" || argv[0] == "-h") {
        PrintUsage(stdout);
        return 0;
    }
    const std::vector<std::string> args(argv.begin() + 1, argv.end());
    for (const Command* c : Commands())
        if (c->name == argv[0])
            return RunCommand(*c, args);
    marivo::cli::WriteText(stderr, "marivo-calc: unknown command '" + argv[0] + "'\n");
    PrintUsage(stderr);
    return 2;
}

#ifdef _WIN32
// Windows passes main its arguments in the ANSI code page, which cannot hold every character;
// the wide ones can, and go on as UTF-8 like everywhere else.
std::vector<std::string> Arguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; wide && i < count; ++i) {
        const int bytes =
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(bytes > 0 ? static_cast<std::size_t>(bytes) : 1, '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arg.data(), bytes, nullptr, nullptr);
        arg.pop_back(); // the terminating zero
        args.push_back(arg);
    }
    LocalFree(wide);
    return args;
}
#else
std::vector<std::string> Arguments(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
    // node decodes its arguments; the bytes given are what the native program reads.
    std::vector<std::string> raw;
    if (marivo::cli::HostArguments(raw) && raw.size() + 1 == static_cast<std::size_t>(argc))
        return raw;
#endif
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}
#endif

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The bytes as written on every system: no line end becomes CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    const int status = Run(Arguments(argc, argv));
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
