#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/BuildList.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Math/Random.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Physics/LayerSettings.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadingPipeline.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "GameSourceDir.h"
#include "Modules/SaveSystem/AesEncryptionUtils.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/SaveLoadSettings.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

namespace {

// The game's own start on the shipped assets, headless, frame by frame with a fixed step, into a
// data folder of its own; each stage is checked by what the game exposes and printed when reached.
class MainRoadTest : public EngineTesting::EngineTest {
protected:
    static constexpr int SEED = 26;
    static constexpr int MAX_FRAMES = 600;

    void SetUp() override {
        EngineTest::SetUp();
        Engine::FileSystem::SetPersistentDataPath(data.Path().string());
    }

    void TearDown() override {
        Engine::FileSystem::WaitForPendingOperations();
        EngineTest::TearDown();
        Engine::AssetDatabase::SetMain(nullptr);
        Engine::FileSystem::Reset();
    }

    // What the game's start does before its first frame: the project settings, the save key, the
    // build list, scene 0.
    void StartGame() {
        Engine::Random::InitState(SEED);
        database = std::make_shared<Engine::AssetDatabase>(
            std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
        Engine::AssetDatabase::SetMain(database);
        Engine::Physics::LayerSettings::Load(*database);
        Engine::Nav::NavMesh::LoadAreaSettings(*database);
        Engine::Rendering::QualitySettings::Load(*database);
        const auto save = database->Load<Modules::SaveSystem::SaveLoadSettings>("Configs/SaveLoadSettings.json");
        ASSERT_NE(save, nullptr);
        Modules::SaveSystem::AesEncryptionUtils::SetKeyText(save->SaveKeyText);
        const auto buildList = Engine::BuildList::Load(*database);
        ASSERT_TRUE(buildList);
        buildList->Install(database);
        ASSERT_TRUE(Engine::SceneManager::LoadScene(0));
    }

    // Frames until the condition holds (true) or the frame budget is spent (false). Headless
    // frames take no real time, so the file work of a frame finishes before the next.
    bool RunUntil(const std::function<bool()>& reached, int& frames) {
        for (frames = 0; frames < MAX_FRAMES; ++frames) {
            if (reached()) return true;
            Step();
            Engine::FileSystem::WaitForPendingOperations();
        }
        return reached();
    }

    static void Reached(const std::string& stage, int frames) {
        std::printf("[main road] reached: %s (after %d frames)\n", stage.c_str(), frames);
        std::fflush(stdout);
    }

    static std::string ActiveScene() {
        const auto scene = Engine::SceneManager::GetActiveScene();
        return scene ? scene->Name() : std::string();
    }

    // The saved game as the game reads it back: decrypted, with its records.
    Modules::SaveSystem::GameStatePtr ReadSave() {
        Modules::SaveSystem::BinaryAesGameStateSaver saver("game.save");
        auto task = saver.LoadState();
        int frames = 0;
        RunUntil([&task] { return task.IsDone(); }, frames);
        if (!task.IsDone()) return nullptr;
        const auto result = task.Result();
        return result.Success ? result.Value : nullptr;
    }

    // The object of that name in the active scene, at any depth.
    static std::shared_ptr<Engine::GameObject> Find(const std::string& name) {
        const auto scene = Engine::SceneManager::GetActiveScene();
        if (!scene) return nullptr;
        std::vector<std::shared_ptr<Engine::GameObject>> open(scene->GetRootGameObjects().begin(), scene->GetRootGameObjects().end());
        while (!open.empty()) {
            auto object = open.back();
            open.pop_back();
            if (object->Name() == name) return object;
            for (const auto& child : object->Transform()->Children()) open.push_back(child);
        }
        return nullptr;
    }

    TestSupport::TempFolder data;
    std::shared_ptr<Engine::AssetDatabase> database;
};

} // namespace

TEST_F(MainRoadTest, TheGameBootsIntoTheMainMenuWhoseStartBeginsANewGameAndASecondStartReadsTheFirstsSave) {
    for (const bool firstStart : {true, false}) {
        SCOPED_TRACE(firstStart ? "first start" : "second start");
        if (!firstStart) {
            // The process ends and starts again on the same data folder.
            Engine::Runtime::Reset();
            Engine::AssetDatabase::SetMain(nullptr);
        }
        StartGame();
        int frames = 0;
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "MainMenu"; }, frames)) << "active scene: " << ActiveScene();
        Reached(firstStart ? "boot into the main menu" : "second boot into the main menu", frames);
        int missingFiles = 0;
        for (const auto& entry : log->Entries()) {
            EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.message;
            if (entry.message.rfind("Файл сохранения не найден: ", 0) == 0) ++missingFiles;
        }
        // Only the first start finds no save files; the second reads what the first wrote.
        if (firstStart) {
            EXPECT_GT(missingFiles, 0);
        } else {
            EXPECT_EQ(missingFiles, 0);
        }

        ASSERT_TRUE(std::filesystem::exists(Modules::SaveSystem::BinaryAesGameStateSaver("game.save").SavePath()));
        const auto saved = ReadSave();
        ASSERT_NE(saved, nullptr) << "the save file decrypts";
        Reached(firstStart ? "save written" : "save read again", frames);

        // The menu comes after the logo; no game has been played, so the button starts one.
        ASSERT_TRUE(RunUntil([] { const auto menu = Find("Menu"); return menu && menu->ActiveInHierarchy(); }, frames));
        EXPECT_FALSE(Find("Logo")->ActiveSelf());
        const auto start = Find("Start");
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->GetComponent<Engine::UI::Text>()->GetText(), "Start");
        Reached("main menu screen with its start button", frames);
        for (const auto& entry : log->Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.message;

        // Pressing it runs the new game's loading (the first story level has no scene file yet,
        // so the road stops here).
        ASSERT_TRUE(start->GetComponent<Engine::UI::Button>()->Click());
        const auto app = App::AppContext::Instance();
        ASSERT_NE(app, nullptr);
        const auto loader = Corvel::Contexts::AppContextAPI::GetAppLoader(*app);
        ASSERT_NE(loader, nullptr);
        EXPECT_TRUE(loader->IsLoading());
        EXPECT_EQ(loader->Tasks(), database->Load<App::LoadingPipeline>("Configs/Loading/LoadNextScenePipeline.json")->LoadingTasks());
        Reached("start pressed", frames);
        log->Clear();
    }
}
