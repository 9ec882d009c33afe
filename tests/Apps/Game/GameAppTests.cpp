#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "Support/TempFolder.h"

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output; // stdout and stderr
};

RunResult RunGame(const std::string& arguments) {
    const std::string command = std::string("'") + GAME_EXECUTABLE + "' " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) result.output += buffer.data();
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(GameApp, RunsTheShippedAssetsForTheFramesAsked) {
    const RunResult run = RunGame(std::string("--assets '") + GAME_SOURCE_DIR + "/assets' --frames 5 --dt 0.02");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "Ran 5 frames\n");
}

TEST(GameApp, HelpListsTheFlags) {
    const RunResult run = RunGame("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* flag : {"--assets", "--frames", "--dt"}) EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
}

TEST(GameApp, MissingDataIsAClearErrorWithExitCodeOne) {
    TestSupport::TempFolder noList;
    TestSupport::TempFolder noScene;
    TestSupport::TempFolder::Write(noScene.File("BuildList.json"),
                                   R"({"scenes": [{"name": "Bootstrap", "file": "Scenes/Bootstrap.json"}]})");
    TestSupport::TempFolder fileless;
    TestSupport::TempFolder::Write(fileless.File("BuildList.json"), R"({"scenes": [{"name": "Bootstrap"}]})");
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
        const RunResult run = RunGame(arguments + " --frames 3");
        EXPECT_EQ(run.exitCode, 1);
        for (const std::string& text : texts) EXPECT_NE(run.output.find(text), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Ran "), std::string::npos);
    }
}

} // namespace
