/*
 * Loads layer names from JSON settings and checks them through the global layer lookups. One test
 * reads the game's real asset folder. The other feeds malformed text from memory and expects one
 * logged error and an untouched layer table.
 */
#include "GameSourceDir.h"
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/LayerSettings.h"
#include "Support/EngineTest.h"

using namespace Engine;

using LayerSettingsTest = EngineTesting::EngineTest;

TEST_F(LayerSettingsTest, TheGameLayersLoadFromItsData)
{
    AssetDatabase database(std::make_shared<FolderAssetSource>(GAME_SOURCE_DIR "/assets"));
    ASSERT_TRUE(Physics::LayerSettings::Load(database));
    for (const char* name : {"Default", "MainWall", "Player", "Enemy", "EnemyBody", "JumpingPoint", "UI"})
        EXPECT_GE(Layers::NameToLayer(name), 0) << name;
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    // Default is layer 0, so its bit is 1.
    EXPECT_EQ(LayerMask::GetMask({"Default", "MainWall"}), 1 | 1 << Layers::NameToLayer("MainWall"));
}

TEST_F(LayerSettingsTest, BadDataIsLoggedAndChangesNothing)
{
    auto files = std::make_shared<MemoryAssetSource>();
    AssetDatabase database(files);
    // A wrong element, a missing key and a wrong container type.
    for (const char* text : {R"({"names": ["A", 3]})", R"({"other": []})", R"({"names": "A"})"}) {
        SCOPED_TRACE(text);
        files->Set("Settings/Layers.json", text);
        log->Clear();
        EXPECT_FALSE(Physics::LayerSettings::Load(database));
        ASSERT_EQ(log->Entries().size(), 1u);
        // rfind from position 0 returns 0 only for a prefix match.
        EXPECT_EQ(log->Entries()[0].message.rfind("Data error in assets/Settings/Layers.json at names: ", 0), 0u);
        // A valid leading element isn't applied either.
        EXPECT_EQ(Layers::NameToLayer("A"), -1);
        EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    }
}
