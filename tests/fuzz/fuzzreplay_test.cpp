// Replays every seed and every reproducer a fuzzer ever failed on through the check that fuzzer
// runs, so the normal test run (and its sanitizer build) keeps them fixed.
#include "fuzzcheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace marivo::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    if (fs::is_directory(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file() && entry.path().filename() != ".gitkeep")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzReplay : public testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, SeedsHold) {
    const auto files = FilesIn(fs::path(MARIVO_FUZZ_DIR) / "corpus" / GetParam().name);
    ASSERT_FALSE(files.empty()) << "no seeds for " << GetParam().name;
    for (const auto& file : files)
        EXPECT_EQ(GetParam().check(Contents(file)), "") << file;
}

TEST_P(FuzzReplay, ReproducersHold) {
    for (const auto& file : FilesIn(fs::path(MARIVO_FUZZ_DIR) / "regressions" / GetParam().name))
        EXPECT_EQ(GetParam().check(Contents(file)), "") << file;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace marivo::fuzz
