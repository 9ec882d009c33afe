#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/BuildList.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Physics/LayerSettings.h"
#include "Engine/Presentation/Presenter.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Scene/SceneManager.h"
#include "Modules/SaveSystem/AesEncryptionUtils.h"
#include "Modules/SaveSystem/SaveLoadSettings.h"

namespace {

constexpr const char* SAVE_SETTINGS_FILE = "Configs/SaveLoadSettings.json";
// The longest frame the flags take, in seconds; a longer one is a typo, and the engine would
// not catch it up anyway.
constexpr double MAXIMUM_DT = 1.0;

// The whole text as a number, or nothing (leading spaces, trailing text and "nan" refused).
std::optional<double> ParseNumber(const std::string& text) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || std::isnan(value)) return std::nullopt;
    return value;
}

std::string CheckFrames(std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size() || error == std::errc::invalid_argument)
        return "'" + text + "' is not a number";
    if (error == std::errc::result_out_of_range || value < 0 || value > std::numeric_limits<int>::max())
        return fmt::format("{0} is out of range: frames are 0 to {1}", text, std::numeric_limits<int>::max());
    return {};
}

std::string CheckDt(std::string& text) {
    const std::optional<double> value = ParseNumber(text);
    if (!value) return "'" + text + "' is not a number";
    if (!std::isfinite(*value) || !(*value > 0.0) || *value > MAXIMUM_DT)
        return fmt::format("{0} is out of range: a frame is more than 0 and at most {1} s", text, MAXIMUM_DT);
    return {};
}

// The project settings the scenes rely on: layer and navigation area names, quality levels and
// the save key. A missing or bad file is logged by its loader and the engine keeps its defaults;
// only a key text the cipher cannot take stops the start (false).
bool LoadProjectSettings(Engine::AssetDatabase& database) {
    Engine::Physics::LayerSettings::Load(database);
    Engine::Nav::NavMesh::LoadAreaSettings(database);
    Engine::Rendering::QualitySettings::Load(database);
    const auto save = database.Load<Modules::SaveSystem::SaveLoadSettings>(SAVE_SETTINGS_FILE);
    if (!save) return true;
    try {
        Modules::SaveSystem::AesEncryptionUtils::SetKeyText(save->SaveKeyText);
    } catch (const Engine::ArgumentException& error) {
        std::fprintf(stderr, "error: the save key text of %s is refused: %s\n",
                     Engine::AssetDatabase::DisplayName(SAVE_SETTINGS_FILE).c_str(), error.what());
        return false;
    }
    return true;
}

// How the frames run: in a window when one can be opened, else headless.
struct Display {
    bool headless = false;
    Engine::Presentation::WindowSettings window;
    bool framesGiven = false; // a window runs until closed unless --frames is given
    bool dtGiven = false;     // a window steps by the clock unless --dt is given
    std::string screenshot;   // a PNG of the window's last frame, when given
};

// Reads the project settings and the build list from the assets folder, loads scene 0 and runs
// the frames, in a window or headless.
int Run(const std::string& assets, int frames, float dt, const Display& display) {
    if (!std::filesystem::is_directory(assets)) {
        std::fprintf(stderr, "error: assets folder not found: %s\n", assets.c_str());
        return 1;
    }
    std::unique_ptr<Engine::Presentation::Presenter> presenter;
    if (display.headless) {
        std::printf("Running headless (--headless)\n");
    } else {
        std::string whyNot;
        presenter = Engine::Presentation::Presenter::Open({display.window, assets}, whyNot);
        if (!presenter) std::printf("Running headless: no window could be opened (%s)\n", whyNot.c_str());
    }
    std::fflush(stdout);
    auto database = std::make_shared<Engine::AssetDatabase>(std::make_shared<Engine::FolderAssetSource>(assets));
    Engine::AssetDatabase::SetMain(database);
    if (!LoadProjectSettings(*database)) return 1;
    const auto buildList = Engine::BuildList::Load(*database);
    if (!buildList) {
        std::fprintf(stderr, "error: the build list %s could not be read\n",
                     (std::filesystem::path(assets) / Engine::BuildList::FILE_NAME).string().c_str());
        return 1;
    }
    if (buildList->Entries().empty() || buildList->Entries().front().name.empty()) {
        std::fprintf(stderr, "error: the build list has no scene at build index 0\n");
        return 1;
    }
    buildList->Install(database);
    if (!Engine::SceneManager::LoadScene(0)) {
        std::fprintf(stderr, "error: scene '%s' (build index 0) could not be loaded\n",
                     buildList->Entries().front().name.c_str());
        return 1;
    }
    if (presenter) {
        frames = presenter->Run(display.framesGiven ? frames : -1, display.dtGiven ? dt : 0.0f);
        if (!display.screenshot.empty()) {
            presenter->Draw();
            if (presenter->ReadFrame().WritePng(display.screenshot))
                std::printf("Wrote the last frame to %s\n", display.screenshot.c_str());
        }
    } else {
        for (int frame = 0; frame < frames; ++frame) {
            Engine::Runtime::Step(dt);
            // Headless frames take no real time: let the file work asked for in a frame finish
            // before the next, as it would within a frame on a device, so runs are repeatable.
            Engine::FileSystem::WaitForPendingOperations();
        }
    }
    std::printf("Ran %d frames\n", frames);
    Engine::Runtime::Reset();
    presenter.reset();
    Engine::FileSystem::WaitForPendingOperations();
    Engine::AssetDatabase::SetMain(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"The game, in a window when a display is present, else headless"};
    Display display;
    std::string assets = GAME_DEFAULT_ASSETS;
    int frames = 600;
    double dt = 1.0 / 60.0;
    app.add_option("--assets", assets, "Folder of the game's data files")->capture_default_str();
    app.add_option("--frames", frames, "Frames to run")->check(CLI::Validator(CheckFrames, "0 and up"))->capture_default_str();
    app.add_option("--dt", dt, "Seconds per frame (at most 1)")
        ->check(CLI::Validator(CheckDt, "above 0, at most 1"))
        ->capture_default_str();
    app.add_flag("--headless", display.headless, "Run without a window even where a display is present");
    app.add_option("--width", display.window.width, "Window width in pixels")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--height", display.window.height, "Window height in pixels")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_flag("--fullscreen", display.window.fullScreen, "Fill the screen");
    app.add_option("--screenshot", display.screenshot, "Write the window's last frame to this PNG file");
    CLI11_PARSE(app, argc, argv);
    display.framesGiven = app.count("--frames") > 0;
    display.dtGiven = app.count("--dt") > 0;
    return Run(assets, frames, static_cast<float>(dt), display);
}
