/*
 * Sends the JSON assets for enemies through the real asset database and lets the log judge the
 * result. Files under AI and Configs/Enemies are only loaded, while enemy templates are also
 * instantiated in the level that SpeciesScene sets up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Data/ObjectTemplate.h"
#include "GameSourceDir.h"
#include "SpeciesScene.h"

namespace {

class SpeciesAssetsTest : public SpeciesTesting::SpeciesScene {};

// The JSON files of an assets folder, as asset paths.
std::vector<std::string> AssetFiles(const std::string& folder) {
    const std::filesystem::path root = std::filesystem::path(GAME_SOURCE_DIR) / "assets";
    std::vector<std::string> files;
    // Load takes paths relative to assets, so a file becomes for example AI/Name.json.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
        if (entry.path().extension() == ".json") files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(SpeciesAssetsTest, EveryGraphConfigAndTemplateLoadsAndEveryTemplateInstantiates)
{
    std::vector<std::string> loaded;
    for (const char* folder : {"AI", "Configs/Enemies"})
        for (const auto& path : AssetFiles(folder))
            if (assets->Load(path)) loaded.push_back(path);
    for (const auto& path : AssetFiles("Templates/Enemies")) {
        auto prefab = assets->Load<Engine::ObjectTemplate>(path);
        if (prefab && prefab->Instantiate()) loaded.push_back(path);
    }
    // One frame lets the new objects start, so what they log then is checked too.
    Step();
    // Empty folders would log no problem, so the count keeps the test from passing on nothing.
    EXPECT_GE(loaded.size(), 4u);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

} // namespace
