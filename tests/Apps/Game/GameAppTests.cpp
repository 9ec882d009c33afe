/*
 * Runs the built game as a child process and checks what its command line shows: exit code,
 * printed lines and save files. RunGame builds a shell command and collects the output, which the
 * tests then search, so the wording of the messages is part of what they pin down. Each test has
 * its own temporary data folder; runs within one test share it, and the two-launch test depends on
 * that.
 */
#include "GameSourceDir.h"
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>
#include <sys/wait.h>

#include "Support/TempFolder.h"

namespace {

struct RunResult {
    // Stays -1 when the command could not be started, so such a run matches neither an expected 0
    // nor an expected 1.
    int exitCode = -1;
    std::string output; // stdout and stderr
};

// The game keeps its save files in the data folder given by XDG_DATA_HOME (dataHome), so a run
// never touches the user's own.
RunResult RunGame(const std::string& arguments, const std::string& dataHome, const std::string& environment = {}) {
    // The shell reads the leading assignments as environment for this one command. The arguments
    // go in unquoted so that they can hold several flags, which leaves callers to quote their own
    // paths. The final redirection is needed because popen reads stdout only.
    const std::string command = environment + " XDG_DATA_HOME='" + dataHome + "' '" + std::string(GAME_EXECUTABLE) +
                                "' " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    // A line longer than 511 characters arrives in pieces, and appending joins them again.
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) result.output += buffer.data();
    const int status = ::pclose(pipe);
    // pclose returns a wait status, not the exit code, so the code has to be extracted. A process
    // ended by a signal has none and counts as -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A closing newline adds no empty entry: "a\nb\n" gives "a" and "b", so back() is the last line
// printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The one warning a boot gives: the settings record waits for a scene with the settings screen.
// A first launch has no save files yet, which is news, not an error.
bool ExpectedBootWarning(const std::string& line) {
    // Compares the whole line, so a warning with even slightly different text fails the boot test.
    return line == "[W] TService not initialized yet — skipping load data.";
}

TEST(GameApp, BootsTheShippedAssetsThroughTheBootPipelineAndRunsTheFramesAsked) {
    TestSupport::TempFolder data;
    const std::string arguments = std::string("--assets '") + GAME_SOURCE_DIR + "/assets' --frames 60 --dt 0.02";
    // Both launches use the same data folder. The first must report three missing save files and
    // leave them behind; the second must find them and report none.
    for (const bool firstLaunch : {true, false}) {
        SCOPED_TRACE(firstLaunch ? "first launch" : "second launch");
        const RunResult run = RunGame(arguments, data.Path().string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::vector<std::string> lines = Lines(run.output);
        // Must be an ASSERT: calling back() on an empty vector is undefined, so the test has to
        // stop here.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "Ran 60 frames");
        int missingFiles = 0;
        for (const std::string& line : lines) {
            // rfind with position 0 can match only at the start of the line, so this is a prefix
            // test. An "[E]" further along in a message does not count.
            EXPECT_NE(line.rfind("[E]", 0), 0u) << line;
            if (line.rfind("[W]", 0) == 0) {
                EXPECT_TRUE(ExpectedBootWarning(line)) << line;
            }
            if (line.rfind("[I] Файл сохранения не найден: ", 0) == 0) ++missingFiles;
        }
        EXPECT_EQ(missingFiles, firstLaunch ? 3 : 0);
        // The boot list ran to its save loads: the offers file is read last.
        EXPECT_NE(run.output.find("[I] OfferSaveLoader end"), std::string::npos) << run.output;
        for (const char* file : {"game.save", "settings.save", "offers.save"})
            EXPECT_TRUE(std::filesystem::exists(data.Path() / "Corvel" / file)) << file;
    }
}

// Without a display, or when asked, the game runs headless and says so in its first line.
TEST(GameApp, RunsHeadlessWithoutADisplayAndSaysSo) {
    TestSupport::TempFolder data;
    const std::string assets = std::string("--assets '") + GAME_SOURCE_DIR + "/assets' --frames 3 --dt 0.02";
    // The second case also runs without a display, yet expects the flag as the reason, so the flag
    // takes precedence in the message.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Running headless: no window could be opened (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        {" --headless", "Running headless (--headless)"},
    };
    for (const auto& [flag, line] : cases) {
        SCOPED_TRACE(line);
        // Emptying both variables for the child makes the outcome independent of the desktop the
        // tests run on.
        const RunResult run = RunGame(assets + flag, data.Path().string(), "DISPLAY= WAYLAND_DISPLAY=");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::vector<std::string> lines = Lines(run.output);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), line);
        EXPECT_EQ(lines.back(), "Ran 3 frames");
    }
}

TEST(GameApp, HelpListsTheFlags) {
    TestSupport::TempFolder data;
    const RunResult run = RunGame("--help", data.Path().string());
    EXPECT_EQ(run.exitCode, 0);
    // Looks for the flag names only, so the help text around them can be reworded freely.
    for (const char* flag : {"--assets", "--frames", "--dt"}) EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
}

TEST(GameApp, MissingDataIsAClearErrorWithExitCodeOne) {
    // Each folder lets loading get one step further before it fails: no build list at all, then a
    // list naming a scene file that is absent, then a scene entry without a file.
    TestSupport::TempFolder noList;
    TestSupport::TempFolder noScene;
    TestSupport::TempFolder::Write(noScene.File("BuildList.json"),
                                   R"({"scenes": [{"name": "Bootstrap", "file": "Scenes/Bootstrap.json"}]})");
    TestSupport::TempFolder fileless;
    TestSupport::TempFolder::Write(fileless.File("BuildList.json"), R"({"scenes": [{"name": "Bootstrap"}]})");
    // The data cases expect two texts, the cause in the data and the final error, so losing either
    // one fails the test.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"--assets /nonexistent/assets", {"error: assets folder not found: /nonexistent/assets"}},
        {"--assets '" + noList.Path().string() + "'",
         {"Data error in assets/BuildList.json: file not found", "error: the build list"}},
        {"--assets '" + noScene.Path().string() + "'",
         {"Data error in assets/Scenes/Bootstrap.json: file not found",
          "error: scene 'Bootstrap' (build index 0) could not be loaded"}},
        {"--assets '" + fileless.Path().string() + "'",
         {"Scene 'Bootstrap' (build index 0) has no file in the build list",
          "error: scene 'Bootstrap' (build index 0) could not be loaded"}},
    };
    for (const auto& [arguments, texts] : cases) {
        SCOPED_TRACE(arguments);
        const RunResult run = RunGame(arguments + " --frames 3", noList.Path().string());
        EXPECT_EQ(run.exitCode, 1);
        for (const std::string& text : texts) EXPECT_NE(run.output.find(text), std::string::npos) << run.output;
        // The closing "Ran N frames" line must be absent, which shows that no run was reported as
        // completed.
        EXPECT_EQ(run.output.find("Ran "), std::string::npos);
    }
}

TEST(GameApp, BadFlagValuesAreRefusedWithAClearMessage) {
    TestSupport::TempFolder data;
    // The two kinds of refusal are kept apart: nan counts as no number, while inf is a number out
    // of range. Likewise 2.5 is no valid frame count, but 99999999999 is a whole number above the
    // limit of 2147483647.
    const std::pair<std::string, std::string> cases[] = {
        {"--dt nan", "--dt: 'nan' is not a number"},
        {"--dt abc", "--dt: 'abc' is not a number"},
        {"--dt inf", "--dt: inf is out of range: a frame is more than 0 and at most 1 s"},
        {"--dt 1e300", "--dt: 1e300 is out of range: a frame is more than 0 and at most 1 s"},
        {"--dt 0", "--dt: 0 is out of range: a frame is more than 0 and at most 1 s"},
        {"--dt -0.5", "--dt: -0.5 is out of range: a frame is more than 0 and at most 1 s"},
        {"--frames abc", "--frames: 'abc' is not a number"},
        {"--frames 2.5", "--frames: '2.5' is not a number"},
        {"--frames -1", "--frames: -1 is out of range: frames are 0 to 2147483647"},
        {"--frames 99999999999", "--frames: 99999999999 is out of range: frames are 0 to 2147483647"},
        {"--dt 1e15", "--dt: 1e15 is out of range: a frame is more than 0 and at most 1 s"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments);
        // No assets: a value the flags let through ends in "assets folder not found".
        const RunResult run = RunGame(arguments + " --assets /nonexistent", data.Path().string());
        // Greater than 0 instead of merely unequal, so the -1 of a run that never started does not
        // pass as a refusal.
        EXPECT_GT(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Ran "), std::string::npos);
    }
}

} // namespace
