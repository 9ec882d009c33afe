/*
 * Exercises the main menu from the saved game to the screen: the start button's text, the language
 * switch, the settings view and the choice of loading pipeline. A save manager is placed in the
 * app context first, then MakeMenu instantiates a presenter with its views, and frames are stepped
 * past the logo delay. Tests change the save through gameManager and read the result from the
 * menu's objects. Whatever the menu needs from the context or the save has to be in place before
 * MakeMenu.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppLoader.h"
#include "Game/App/GameInfoSaveData.h"
#include "Game/App/GameVersion.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/MainMenuPresenter.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Support/FindByName.h"
#include "Support/SaveFixture.h"

namespace {

// Extends the save fixture with an app context, a loaded save manager and a menu tree that each
// test builds when its save is ready.
class MainMenu : public EngineTesting::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English", "Russian"], "Texts": {
            "UI.Start": {"English": "Start", "Russian": "Начать"},
            "UI.Continue": {"English": "Continue", "Russian": "Продолжить"},
            "UI.Version_Format": {"English": "Version {0}", "Russian": "Версия {0}"}}})", "test"));
        // The presenter is not handed these objects in the template, so the context has to hold
        // the save manager before a menu is made.
        app = Engine::GameObject::Create("App")->AddComponent<App::AppContext>();
        gameManager = std::make_shared<Modules::SaveSystem::SaveLoadManager>(
            std::make_shared<Modules::SaveSystem::BinaryAesGameStateSaver>("game.save"));
        Corvel::Contexts::AppContextAPI::AddSaveLoadManager(*app, gameManager);
        // The repository is loaded once here, so tests can set records on it straight away.
        ASSERT_TRUE(Run(gameManager->Load()).Success);
    }
    void TearDown() override {
        SaveFixture::TearDown();
        Engine::Localization::Instance().Reset();
    }

    // Replaces root with a new menu. A test that calls it repeatedly destroys the old root first,
    // so two menus never react at once. The template text is the same on every call, so the assets
    // need no clearing in between.
    void MakeMenu() {
        // Only the logo starts visible: Menu, Settings and Camera are inactive, and the delay is 1
        // second. The checks on these objects rely on those starting states.
        files->Set("Templates/Menu.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "MainMenu", "components": [
            {"$type": "App::MainMenuPresenter", "startButton": {"$ref": "start"}, "startGameCamera": {"$ref": "camera"},
             "settingsButton": {"$ref": "settingsButton"}, "showMainMenuUIDelay": 1, "mainMenuView": {"$ref": "menu"},
             "logoView": {"$ref": "logo"}, "settingsView": {"$ref": "settings"}, "versionView": {"$ref": "version"}}],
          "children": [
            {"name": "Menu", "$id": "menu", "active": false, "components": [{"$type": "Modules::BaseUI::BaseUIView"}], "children": [
                {"name": "Start", "$id": "start", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Engine::UI::Text", "$id": "startText"},
                    {"$type": "Modules::BaseUI::SimpleTextButton", "text": {"$ref": "startText"}}]},
                {"name": "SettingsButton", "$id": "settingsButton", "components": [{"$type": "Engine::UI::Button"},
                    {"$type": "Modules::BaseUI::SimpleButton"}]},
                {"name": "Version", "$id": "version", "components": [{"$type": "Engine::UI::Text", "$id": "versionText"},
                    {"$type": "App::VersionView", "versionText": {"$ref": "versionText"}}]}]},
            {"name": "Logo", "$id": "logo", "components": [{"$type": "Modules::BaseUI::BaseUIView"}]},
            {"name": "Settings", "$id": "settings", "active": false, "components": [
                {"$type": "Game::Settings::SettingsView", "closeButton": {"$ref": "close"}}],
             "children": [{"name": "Close", "$id": "close", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton"}]}]},
            {"name": "Camera", "$id": "camera", "active": false}]}})");
        auto asset = assets.Load<Engine::ObjectTemplate>("Templates/Menu.json");
        ASSERT_TRUE(asset) << (log->Entries().empty() ? "" : log->Entries()[0].message);
        root = asset->Instantiate();
    }
    std::shared_ptr<Engine::GameObject> Child(const std::string& name) const { return EngineTesting::FindByName(*root, name); }
    std::string StartText() const { return Child("Start")->GetComponent<Engine::UI::Text>()->GetText(); }
    std::string VersionText() const { return Child("Version")->GetComponent<Engine::UI::Text>()->GetText(); }

    std::shared_ptr<App::AppContext> app;
    std::shared_ptr<Modules::SaveSystem::SaveLoadManager> gameManager;
    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    Engine::AssetDatabase assets{files};
    std::shared_ptr<Engine::GameObject> root;
};

} // namespace

TEST_F(MainMenu, TheMenuAppearsAfterTheLogoWithTheStartTextOfTheSave) {
    struct Case {
        bool saved;
        App::GameInfoSaveData record;
        const char* text;
    };
    // The record's first field decides the text: scenes 2 and 6 both give \"Continue\" when it is
    // true, while {false, 2} gives \"Start\", as does having no record.
    for (const Case& c : {Case{false, {}, "Start"}, Case{true, {true, 2}, "Continue"}, Case{true, {true, 6}, "Continue"},
                          Case{true, {false, 2}, "Start"}}) {
        SCOPED_TRACE(c.text);
        // Clearing and loading again removes the record of the previous case, so the case without
        // a save really starts without one.
        gameManager->GameRepository().ClearSave();
        ASSERT_TRUE(Run(gameManager->Load()).Success);
        if (c.saved) gameManager->GameRepository().SetData(c.record);
        MakeMenu();
        // One frame lets the menu set its texts, while the logo is still showing and the menu is
        // hidden.
        Step();
        EXPECT_EQ(StartText(), c.text);
        EXPECT_TRUE(log->Contains("Repository MainMenu"));
        EXPECT_EQ(VersionText(), "Version " + App::GameVersion::GetVersion());
        EXPECT_FALSE(Child("Menu")->ActiveSelf());
        EXPECT_TRUE(Child("Logo")->ActiveSelf());
        Steps(50); // the configured second of game time
        EXPECT_TRUE(Child("Menu")->ActiveSelf());
        EXPECT_FALSE(Child("Logo")->ActiveSelf());
        // The menu of this case must be gone before the next one is made, since root is about to
        // be overwritten.
        Engine::DestroyImmediate(root);
    }
}

TEST_F(MainMenu, ALanguageChangeRelabelsTheMenuUntilItIsLeft) {
    gameManager->GameRepository().SetData(App::GameInfoSaveData{true, 3});
    MakeMenu();
    // One frame for the start plus 50 frames of 0.02 s for the delay, so the menu is visible from
    // here on.
    Steps(51);
    Engine::Localization::Instance().SetCurrentLanguage("Russian");
    EXPECT_EQ(StartText(), "Продолжить");
    EXPECT_EQ(VersionText(), "Версия " + App::GameVersion::GetVersion());

    // Turning the first field off makes the expected text change from \"Продолжить\" to
    // \"Начать\", which shows that the save is read again and not just the language.
    gameManager->GameRepository().SetData(App::GameInfoSaveData{false, 3});
    Child("Menu")->GetComponent<Modules::BaseUI::BaseUIView>()->Show(); // a shown menu reads the save again
    EXPECT_EQ(StartText(), "Начать");

    // The shared pointer keeps the text component readable after its object is destroyed, so the
    // last check can look at it.
    auto text = Child("Start")->GetComponent<Engine::UI::Text>();
    Engine::DestroyImmediate(root);
    Engine::Localization::Instance().SetCurrentLanguage("English");
    // The language is English again, yet the Russian text stays: a destroyed menu must no longer
    // respond to language changes.
    EXPECT_EQ(text->GetText(), "Начать");
}

TEST_F(MainMenu, TheSettingsScreenReplacesTheMenuUntilItIsClosed) {
    MakeMenu();
    // The menu must be past the logo delay, otherwise it would still be hidden and the first check
    // after the click would prove nothing.
    Steps(51);
    Child("SettingsButton")->GetComponent<Engine::UI::Button>()->Click();
    EXPECT_FALSE(Child("Menu")->ActiveSelf());
    EXPECT_TRUE(Child("Settings")->ActiveSelf());
    Child("Close")->GetComponent<Engine::UI::Button>()->Click();
    EXPECT_TRUE(Child("Menu")->ActiveSelf());
    EXPECT_FALSE(Child("Settings")->ActiveSelf());
}

TEST_F(MainMenu, TheStartButtonContinuesInTheCampOnlyForAGameSavedPastTheFirstScene) {
    // The camp-hub pipeline holds one (empty) task and the next-scene pipeline two, so the list the
    // loader was handed tells which one ran.
    files->Set("Configs/Scenes.json", R"({"$type": "App::LoadSceneService",
        "loadCampHubPipeline": {"$type": "App::LoadingPipeline", "LoadingTasks": [null]},
        "loadNextScenePipeline": {"$type": "App::LoadingPipeline", "LoadingTasks": [null, null]}})");
    auto scenes = assets.Load<App::LoadSceneService>("Configs/Scenes.json");
    ASSERT_TRUE(scenes) << (log->Entries().empty() ? "" : log->Entries()[0].message);
    auto loader = Engine::GameObject::Create("Loader")->AddComponent<App::AppLoader>();
    // Keeps the loader from starting on its own, so the task list it was handed can be inspected
    // afterwards.
    loader->SetAutoRun(false);
    Corvel::Contexts::AppContextAPI::AddAppLoader(*app, loader);
    Corvel::Contexts::AppContextAPI::AddLoadSceneService(*app, scenes);
    // Init receives the context, so the loader and the service are added to it first.
    scenes->Init(*app);

    struct Case {
        bool saved;
        App::GameInfoSaveData record;
        std::size_t tasks;
    };
    // Only {true, 2} leads to the camp's single task. Scene 6, scene -1, a false first field and a
    // missing record each lead to the two-task pipeline.
    for (const Case& c : {Case{true, {true, 2}, 1u}, Case{true, {true, 6}, 2u}, Case{true, {true, -1}, 2u},
                          Case{true, {false, 2}, 2u}, Case{false, {}, 2u}}) {
        SCOPED_TRACE(c.record.SceneIndex);
        gameManager->GameRepository().ClearSave();
        ASSERT_TRUE(Run(gameManager->Load()).Success);
        if (c.saved) gameManager->GameRepository().SetData(c.record);
        // Removes the list of the previous case, so a list found after the click must come from
        // this click.
        loader->SetTasks(nullptr);
        MakeMenu();
        Steps(51);
        auto start = Child("Start")->GetComponent<Engine::UI::Button>();
        // Click returns whether the press was accepted: true here and false for the second press
        // below, once the start has begun.
        ASSERT_TRUE(start->Click());
        ASSERT_TRUE(loader->Tasks());
        EXPECT_EQ(loader->Tasks()->size(), c.tasks);
        // The press also hides the menu and switches on the start camera, which was inactive in
        // the template.
        EXPECT_FALSE(Child("Menu")->ActiveSelf());
        EXPECT_TRUE(Child("Camera")->ActiveSelf());
        EXPECT_FALSE(start->Click()); // one press only
        Engine::DestroyImmediate(root);
    }
}
