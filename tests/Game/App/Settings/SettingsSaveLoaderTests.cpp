#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Game/App/AppContext.h"
#include "Game/App/Settings/AimModeSettingsPresenter.h"
#include "Game/App/Settings/LanguageSaveLoader.h"
#include "Game/App/Settings/LanguageSettingsPresenter.h"
#include "Game/App/Settings/SettingsSaveController.h"
#include "Game/App/Settings/SettingsSaveLoader.h"
#include "Game/App/Settings/SettingsSaver.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/Patches/PatchGameStateSaver.h"
#include "Modules/SaveSystem/Patches/ResourcesPatchCatalog.h"
#include "Plugins/Corvel/Context/Context.h"
#include "Support/SaveFixture.h"

using namespace Game::Settings;
using namespace Modules::SaveSystem;

namespace {

class SettingsSaving : public EngineTesting::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Engine::AssetDatabase::SetMain(std::make_shared<Engine::AssetDatabase>(
            std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets")));
        auto app = Engine::GameObject::Create("App")->AddComponent<App::AppContext>();
        manager = std::make_shared<SaveLoadManager>(std::make_shared<PatchGameStateSaver>(
            2, std::make_shared<BinaryAesGameStateSaver>("settings.save"),
            std::make_shared<ResourcesPatchCatalog>("SettingPatches", "SettingSavePatchV")));
        manager->AddSaveLoader(std::make_shared<SettingsSaveLoader>());
        manager->AddSaveLoader(std::make_shared<LanguageSaveLoader>());
        Corvel::Contexts::AppContextAPI::AddSettingsSaveLoadManager(*app, manager);
        scene = std::make_shared<Corvel::Contexts::Context>("Scene");
        view = std::make_shared<SettingsView>();
        Corvel::Contexts::GameContextAPI::AddSettingsView(*scene, view);
        SettingsSaver::SetCurrentSceneContext([this] { return scene; });
    }
    void TearDown() override {
        SettingsSaver::SetCurrentSceneContext(nullptr);
        AimModeSettingsPresenter::SetAimMode(AimMode::Auto);
        LanguageSettingsPresenter::SetLanguageIndexValue(0);
        Engine::AssetDatabase::SetMain(nullptr);
        SaveFixture::TearDown();
    }

    void StoreFile(GameState state) {
        ASSERT_TRUE(Run(BinaryAesGameStateSaver("settings.save").SaveState(std::make_shared<GameState>(std::move(state)))).Success);
    }
    GameState OnDisk() { return *Run(BinaryAesGameStateSaver("settings.save").LoadState()).Value; }

    std::shared_ptr<SaveLoadManager> manager;
    std::shared_ptr<Corvel::Contexts::Context> scene;
    std::shared_ptr<SettingsView> view;
};

} // namespace

TEST_F(SettingsSaving, AFirstStartGivesTheDefaultsAndTheFirstSaveWritesThem) {
    ASSERT_TRUE(Run(view->SettingsSaveController().LoadSettings()).Success);
    EXPECT_EQ(view->QualityLevel(), 1);
    EXPECT_FLOAT_EQ(view->RenderScale(), 0.5f);
    EXPECT_EQ(view->FpsIndex(), 1);
    EXPECT_FLOAT_EQ(view->MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(view->SoundVolume(), 0.5f);
    EXPECT_EQ(AimModeSettingsPresenter::GetAimMode(), AimMode::Auto);
    EXPECT_EQ(LanguageSettingsPresenter::LanguageIndex(), 0);
    EXPECT_TRUE(log->Contains("<color=#F8FF00>SettingsSaveController: load await</color>"));
    EXPECT_TRUE(log->Contains("<color=#F8FF00>SettingsSaveController: end await</color>"));

    ASSERT_TRUE(Run(SettingsSaver::Save()).Success);
    EXPECT_EQ(OnDisk(), (GameState{{"LanguageSaveData", R"({"LanguageIndex":0})"},
                                   {"SettingsSaveData", R"({"MusicVolume":0.5,"SoundVolume":0.5,"RenderScale":0.5,)"
                                                        R"("QualityLevel":1,"TargetFpsIndex":1,"ResolutionIndex":0,"AimModeIndex":0})"},
                                   {"version", "2"}}));
}

TEST_F(SettingsSaving, StoredValuesAreCorrectedWhereTheyAreApplied) {
    struct Case {
        const char* stored;
        const char* written;
    };
    const Case cases[] = {
        {R"({"RenderScale":0.1,"AimModeIndex":5,"MusicVolume":0.73,"SoundVolume":0.73,"QualityLevel":9,"ResolutionIndex":4})",
         R"({"MusicVolume":0.73,"SoundVolume":0.73,"RenderScale":0.3,"QualityLevel":2,"TargetFpsIndex":0,"ResolutionIndex":0,"AimModeIndex":1})"},
        {R"({"RenderScale":1.7,"AimModeIndex":0,"MusicVolume":1.5,"SoundVolume":-1,"QualityLevel":-3,"TargetFpsIndex":7})",
         R"({"MusicVolume":1.0,"SoundVolume":0.0,"RenderScale":1.0,"QualityLevel":0,"TargetFpsIndex":7,"ResolutionIndex":0,"AimModeIndex":0})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        StoreFile(GameState{{"SettingsSaveData", c.stored}, {"version", "2"}});
        ASSERT_TRUE(Run(view->SettingsSaveController().LoadSettings()).Success);
        ASSERT_TRUE(Run(SettingsSaver::Save()).Success);
        EXPECT_EQ(OnDisk().at("SettingsSaveData"), c.written);
    }
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "SetupFpsIndex called before FPS options initialized."));
}

TEST_F(SettingsSaving, AnOldSettingsFileIsPatchedBeforeTheLoadersReadIt) {
    StoreFile(GameState{{"SettingsSaveData", R"({"MusicVolume":0.25,"SoundVolume":1,"RenderScale":0.8,"LanguageIndex":3})"}});
    ASSERT_TRUE(Run(view->SettingsSaveController().LoadSettings()).Success);
    EXPECT_EQ(LanguageSettingsPresenter::LanguageIndex(), 3);
    EXPECT_TRUE(log->Contains("Setup data 3"));
    EXPECT_FLOAT_EQ(view->MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(view->RenderScale(), 0.8f);
    EXPECT_EQ(AimModeSettingsPresenter::GetAimMode(), AimMode::Auto);
}

TEST_F(SettingsSaving, ASceneWithoutASettingsViewKeepsTheSettingsRecordAndStillSavesTheLanguage) {
    const char* stored = R"({"MusicVolume":0.2,"SoundVolume":0.2,"RenderScale":0.6,"QualityLevel":2,"TargetFpsIndex":0,"ResolutionIndex":0,"AimModeIndex":1})";
    StoreFile(GameState{{"SettingsSaveData", stored}, {"version", "2"}});
    auto controller = view->SettingsSaveController();
    Corvel::Contexts::GameContextAPI::DelSettingsView(*scene);
    ASSERT_TRUE(Run(controller.LoadSettings()).Success);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "TService not initialized yet — skipping load data."));
    LanguageSettingsPresenter::SetLanguageIndexValue(2);
    ASSERT_TRUE(Run(controller.SaveSettings()).Success);
    EXPECT_EQ(OnDisk().at("SettingsSaveData"), stored);
    EXPECT_EQ(OnDisk().at("LanguageSaveData"), R"({"LanguageIndex":2})");
    EXPECT_FALSE(Run(SettingsSaver::Save()).Success);
}
