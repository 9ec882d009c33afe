/*
 * Checks what the analytics manager writes to the log and the preferences when it activates, meets
 * a second manager or sends events. The service, the preferences and the file paths are static
 * state, so the fixture resets them around each test. MakeManager only builds a configured
 * manager; the tests look for its activation after the Step that follows. Results are then read
 * back from the captured log through Lines, in the order they were written.
 */
#include "GameSourceDir.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Analytics/AnalyticsService.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/UI/UICalls.h"
#include "Game/Sdks/AnalyticsManager.h"
#include "Game/Sdks/SendAnalyticsOnClick.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

using Game::Sdks::AnalyticsManager;

namespace {

constexpr const char* KEY = "0123abcd-4567-89ef-0123-456789abcdef";

class AnalyticsManagerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ::unsetenv(Engine::AnalyticsService::API_KEY_SETTING);
        // Preferences are reset only once the data path points into this test's own temporary
        // folder.
        Engine::FileSystem::SetPersistentDataPath(_folder.Path().string());
        Engine::Preferences::Reset();
        Engine::AnalyticsService::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Preferences::Reset();
        // The path is reset here because _folder is destroyed with the fixture, after TearDown has
        // run.
        Engine::FileSystem::Reset();
        Engine::AnalyticsService::Reset();
    }

    // Sets the settings before returning, so they are in place when the caller's next Step
    // activates the manager.
    std::shared_ptr<AnalyticsManager> MakeManager(const std::string& name = "Analytics") {
        auto manager = Engine::GameObject::Create(name)->AddComponent<AnalyticsManager>();
        auto settings = std::make_shared<Game::Sdks::AnalyticsSettings>();
        settings->ApiKey = KEY;
        manager->SetSettings(settings);
        return manager;
    }

    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries()) lines.push_back(entry.message);
        return lines;
    }

    TestSupport::TempFolder _folder;
};

} // namespace

TEST_F(AnalyticsManagerTest, TheFirstLaunchActivatesWithoutTheUpdateMarkAndLaterOnesWithIt) {
    auto first = MakeManager();
    Step();
    EXPECT_EQ(AnalyticsManager::Instance(), first);
    EXPECT_TRUE(Engine::AnalyticsService::IsActive());
    EXPECT_EQ(Engine::Preferences::GetInt("AnalyticsManager_FirstLaunch"), 1);

    // A manager of a later scene registers again; then the preferences are wiped.
    Engine::Destroy(first->GameObject());
    // This step lets the destruction take effect before another manager is made; a second one
    // alongside a living first would remove itself.
    Step();
    auto second = MakeManager();
    Step();
    EXPECT_EQ(AnalyticsManager::Instance(), second);
    Engine::Destroy(second->GameObject());
    Step();
    Engine::Preferences::DeleteAll();
    MakeManager();
    Step();

    // Building the expected text with MaskedKey keeps the test independent of how the masking
    // looks. The middle line carries the update mark because the first launch left
    // AnalyticsManager_FirstLaunch at 1, and DeleteAll then makes the third a first launch again.
    const std::string masked = Engine::AnalyticsService::MaskedKey(KEY);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Analytics: activated with key " + masked + " (first launch)",
                                                 "Analytics: activated with key " + masked +
                                                     " (update of an earlier installation)",
                                                 "Analytics: activated with key " + masked + " (first launch)"}));
}

TEST_F(AnalyticsManagerTest, ASecondManagerInTheSceneLogsAndRemovesItself) {
    auto first = MakeManager("first");
    Step();
    auto second = MakeManager("second");
    Step();
    // The test still holds a pointer to the removed component, so its end shows through IsAlive
    // and not as a null pointer.
    EXPECT_FALSE(Engine::IsAlive(second));
    EXPECT_EQ(AnalyticsManager::Instance(), first);
    // Entry 0 is the first manager's activation and entry 1 the error; the assertion guards the
    // indexing below.
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1], "more than 1 analytics manager!");
    EXPECT_EQ(log->Entries()[1].level, Engine::LogLevel::Error);
}

TEST_F(AnalyticsManagerTest, EventsAreReportedWithOrWithoutAManager) {
    // The quotes inside the quest id must come out escaped, or the logged parameters would not be
    // valid JSON.
    AnalyticsManager::SendQuestCompletedEvent("Prologue \"1\"");
    AnalyticsManager::SendEvent("interface_weapons_set_kit_01");
    auto button = Engine::GameObject::Create("button")->AddComponent<Game::Sdks::SendAnalyticsOnClick>();
    button->IdToSend = "open_shop";
    EXPECT_TRUE(Engine::UI::UICalls::Invoke(*button, "Send"));

    EXPECT_EQ(Lines(), (std::vector<std::string>{"Analytics event: Quest Completed {\"questId\":\"Prologue \\\"1\\\"\"}",
                                                 "Analytics event: interface_weapons_set_kit_01",
                                                 "Analytics event: open_shop"}));
}

TEST_F(AnalyticsManagerTest, TheEnginesKeySettingWinsOverTheSettingsAsset) {
    Engine::AssetDatabase assets(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
    auto settings = assets.Load<Game::Sdks::AnalyticsSettings>("Configs/AnalyticsSettings.json");
    ASSERT_TRUE(settings);

    ::setenv(Engine::AnalyticsService::API_KEY_SETTING, KEY, 1);
    // Built by hand because MakeManager would put KEY into the settings, and then the asset would
    // play no part.
    auto manager = Engine::GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
    manager->SetSettings(settings);
    // The step has to run while the variable is set, as activation happens in it.
    Step();
    ::unsetenv(Engine::AnalyticsService::API_KEY_SETTING);
    EXPECT_TRUE(Engine::AnalyticsService::IsActive()); // the engine's setting wins over the asset
}
