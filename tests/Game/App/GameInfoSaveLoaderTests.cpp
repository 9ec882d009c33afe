/*
 * Checks how the current scene index gets into and out of the save data, and in what order
 * AppSaver writes the save files. The fixture sets up a build list of scenes and an app object
 * whose context carries the scene service; the loader under test takes only a repository and
 * reaches the service through that context. Each manager saves to its own file, so the presence of
 * a file on disk tells which managers were saved.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/App/AppContext.h"
#include "Game/App/GameInfoSaveLoader.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/Patches/PatchGameStateSaver.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Support/SaveFixture.h"

using namespace Modules::SaveSystem;
using Corvel::Contexts::AppContextAPI;

namespace {

class EmptyScenes : public Engine::ISceneSource {
public:
    // Reports success and adds no objects, so scenes can be loaded by index without any scene
    // data.
    bool Populate(Engine::Scene&) override { return true; }
};

class NoPatches : public IPatchCatalog {
public:
    // Each patch request ends as failed, so the managers here work without patches.
    Engine::Task<Extensions::Result<std::shared_ptr<IPatch>>> LoadPatch(int) override {
        co_return Extensions::Result<std::shared_ptr<IPatch>>::Failed();
    }
    void UnloadPatch(const std::shared_ptr<IPatch>&) override {}
};

// A loader that notes, at each save, which save files exist already.
class Witness : public ISaveLoader {
public:
    Witness(std::string name, std::vector<std::string>& journal, std::string folder)
        : _name(std::move(name)), _journal(journal), _folder(std::move(folder)) {}
    void LoadGame(IGameRepository&) override {}
    // Puts nothing in the repository; it looks at the disk at the moment its manager gathers data.
    // The names are tried in a fixed order, so the noted text is predictable.
    void SaveGame(IGameRepository&) override {
        std::string seen = _name + " sees";
        for (const char* file : {"game.save", "settings.save", "offers.save"})
            if (std::filesystem::exists(_folder + "/" + file)) seen += std::string(" ") + file;
        _journal.push_back(seen);
    }

private:
    std::string _name;
    std::vector<std::string>& _journal;
    std::string _folder;
};

class GameInfo : public EngineTesting::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        std::vector<Engine::SceneBuildEntry> scenes;
        // Fourteen entries give the indices 0 to 13, the range quoted in the warning text below.
        for (int i = 0; i < 14; ++i) scenes.push_back({"Scene" + std::to_string(i), ""});
        Engine::SceneManager::SetBuildList(scenes);
        Engine::SceneManager::SetSceneSource(std::make_shared<EmptyScenes>());
        auto object = Engine::GameObject::Create("App");
        // Some tests load scenes; without this the app object would go away with the scene it was
        // created in, and the context with it.
        Engine::DontDestroyOnLoad(object);
        context = object->AddComponent<App::AppContext>();
        sceneService = std::make_shared<App::LoadSceneService>();
        AppContextAPI::AddLoadSceneService(*context, sceneService);
    }

    std::shared_ptr<SaveLoadManager> Manager(const std::string& file) {
        return std::make_shared<SaveLoadManager>(std::make_shared<PatchGameStateSaver>(
            1, std::make_shared<BinaryAesGameStateSaver>(file), std::make_shared<NoPatches>()));
    }

    std::shared_ptr<App::AppContext> context;
    std::shared_ptr<App::LoadSceneService> sceneService;
};

} // namespace

TEST_F(GameInfo, TheRecordSaysWhetherAGameSceneWasSaved) {
    auto manager = Manager("game.save");
    manager->AddSaveLoader(std::make_shared<App::GameInfoSaveLoader>());
    struct Case {
        int scene;
        const char* record;
    };
    // Scene 2 counts as a started game and scene 1 does not. One manager saves both times, so the
    // second record must replace the first. The comparison is on the JSON text, including the
    // order of its fields.
    for (const Case& c : {Case{2, R"({"IsGameStarted":true,"SceneIndex":2})"},
                          Case{1, R"({"IsGameStarted":false,"SceneIndex":1})"}}) {
        ASSERT_TRUE(Engine::SceneManager::LoadScene(c.scene));
        ASSERT_TRUE(Run(manager->Save()).Success);
        EXPECT_EQ(manager->Repository().GameState()->at("GameInfoSaveData"), c.record);
    }
}

TEST_F(GameInfo, AnOutOfRangeSceneIndexFallsBackToTheIndexTheWarningNames) {
    auto manager = Manager("game.save");
    App::GameInfoSaveLoader loader;
    for (int index : {5, 40, -1}) {
        // 9 is neither the valid index nor the fallback, so a loader that left the service alone
        // would be noticed.
        sceneService->SetLastSceneIndex(9);
        // The record is put straight into the repository, so no save file is involved and indices
        // that a real scene could not have are possible.
        manager->GameRepository().SetData(App::GameInfoSaveData{true, index});
        log->Clear();
        loader.LoadGame(manager->GameRepository());
        if (index == 5) {
            EXPECT_EQ(sceneService->LastSceneIndex(), 5);
            EXPECT_TRUE(log->Messages(Engine::LogLevel::Warning).empty());
        } else {
            EXPECT_EQ(sceneService->LastSceneIndex(), App::GameInfoSaveLoader::FALLBACK_SCENE_INDEX);
            // Ties the constant to the literal 0 in the expected warning; changing one without the
            // other fails here.
            EXPECT_EQ(App::GameInfoSaveLoader::FALLBACK_SCENE_INDEX, 0);
            EXPECT_EQ(log->Messages(Engine::LogLevel::Warning),
                      std::vector<std::string>{"Saved SceneIndex=" + std::to_string(index) +
                                               " out of range [0…13]. Fallback to 0."});
        }
    }
}

TEST_F(GameInfo, WithoutTheAppContextTheLoaderSkips) {
    // Removes the context at once and not at the end of the frame, so it is gone when the load
    // below runs.
    Engine::DestroyImmediate(context->GameObject());
    auto manager = Manager("game.save");
    manager->AddSaveLoader(std::make_shared<App::GameInfoSaveLoader>());
    // A missing service is only worth a warning: the load as a whole still succeeds.
    ASSERT_TRUE(Run(manager->Load()).Success);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "TService not initialized yet — skipping load data."));
}

TEST_F(GameInfo, TheAppSaverWritesTheGameFileThenTheSettingsFileAndNeverTheOffers) {
    std::vector<std::string> journal;
    auto game = Manager("game.save");
    auto settings = Manager("settings.save");
    auto offers = Manager("offers.save");
    game->AddSaveLoader(std::make_shared<Witness>("game", journal, folder.Path().string()));
    settings->AddSaveLoader(std::make_shared<Witness>("settings", journal, folder.Path().string()));
    offers->AddSaveLoader(std::make_shared<Witness>("offers", journal, folder.Path().string()));
    AppContextAPI::AddSaveLoadManager(*context, game);
    AppContextAPI::AddSettingsSaveLoadManager(*context, settings);
    AppContextAPI::AddOffersSaveLoadManager(*context, offers);

    // The check on the first message needs a log without the lines from the setup.
    log->Clear();
    auto saved = Run(App::SaveSystem::AppSaver::Save());
    EXPECT_TRUE(saved.Success) << saved.Error;
    EXPECT_EQ(log->Messages().front(), "SaveGame");
    // The settings witness already sees game.save, so the game file was on disk before the
    // settings were gathered. The offers witness left no line, so that manager was never asked to
    // save.
    EXPECT_EQ(journal, (std::vector<std::string>{"game sees", "settings sees game.save"}));
    // Waits for file work still under way, because a late write of offers.save could otherwise be
    // missed by the check that it does not exist.
    Engine::FileSystem::WaitForPendingOperations();
    EXPECT_TRUE(std::filesystem::exists(DataFile("settings.save")));
    EXPECT_FALSE(std::filesystem::exists(DataFile("offers.save")));
}

TEST_F(GameInfo, TheAppSaverReportsARefusedSave) {
    auto game = Manager("game.save");
    AppContextAPI::AddSaveLoadManager(*context, game);
    AppContextAPI::AddSettingsSaveLoadManager(*context, Manager("settings.save"));
    // Takes the state away from the game manager so that its save fails.
    game->Repository().SetState(nullptr);
    auto saved = Run(App::SaveSystem::AppSaver::Save());
    EXPECT_FALSE(saved.Success);
    EXPECT_FALSE(saved.Error.empty());
    // The failed game save is reported in the result but does not keep the settings from being
    // written.
    EXPECT_TRUE(std::filesystem::exists(DataFile("settings.save")));
}
