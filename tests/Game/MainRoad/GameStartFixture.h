#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/BuildList.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/Json.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Math/Random.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Physics/LayerSettings.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Game/App/AppContext.h"
#include "Game/App/LoadingScreen.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/Squad/SquadHero.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "GameSourceDir.h"
#include "Modules/SaveSystem/AesEncryptionUtils.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/SaveLoadSettings.h"
#include "Support/EngineTest.h"
#include "Support/FindByName.h"
#include "Support/TempFolder.h"

namespace MainRoadTesting {

// The game's own start on the shipped assets, headless, with a fixed step, into a data folder of
// its own; the game is driven through UI clicks and read through what it exposes.
class GameStartFixture : public EngineTesting::EngineTest {
protected:
    static constexpr int SEED = 26;
    static constexpr int MAX_FRAMES = 1500;

    void SetUp() override {
        EngineTest::SetUp();
        Engine::FileSystem::SetPersistentDataPath(data.Path().string());
    }

    void TearDown() override {
        Engine::FileSystem::WaitForPendingOperations();
        EngineTest::TearDown();
        Engine::AssetDatabase::SetMain(nullptr);
        Engine::FileSystem::Reset();
        // The key is process-wide: the next test of the program starts without one, as it would alone.
        Modules::SaveSystem::AesEncryptionUtils::ResetKeyText();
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
        UseSaveKey();
        buildList = Engine::BuildList::Load(*database);
        ASSERT_TRUE(buildList);
        buildList->Install(database);
        ASSERT_TRUE(Engine::SceneManager::LoadScene(0));
    }

    void UseSaveKey() {
        Engine::AssetDatabase assets(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
        const auto save = assets.Load<Modules::SaveSystem::SaveLoadSettings>("Configs/SaveLoadSettings.json");
        ASSERT_NE(save, nullptr);
        Modules::SaveSystem::AesEncryptionUtils::SetKeyText(save->SaveKeyText);
    }

    // Frames until the condition holds (true) or the frame budget is spent (false). Headless
    // frames take no real time, so the file work of a frame finishes before the next.
    bool RunUntil(const std::function<bool()>& reached, int budget = MAX_FRAMES) {
        for (int frames = 0; frames < budget; ++frames) {
            if (reached()) return true;
            Step();
            ++framesRun;
            Engine::FileSystem::WaitForPendingOperations();
        }
        return reached();
    }

    // game.save as a game of an earlier run left it: the records as JSON, the current version.
    void WriteSave(const std::vector<std::pair<std::string, Engine::Json>>& records) {
        UseSaveKey();
        auto state = std::make_shared<Modules::SaveSystem::GameState>();
        (*state)["version"] = "0";
        for (const auto& [name, record] : records) (*state)[name] = record.dump();
        Modules::SaveSystem::BinaryAesGameStateSaver saver("game.save");
        auto task = saver.SaveState(state);
        ASSERT_TRUE(RunUntil([&task] { return task.IsDone(); }));
        ASSERT_TRUE(task.Result().Success);
    }

    // The saved game as the game reads it back: decrypted, with its records.
    Modules::SaveSystem::GameStatePtr ReadSave() {
        Modules::SaveSystem::BinaryAesGameStateSaver saver("game.save");
        auto task = saver.LoadState();
        RunUntil([&task] { return task.IsDone(); });
        if (!task.IsDone()) return nullptr;
        const auto result = task.Result();
        return result.Success ? result.Value : nullptr;
    }

    static Engine::Json Record(const Modules::SaveSystem::GameState& state, const std::string& name) {
        const auto found = state.find(name);
        return found == state.end() ? Engine::Json() : Engine::Json::parse(found->second);
    }

    bool SceneHasFile(const std::string& name) const {
        for (const auto& entry : buildList->Entries())
            if (entry.name == name) return !entry.file.empty();
        return false;
    }

    static std::string ActiveScene() {
        const auto scene = Engine::SceneManager::GetActiveScene();
        return scene ? scene->Name() : std::string();
    }

    // The object itself or the first below it of that name, depth first.
    static std::shared_ptr<Engine::GameObject> Descendant(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
        if (!root) return nullptr;
        return root->Name() == name ? root : EngineTesting::FindByName(*root, name);
    }

    // The object of that name in the active scene, at any depth; in a path
    // ("InventoryScreen/Loot/TakeAll") each name is found below the one before it.
    static std::shared_ptr<Engine::GameObject> Find(const std::string& path) {
        const auto scene = Engine::SceneManager::GetActiveScene();
        if (!scene) return nullptr;
        std::vector<std::string> names(1);
        for (const char c : path)
            if (c == '/') names.emplace_back();
            else names.back() += c;
        for (const auto& root : scene->GetRootGameObjects()) {
            auto found = Descendant(root, names[0]);
            for (std::size_t i = 1; found && i < names.size(); ++i) found = EngineTesting::FindByName(*found, names[i]);
            if (found) return found;
        }
        return nullptr;
    }

    static std::shared_ptr<App::LoadingScreen> LoadingScreen() {
        const auto app = App::AppContext::Instance();
        return app ? Corvel::Contexts::AppContextAPI::GetLoadingScreen(*app) : nullptr;
    }

    static bool ContinueOffered() {
        const auto screen = LoadingScreen();
        const auto button = screen ? Descendant(screen->GameObject(), "Continue") : nullptr;
        return button && button->ActiveInHierarchy() && button->GetComponent<Engine::UI::Button>()->IsInteractable();
    }

    static bool Click(const std::shared_ptr<Engine::GameObject>& object) {
        const auto button = object ? object->GetComponent<Engine::UI::Button>() : nullptr;
        return button && button->Click();
    }

    // The player's bag in the gameplay scene, or null.
    static std::shared_ptr<Game::Meta::Inventory> Bag() {
        const auto context = Game::Core::Player::GameContext::Instance();
        return context ? Corvel::Contexts::GameContextAPI::GetInventory(*context) : nullptr;
    }

    // "Wood 6, Cloth 2": an inventory's entries with their unit counts, in its order.
    static std::string Contents(const Game::Meta::Inventory& inventory) {
        std::string text;
        for (const auto& item : inventory.Items())
            text += (text.empty() ? "" : ", ") + item->Id() + " " + std::to_string(inventory.GetItemCount(item));
        return text;
    }

    // The same text of a saved inventory's entries ("Inventory" of "PlayerInventoryData").
    static std::string SavedContents(const Engine::Json& entries) {
        std::string text;
        for (const auto& entry : entries)
            text += (text.empty() ? "" : ", ") + entry.value("ItemId", "") + " " + std::to_string(entry.value("Count", 0));
        return text;
    }

    static bool IsPlaying() {
        const auto context = Game::Core::Player::GameContext::Instance();
        const auto root = context ? Corvel::Contexts::GameContextAPI::GetGameBootstrapper(*context) : nullptr;
        return root && root->GameCycle().IsPlaying();
    }

    // The stage line says how many frames it took since the stage before.
    void Reached(const std::string& stage) {
        std::printf("[main road] reached: %s (after %d frames)\n", stage.c_str(), framesRun - stageFrame);
        std::fflush(stdout);
        stageFrame = framesRun;
    }

    // The squad's active hero in the gameplay scene, or null.
    static std::shared_ptr<Corvel::Entities::SceneEntity> ActiveHero() {
        const auto context = Game::Core::Player::GameContext::Instance();
        const auto squad = context ? Corvel::Contexts::GameContextAPI::GetSquad(*context) : nullptr;
        const auto entry = squad ? squad->SquadHeroes()[0] : nullptr;
        return entry ? entry->Hero : nullptr;
    }

    static float HeroX() {
        const auto hero = ActiveHero();
        return hero ? Corvel::Objects::CoreAPI::GetTransform(*hero)->Position().x : 0.0f;
    }

    std::vector<std::string> Messages(Engine::LogLevel level) const { return log->Messages(level); }
    std::vector<std::string> Errors() const { return Messages(Engine::LogLevel::Error); }

    TestSupport::TempFolder data;
    // Frames RunUntil has stepped since the test began.
    int framesRun = 0;
    int stageFrame = 0;
    std::shared_ptr<Engine::AssetDatabase> database;
    std::optional<Engine::BuildList> buildList;
};

} // namespace MainRoadTesting
