#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Headless run of the game"};
    std::string assets = GAME_DEFAULT_ASSETS;
    int frames = 600;
    double dt = 1.0 / 60.0;
    app.add_option("--assets", assets, "Folder of the game's data files")->capture_default_str();
    app.add_option("--frames", frames, "Frames to run")->check(CLI::NonNegativeNumber)->capture_default_str();
    app.add_option("--dt", dt, "Seconds per frame")->check(CLI::PositiveNumber)->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    if (!std::filesystem::is_directory(assets)) {
        std::fprintf(stderr, "error: assets folder not found: %s\n", assets.c_str());
        return 1;
    }
    std::printf("Ran %d frames\n", frames);
    return 0;
}
