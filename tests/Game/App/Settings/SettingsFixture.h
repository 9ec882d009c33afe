/*
 * Builds a whole settings screen in memory for a test and tears it down again. SetUp first fills
 * the process-wide services (preferences, assets, texts, quality levels), then makes the audio
 * manager, the app context with its save manager, and last the scene holding the view instantiated
 * from the JSON at the end of the class. Tests reach the view's objects by name with Find and Get,
 * and they put a state into settings.save or read it back with StoreFile and OnDisk, which go
 * around the manager. Much of the touched state is static, so TearDown has to put it back by hand.
 */
#pragma once

#include "GameSourceDir.h"
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Game/App/AppContext.h"
#include "Game/App/Settings/AimModeSettingsPresenter.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Tasks/MainLoopQueue.h"
#include "Game/App/Settings/LanguageSaveLoader.h"
#include "Game/App/Settings/LanguageSettingsPresenter.h"
#include "Game/App/Settings/SettingsSaveController.h"
#include "Game/App/Settings/SettingsSaveLoader.h"
#include "Game/App/Settings/SettingsSaver.h"
#include "Game/App/Settings/SettingsView.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/Patches/PatchGameStateSaver.h"
#include "Modules/SaveSystem/Patches/ResourcesPatchCatalog.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Plugins/Corvel/Context/Context.h"
#include "Support/FindByName.h"
#include "Support/SaveFixture.h"

namespace SettingsTesting {

// A settings view made from scene data, in a scene context (key 52), with the app context's
// settings manager over settings.save, an audio manager, a localisation table and four quality
// levels of which three are named.
class SettingsFixture : public EngineTesting::SaveFixture {
protected:
    // A failed ASSERT leaves this method at once. GoogleTest then skips the test body but still
    // runs TearDown, so TearDown has to work with members that are still null.
    void SetUp() override {
        SaveFixture::SetUp();
        Engine::Preferences::Reset();
        // The main database reads the game's own assets folder from disk. The view's template does
        // not come from there: it is loaded through the separate in-memory `assets` member.
        Engine::AssetDatabase::SetMain(std::make_shared<Engine::AssetDatabase>(
            std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets")));
        // "dev_keys" is listed as a language without having any text, so that tests can check it
        // is left out: three names here give two entries in the language dropdown. "{0}" takes the
        // frame rate, as in "30 FPS".
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English", "Russian", "dev_keys"], "Texts": {
            "UI.AimMode_Auto": {"English": "Auto", "Russian": "Авто"},
            "UI.AimMode_Manual": {"English": "Manual", "Russian": "Ручной"},
            "UI.Fps_Format": {"English": "{0} FPS", "Russian": "{0} к/с"},
            "UI.Quality_Low": {"English": "Low", "Russian": "Низкое"},
            "UI.Quality_Medium": {"English": "Medium", "Russian": "Среднее"},
            "UI.Quality_High": {"English": "High", "Russian": "Высокое"}}})", "test"));
        // All four levels share this one asset, so a test can read the applied render scale from
        // this pointer whichever level is current. The flag marks the asset as scalable.
        scalable = std::make_shared<Engine::Rendering::RenderPipelineAsset>("Mobile", true);
        // There is one level more than the three quality names in VIEW. The quality slider
        // therefore runs to 3 while the stored quality index stops at 2.
        Engine::Rendering::QualitySettings::SetLevels(
            {{"Low", scalable}, {"Medium", scalable}, {"High", scalable}, {"Ultra", scalable}}, 0);

        audio = MakeAudioManager();
        app = Engine::GameObject::Create("App")->AddComponent<App::AppContext>();
        // The inner saver reads and writes the encrypted file, and the outer one adds versioning:
        // it saves "version" as "2" and patches a state that is older. A state stored without a
        // version is treated as old.
        settingsManager = std::make_shared<Modules::SaveSystem::SaveLoadManager>(std::make_shared<Modules::SaveSystem::PatchGameStateSaver>(
            2, std::make_shared<Modules::SaveSystem::BinaryAesGameStateSaver>("settings.save"),
            std::make_shared<Modules::SaveSystem::ResourcesPatchCatalog>("SettingPatches", "SettingSavePatchV")));
        // Each loader keeps its own record, one for the settings and one for the language. That is
        // why the language can still be saved in a scene that has no settings view.
        settingsManager->AddSaveLoader(std::make_shared<Game::Settings::SettingsSaveLoader>());
        settingsManager->AddSaveLoader(std::make_shared<Game::Settings::LanguageSaveLoader>());
        Corvel::Contexts::AppContextAPI::AddSettingsSaveLoadManager(*app, settingsManager);

        scene = std::make_shared<Corvel::Contexts::Context>("Scene");
        view = MakeView();
        // Stops before a null view could be registered in the scene.
        ASSERT_TRUE(view);
        Corvel::Contexts::GameContextAPI::AddSettingsView(*scene, view);
        // The lambda reads the `scene` member at the moment of the call and captures the fixture
        // itself, so it must be replaced before the fixture is destroyed.
        Game::Settings::SettingsSaver::SetCurrentSceneContext([this] { return scene; });
    }
    void TearDown() override {
        // Saves a test started finish before the scene goes, so none waits on with its state.
        Engine::FileSystem::WaitForPendingOperations();
        // Work that the finished file operations have posted to the main loop runs here, while the
        // scene and the view still exist. Pumping before the wait could miss some of it.
        Engine::MainLoopQueue::Main().Pump();
        // Drops the lambda that captured this fixture; the saver is static and would otherwise
        // keep it into the next test.
        Game::Settings::SettingsSaver::SetCurrentSceneContext(nullptr);
        // The aim mode, its event and the language index are static and outlive the view, so
        // without these resets the next test would start from this one's values. SetAimMode raises
        // no event, which matters because handlers still subscribed here refer to locals of a test
        // body that has already ended.
        Game::Settings::AimModeSettingsPresenter::SetAimMode(Game::Settings::AimMode::Auto);
        Game::Settings::AimModeSettingsPresenter::OnAimModeChanged_Event.Clear();
        Game::Settings::LanguageSettingsPresenter::SetLanguageIndexValue(0);
        // Lets go only of the fixture's own pointer to the view; `settingsObject` and `scene` are
        // held until the fixture is destroyed.
        view.reset();
        SaveFixture::TearDown();
        Engine::Localization::Instance().Reset();
        // Shared by the whole process, like the texts and the preferences around it, so it is
        // emptied rather than left pointing at this test's database.
        Engine::AssetDatabase::SetMain(nullptr);
        Engine::Preferences::Reset();
    }

    static std::shared_ptr<Game::Core::AudioManager> MakeAudioManager() {
        auto object = Engine::GameObject::Create("Audio");
        return object->AddComponent<Game::Core::AudioManager>();
    }

    // Puts VIEW into the memory source, loads it as a template and instantiates it, keeping the
    // root in `settingsObject` for Find. On a failed load it records a test failure and returns
    // null, which SetUp then turns into a stop.
    std::shared_ptr<Game::Settings::SettingsView> MakeView() {
        // Has to come before the load, since `assets` reads through this same source.
        files->Set("Templates/Settings.json", VIEW);
        auto asset = assets.Load<Engine::ObjectTemplate>("Templates/Settings.json");
        // The first log entry is added to the failure message as a hint to the cause; the empty
        // check keeps the index valid. EXPECT does not leave the function, hence the separate
        // return below.
        EXPECT_TRUE(asset) << (log->Entries().empty() ? "" : log->Entries()[0].message);
        if (!asset) return nullptr;
        settingsObject = asset->Instantiate();
        return settingsObject->GetComponent<Game::Settings::SettingsView>();
    }

    // A named object of the view (depth first).
    std::shared_ptr<Engine::GameObject> Find(const std::string& name) const { return EngineTesting::FindByName(*settingsObject, name); }
    // An unknown name records a failure and gives null. If the object exists, the result of
    // GetComponent is passed on unchecked, so callers that dereference it at once rely on VIEW
    // having that component under that name.
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        auto object = Find(name);
        EXPECT_TRUE(object) << name;
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Writes with the bare file saver rather than the versioned one, so the state lands exactly as
    // given and no version is added. Leaving "version" out is how a test makes an old file. Run
    // waits for the save, so the file is complete on return.
    void StoreFile(Modules::SaveSystem::GameState state) {
        ASSERT_TRUE(Run(Modules::SaveSystem::BinaryAesGameStateSaver("settings.save")
                            .SaveState(std::make_shared<Modules::SaveSystem::GameState>(std::move(state))))
                        .Success);
    }
    // Reads with the bare saver, so nothing is patched and "version" shows up among the entries.
    // The result is dereferenced without a check: the file must exist, and saves that were started
    // without awaiting must have finished.
    Modules::SaveSystem::GameState OnDisk() {
        return *Run(Modules::SaveSystem::BinaryAesGameStateSaver("settings.save").LoadState()).Value;
    }

    std::shared_ptr<Engine::Rendering::RenderPipelineAsset> scalable;
    std::shared_ptr<Game::Core::AudioManager> audio;
    std::shared_ptr<App::AppContext> app;
    std::shared_ptr<Modules::SaveSystem::SaveLoadManager> settingsManager;
    std::shared_ptr<Corvel::Contexts::Context> scene;
    std::shared_ptr<Game::Settings::SettingsView> view;
    // Root of the instantiated template and the starting point of each search by name.
    std::shared_ptr<Engine::GameObject> settingsObject;
    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    // Built from `files`, which therefore has to stay declared above it: members are initialised
    // in order of declaration.
    Engine::AssetDatabase assets{files};

private:
    // "$id" names an object and "$ref" points to it, also ahead of its definition. A reference
    // names the object, and the field decides which component is meant: "gameTab" serves both as a
    // tab view and as a selectable component. TabType 0, 1 and 2 follow the order of
    // settingsTabViews. Both resolution fields point to one object, so hiding it hides the
    // dropdown too. The marks and the notice start inactive, so a test that finds them active
    // knows that the view switched them on. Tests look objects up by "name", so renaming one here
    // breaks them.
    static constexpr const char* VIEW = R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Settings", "components": [
        {"$type": "Game::Settings::SettingsView",
         "settingsTabViews": [{"$ref": "gameTab"}, {"$ref": "graphicsTab"}, {"$ref": "musicTab"}],
         "closeButton": {"$ref": "close"}, "clearSaveButton": {"$ref": "clear"}, "craftNotifyView": {"$ref": "notify"},
         "gameSettingsPresenter": {"content": {"$ref": "gameContent"},
            "aimModeSettingsPresenter": {"aimModeDropdown": {"$ref": "aim"}},
            "languageSettingsPresenter": {"languageDropdown": {"$ref": "language"}}},
         "graphicsSettingsPresenter": {"content": {"$ref": "graphicsContent"},
            "qualityNames": ["UI.Quality_Low", "UI.Quality_Medium", "UI.Quality_High"],
            "qualityProgressBar": {"$ref": "quality"},
            "renderScaleSettingsPresenter": {"progressBar": {"$ref": "renderScale"}, "craftingSlider": {"$ref": "renderScaleSlider"}},
            "targetFpsSettingsPresenter": {"fpsDropdown": {"$ref": "fps"}},
            "screenResolutionSettingsPresenter": {"settingsView": {"$ref": "resolution"}, "resolutionDropdown": {"$ref": "resolution"}}},
         "musicSettingsPresenter": {"content": {"$ref": "musicContent"}, "soundSettingsBar": {"$ref": "sound"}, "musicSettingsBar": {"$ref": "music"}}}],
      "children": [
        {"name": "GameTab", "$id": "gameTab", "components": [{"$type": "Engine::UI::Button"},
            {"$type": "Game::Settings::SettingTabView", "TabType": 0, "selectableComponent": {"$ref": "gameTab"}},
            {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "selectables": [
                {"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "gameMark"}]}]}],
         "children": [{"name": "GameMark", "$id": "gameMark", "active": false}]},
        {"name": "GraphicsTab", "$id": "graphicsTab", "components": [{"$type": "Engine::UI::Button"},
            {"$type": "Game::Settings::SettingTabView", "TabType": 1, "selectableComponent": {"$ref": "graphicsTab"}},
            {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "selectables": [
                {"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "graphicsMark"}]}]}],
         "children": [{"name": "GraphicsMark", "$id": "graphicsMark", "active": false}]},
        {"name": "MusicTab", "$id": "musicTab", "components": [{"$type": "Engine::UI::Button"},
            {"$type": "Game::Settings::SettingTabView", "TabType": 2, "selectableComponent": {"$ref": "musicTab"}},
            {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "selectables": [
                {"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "musicMark"}]}]}],
         "children": [{"name": "MusicMark", "$id": "musicMark", "active": false}]},
        {"name": "GameContent", "$id": "gameContent", "children": [
            {"name": "Aim", "$id": "aim", "components": [{"$type": "Engine::UI::Dropdown"}]},
            {"name": "Language", "$id": "language", "components": [{"$type": "Engine::UI::Dropdown"}]}]},
        {"name": "GraphicsContent", "$id": "graphicsContent", "children": [
            {"name": "Quality", "$id": "quality", "components": [{"$type": "Modules::BaseUI::SettingsProgressBar",
                "slider": {"$ref": "qualitySlider"}, "text": {"$ref": "qualityText"}}],
             "children": [{"name": "QualitySlider", "$id": "qualitySlider", "components": [{"$type": "Engine::UI::Slider"}]},
                          {"name": "QualityText", "$id": "qualityText", "components": [{"$type": "Engine::UI::Text"}]}]},
            {"name": "RenderScale", "$id": "renderScale", "components": [{"$type": "Modules::BaseUI::SettingsProgressBar",
                "slider": {"$ref": "renderScaleSlider"}, "text": {"$ref": "renderScaleText"}}],
             "children": [{"name": "RenderScaleSlider", "$id": "renderScaleSlider", "components": [{"$type": "Engine::UI::Slider"},
                             {"$type": "Game::Meta::CraftingSlider", "slider": {"$ref": "renderScaleSlider"}, "step": 0.1}]},
                          {"name": "RenderScaleText", "$id": "renderScaleText", "components": [{"$type": "Engine::UI::Text"}]}]},
            {"name": "Fps", "$id": "fps", "components": [{"$type": "Engine::UI::Dropdown"}]},
            {"name": "Resolution", "$id": "resolution", "components": [{"$type": "Engine::UI::Dropdown"}]}]},
        {"name": "MusicContent", "$id": "musicContent", "children": [
            {"name": "Music", "$id": "music", "components": [{"$type": "Modules::BaseUI::SettingsProgressBar",
                "slider": {"$ref": "musicSlider"}, "text": {"$ref": "musicText"}}],
             "children": [{"name": "MusicSlider", "$id": "musicSlider", "components": [{"$type": "Engine::UI::Slider"}]},
                          {"name": "MusicText", "$id": "musicText", "components": [{"$type": "Engine::UI::Text"}]}]},
            {"name": "Sound", "$id": "sound", "components": [{"$type": "Modules::BaseUI::SettingsProgressBar",
                "slider": {"$ref": "soundSlider"}, "text": {"$ref": "soundText"}}],
             "children": [{"name": "SoundSlider", "$id": "soundSlider", "components": [{"$type": "Engine::UI::Slider"}]},
                          {"name": "SoundText", "$id": "soundText", "components": [{"$type": "Engine::UI::Text"}]}]}]},
        {"name": "Close", "$id": "close", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton"}]},
        {"name": "Clear", "$id": "clear", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton"}]},
        {"name": "Notify", "$id": "notify", "active": false, "components": [{"$type": "Game::Meta::CraftNotifyView", "delay": 1}]}]}})";
};

} // namespace SettingsTesting
