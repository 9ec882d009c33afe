#include "GameSourceDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CorpusReplay : public ::testing::TestWithParam<FuzzTargets::Target> {};

// Each seed and each reproducer of a fault once found runs through the entry the fuzzer
// drives; one that crashes, hangs or trips a sanitizer again fails here.
TEST_P(CorpusReplay, EveryInputOfTheCorpusRunsClean) {
    const FuzzTargets::Target& target = GetParam();
    const fs::path folder = fs::path(GAME_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / target.name;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << folder;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        const std::vector<std::uint8_t> bytes = ReadBytes(input);
        EXPECT_EQ(target.entry(bytes.data(), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, ::testing::ValuesIn(FuzzTargets::All().begin(), FuzzTargets::All().end()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
