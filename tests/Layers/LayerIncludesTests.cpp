/*
 * Scans the sources under src for quoted includes and fails if one breaks the layer order.
 * QuotedIncludesUnder collects file, line and target, the folder helpers map both ends to a Layer,
 * and the test compares the two and reports all offenders in one message.
 */
#include "GameSourceDir.h"
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The layers look only down: engine <- framework <- game. A quoted include names its layer by its
// first folder; one that points up (or into an engine folder the framework does not use) fails.
namespace {

namespace fs = std::filesystem;

// The order is the rule itself: the test compares these values as numbers, so a new layer has to
// be placed by its height.
enum class Layer { Engine, Framework, Game, Other };

Layer LayerOfFolder(const std::string& first) {
    if (first == "Engine") return Layer::Engine;
    if (first == "Plugins") return Layer::Framework;
    if (first == "Game" || first == "Modules") return Layer::Game;
    return Layer::Other;
}

const char* Name(Layer layer) {
    switch (layer) {
    case Layer::Engine: return "engine";
    case Layer::Framework: return "framework";
    case Layer::Game: return "game";
    case Layer::Other: break;
    }
    return "other";
}

// The engine's base, the only part of it the framework builds on.
const std::set<std::string> FRAMEWORK_ENGINE_FOLDERS = {"Core", "Data", "Math", "Physics", "Scene", "UI"};

struct Include {
    std::string file;
    int line;
    std::string target;
};

std::vector<Include> QuotedIncludesUnder(const fs::path& root) {
    // The backslash before the last quote matters: a bare quote after the closing parenthesis
    // would end the raw string there. Includes in angle brackets do not match.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            ++line;
            std::smatch match;
            // Paths are stored relative to the root with forward slashes, which the folder helpers
            // split on whatever the platform.
            if (std::regex_search(text, match, include))
                found.push_back({fs::relative(entry.path(), root).generic_string(), line, match[1].str()});
        }
    }
    return found;
}

// Without a slash find gives npos and the whole name comes back, so "Foo.h" ends up as Other.
std::string FirstFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// "Engine/Core/Time.h" gives "Core". A header directly in the first folder gives an empty string,
// which is not in the allowed set.
std::string SecondFolder(const std::string& path) {
    const std::size_t first = path.find('/');
    if (first == std::string::npos) return {};
    const std::size_t second = path.find('/', first + 1);
    return second == std::string::npos ? std::string() : path.substr(first + 1, second - first - 1);
}

TEST(Layers, NoIncludePointsUpALayer) {
    const fs::path src = fs::path(GAME_SOURCE_DIR) / "src";
    const std::vector<Include> includes = QuotedIncludesUnder(src);
    // Guards against a wrong path, where an almost empty scan would otherwise pass.
    ASSERT_GT(includes.size(), 1000u) << "the source tree was not found under " << src;
    std::string wrong;
    for (const Include& include : includes) {
        const Layer from = LayerOfFolder(FirstFolder(include.file));
        const Layer to = LayerOfFolder(FirstFolder(include.target));
        if (to == Layer::Other) continue; // a file beside it, or a generated header
        // A file in Engine that includes from Game compares 2 with 0 and is reported; the reverse
        // is allowed.
        const bool up = static_cast<int>(to) > static_cast<int>(from);
        const bool outsideBase = from == Layer::Framework && to == Layer::Engine &&
                                 !FRAMEWORK_ENGINE_FOLDERS.contains(SecondFolder(include.target));
        if (up || outsideBase)
            wrong += "  " + include.file + ":" + std::to_string(include.line) + " (" + Name(from) + ") includes " +
                     include.target + " (" + Name(to) + (outsideBase ? ", not the engine's base" : "") + ")\n";
    }
    EXPECT_TRUE(wrong.empty()) << "includes that point up a layer:\n" << wrong;
}

} // namespace
