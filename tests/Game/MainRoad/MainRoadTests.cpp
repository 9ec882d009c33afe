#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Subscription.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/BuildList.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/Json.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Math/Random.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Physics/LayerSettings.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadingPipeline.h"
#include "Game/App/LoadingScreen.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/Gameplay/Player/Input/PlayerInputHandler.h"
#include "Game/Gameplay/Player/Input/PlayerInputManager.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Gameplay/Player/Squad/SquadHero.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/_Dev/CheckPoints/CheckPointsController.h"
#include "GameSourceDir.h"
#include "Modules/SaveSystem/AesEncryptionUtils.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/SaveLoadSettings.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

namespace {

using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::GameContextAPI;

// The game's own start on the shipped assets, headless, frame by frame with a fixed step, into a
// data folder of its own, driven only through the input system and UI clicks; each stage is
// checked by what the game exposes and printed when reached.
class MainRoadTest : public EngineTesting::EngineTest {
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
        buildList = Engine::BuildList::Load(*database);
        ASSERT_TRUE(buildList);
        buildList->Install(database);
        ASSERT_TRUE(Engine::SceneManager::LoadScene(0));
    }

    // Frames until the condition holds (true) or the frame budget is spent (false). Headless
    // frames take no real time, so the file work of a frame finishes before the next.
    bool RunUntil(const std::function<bool()>& reached, int& frames, int budget = MAX_FRAMES) {
        for (frames = 0; frames < budget; ++frames) {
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

    static void StopsAt(const std::string& stage, const std::string& why) {
        std::printf("[main road] stops before: %s (%s)\n", stage.c_str(), why.c_str());
        std::fflush(stdout);
    }

    static std::string ActiveScene() {
        const auto scene = Engine::SceneManager::GetActiveScene();
        return scene ? scene->Name() : std::string();
    }

    bool SceneHasFile(const std::string& name) const {
        for (const auto& entry : buildList->Entries())
            if (entry.name == name) return !entry.file.empty();
        return false;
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

    static Engine::Json Record(const Modules::SaveSystem::GameState& state, const std::string& name) {
        const auto found = state.find(name);
        return found == state.end() ? Engine::Json() : Engine::Json::parse(found->second);
    }

    static std::shared_ptr<Engine::GameObject> Descendant(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
        if (!root) return nullptr;
        if (root->Name() == name) return root;
        for (const auto& child : root->Transform()->Children())
            if (auto found = Descendant(child, name)) return found;
        return nullptr;
    }

    // The object of that name in the active scene, at any depth.
    static std::shared_ptr<Engine::GameObject> Find(const std::string& name) {
        const auto scene = Engine::SceneManager::GetActiveScene();
        if (!scene) return nullptr;
        for (const auto& root : scene->GetRootGameObjects())
            if (auto found = Descendant(root, name)) return found;
        return nullptr;
    }

    static std::shared_ptr<App::LoadingScreen> LoadingScreen() {
        const auto app = App::AppContext::Instance();
        return app ? AppContextAPI::GetLoadingScreen(*app) : nullptr;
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

    // The squad's active hero in the gameplay scene, or null.
    static std::shared_ptr<Corvel::Entities::SceneEntity> ActiveHero() {
        const auto context = Game::Core::Player::GameContext::Instance();
        const auto squad = context ? GameContextAPI::GetSquad(*context) : nullptr;
        const auto entry = squad ? squad->SquadHeroes()[0] : nullptr;
        return entry ? entry->Hero : nullptr;
    }

    static float HeroX() {
        const auto hero = ActiveHero();
        return hero ? Corvel::Objects::CoreAPI::GetTransform(*hero)->Position().x : 0.0f;
    }

    // What a failed walk shows: where the hero is and what its movement holds.
    std::string HeroState() const {
        const auto hero = ActiveHero();
        if (!hero) return "no hero";
        using Corvel::Objects::CoreAPI;
        const auto position = CoreAPI::GetTransform(*hero)->Position();
        const auto move = CoreAPI::GetMoveDirection(*hero);
        const auto lateral = CoreAPI::GetLateralVelocity(*hero);
        const auto grounded = CoreAPI::GetIsGrounded(*hero);
        std::string state = "hero at (" + std::to_string(position.x) + ", " + std::to_string(position.y) + ")";
        if (move) state += ", move " + std::to_string(move->Value().x);
        if (lateral) state += ", lateral " + std::to_string(lateral->Value().x) + "/" + std::to_string(lateral->Value().y);
        if (const auto normal = CoreAPI::GetGroundNormal(*hero)) state += ", normal " + std::to_string(normal->Value().y);
        if (const auto canMove = CoreAPI::GetCanMove(*hero)) state += canMove->Value() ? ", can move" : ", cannot move";
        state += hero->Enabled() ? ", enabled" : ", disabled";
        if (grounded) state += grounded->Value() ? ", grounded" : ", in the air";
        const auto context = Game::Core::Player::GameContext::Instance();
        const auto handler = std::dynamic_pointer_cast<Game::Core::PlayerInputHandler>(GameContextAPI::GetPlayerInputHandler(*context));
        state += handler ? (handler->IsEnabled() ? ", input on" : ", input off") : ", no input handler";
        if (const auto manager = Engine::FindObjectOfType<Game::Core::PlayerInputManager>())
            state += ", input reads " + std::to_string(manager->GetMovementDirection().x);
        for (const auto& entry : log->Entries())
            if (entry.level != Engine::LogLevel::Info) state += "\n  " + entry.message;
        return state;
    }

    static std::shared_ptr<Game::Meta::GlobalQuestManager> Quests() {
        const auto context = Game::Core::Player::GameContext::Instance();
        return context ? Corvel::Contexts::QuestsContextAPI::GetGlobalQuestManager(*context) : nullptr;
    }

    static bool IsPlaying() {
        const auto context = Game::Core::Player::GameContext::Instance();
        const auto root = context ? GameContextAPI::GetGameBootstrapper(*context) : nullptr;
        return root && root->GameCycle().IsPlaying();
    }

    std::vector<std::string> Errors() const { return log->Messages(Engine::LogLevel::Error); }

    TestSupport::TempFolder data;
    std::shared_ptr<Engine::AssetDatabase> database;
    std::optional<Engine::BuildList> buildList;
};

} // namespace

TEST_F(MainRoadTest, ANewGameGoesFromTheMenuThroughTheFirstLevelAndASecondStartContinuesFromItsSave) {
    auto& input = Engine::Input::InputSystem::Current();
    for (const bool firstStart : {true, false}) {
        SCOPED_TRACE(firstStart ? "first start" : "second start");
        if (!firstStart) {
            // The process ends and starts again on the same data folder.
            Engine::Runtime::Reset();
            Engine::AssetDatabase::SetMain(nullptr);
        }
        StartGame();
        int frames = 0;
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "MainMenu"; }, frames)) << "active scene: " << ActiveScene() << " " << ::testing::PrintToString(Errors());
        Reached(firstStart ? "boot into the main menu" : "second boot into the main menu", frames);
        int missingFiles = 0;
        for (const auto& entry : log->Entries())
            if (entry.message.rfind("Файл сохранения не найден: ", 0) == 0) ++missingFiles;
        // Only the first start finds no save files; the second reads what the first wrote.
        if (firstStart) {
            EXPECT_GT(missingFiles, 0);
        } else {
            EXPECT_EQ(missingFiles, 0);
        }
        ASSERT_NE(ReadSave(), nullptr) << "the save file decrypts";

        // The menu comes after the logo, on a canvas the window draws.
        ASSERT_TRUE(RunUntil([] { const auto menu = Find("Menu"); return menu && menu->ActiveInHierarchy(); }, frames));
        EXPECT_FALSE(Find("Logo")->ActiveSelf());
        EXPECT_NE(Find("MainMenu")->GetComponent<Engine::UI::Canvas>(), nullptr);
        const auto start = Find("Start");
        ASSERT_NE(start, nullptr);
        // A first start begins a new game; the second continues the one the first saved.
        EXPECT_EQ(start->GetComponent<Engine::UI::Text>()->GetText(), firstStart ? "Start" : "Continue");
        Reached(firstStart ? "main menu screen with its start button" : "main menu offers to continue", frames);

        // The start shows the loading screen, loads the first level and offers to go in.
        ASSERT_TRUE(Click(start));
        EXPECT_TRUE(LoadingScreen()->IsShow());
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Evacuation" && ContinueOffered(); }, frames))
            << "active scene: " << ActiveScene() << " " << ::testing::PrintToString(Errors());
        EXPECT_FALSE(IsPlaying()) << "play waits for the continue button";
        Reached("first level loaded behind the loading screen", frames);

        ASSERT_TRUE(Click(Descendant(LoadingScreen()->GameObject(), "Continue")));
        ASSERT_TRUE(RunUntil([] { return IsPlaying() && !LoadingScreen()->IsShow(); }, frames));
        const auto hero = ActiveHero();
        ASSERT_NE(hero, nullptr) << "the default squad spawns";
        EXPECT_FALSE(Corvel::Objects::LifeAPI::GetIsDead(*hero)->Value());
        EXPECT_FLOAT_EQ(Corvel::Objects::LifeAPI::GetHitPoints(*hero)->Value(), 100.0f);
        const auto hud = GameContextAPI::GetHudView(*Game::Core::Player::GameContext::Instance());
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(hud->IsShow()) << "the battle HUD is up";
        Reached(firstStart ? "playing with the squad at the spawn" : "playing again at the check point", frames);

        const auto checkPoints = GameContextAPI::GetCheckPointsController(*Game::Core::Player::GameContext::Instance());
        const auto quests = Quests();
        ASSERT_NE(quests, nullptr);
        if (!firstStart) {
            // The squad stands at the check point the first start reached, the prologue's first
            // task stays done and the heroes keep their records.
            EXPECT_EQ(checkPoints->CheckPointIndex(), 0);
            EXPECT_NEAR(HeroX(), 20.0f, 0.5f);
            EXPECT_TRUE(quests->IsLocationQuestCompleted("Prologue_ReachTheConvoy"));
            EXPECT_EQ(Corvel::Objects::CoreAPI::GetID(*hero)->Value(), "Roman_UpgradesList");
            Reached("second start continues from the save", frames);
            break;
        }
        EXPECT_LT(HeroX(), -5.0f);
        EXPECT_EQ(checkPoints->CheckPointIndex(), -1);
        EXPECT_FALSE(quests->IsLocationQuestCompleted("Prologue_ReachTheConvoy"));

        // Holding "move right" walks the hero down the street to the check point, which is saved.
        input.SetPressed("<Keyboard>/d", true);
        ASSERT_TRUE(RunUntil([&] { return checkPoints->CheckPointIndex() == 0; }, frames)) << HeroState();
        auto saved = ReadSave();
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(Record(*saved, "CheckPointSaveData").value("CheckPointIndex", -2), 0);
        EXPECT_EQ(Record(*saved, "GameInfoSaveData").value("SceneIndex", -1), 6);
        Reached("check point reached and saved", frames);

        // On down the street the hero holds "shoot": the gun turns to the nearest enemy in reach
        // and fires; at the street's end the exit saves and heads for the camp.
        input.SetPressed("<Mouse>/leftButton", true);
        const auto loader = AppContextAPI::GetAppLoader(*App::AppContext::Instance());
        const auto weapon = Corvel::Objects::WeaponAPI::GetWeapon(*hero)->Value();
        ASSERT_NE(weapon, nullptr) << "the hero holds a gun";
        int shots = 0;
        Engine::Subscription shotCounter =
            Engine::Subscription::To(Corvel::Objects::WeaponAPI::GetShootEvent(*weapon), Engine::Action<>([&shots] { ++shots; }));
        // Every enemy that came out, by its death flag (kept: a dead enemy leaves the service).
        std::map<const void*, std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>>> enemies;
        // Read while the level is up: the camp's loading unloads it.
        std::size_t enemiesAtExit = 0;
        bool heroDeadAtExit = true;
        float cameraAtExit = 0.0f;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (loader->IsLoading()) return true;
                if (const auto context = Game::Core::Player::GameContext::Instance()) {
                    const auto& active = GameContextAPI::GetEnemyService(*context)->ActiveEnemies();
                    enemiesAtExit = active.size();
                    for (const auto& enemy : active) enemies.emplace(enemy.get(), Corvel::Objects::LifeAPI::GetIsDead(*enemy));
                }
                heroDeadAtExit = Corvel::Objects::LifeAPI::GetIsDead(*hero)->Value();
                cameraAtExit = Engine::Rendering::Camera::Main()->Transform()->Position().x;
                return false;
            },
            frames))
            << HeroState();
        input.SetPressed("<Keyboard>/d", false);
        input.SetPressed("<Mouse>/leftButton", false);
        shotCounter.Reset();
        const auto killed = static_cast<std::size_t>(
            std::count_if(enemies.begin(), enemies.end(), [](const auto& enemy) { return enemy.second && enemy.second->Value(); }));
        EXPECT_GT(shots, 0);
        EXPECT_GT(killed, 0u) << shots << " shots";
        Reached("the hero shoots (" + std::to_string(shots) + " shots) and kills " + std::to_string(killed) + " of " +
                    std::to_string(enemies.size()) + " enemies",
                frames);
        EXPECT_EQ(loader->Tasks(), database->Load<App::LoadingPipeline>("Configs/Loading/LoadCampHubPipeline.json")->LoadingTasks());
        EXPECT_TRUE(quests->IsLocationQuestCompleted("Prologue_ReachTheConvoy"));
        // The street's four placers put their species out as the camera came by, and the wave its
        // first infected (its next wave comes once that one is dead); the hero got past alive.
        EXPECT_GE(enemies.size(), 5u) << "camera at x = " << cameraAtExit;
        EXPECT_EQ(enemiesAtExit + killed, enemies.size());
        EXPECT_FALSE(heroDeadAtExit);
        saved = ReadSave();
        ASSERT_NE(saved, nullptr);
        // The prologue moved on from the level's sub-quest (completed, 2) to the camp's (started, 1).
        const auto prologue = Record(*saved, "GlobalQuestsData")["QuestsData"][0];
        EXPECT_EQ(prologue.value("Id", ""), "0_Prologue_GlobalQuest");
        EXPECT_EQ(prologue.value("Index", -1), 1);
        EXPECT_EQ(prologue["SubQuestsData"][0].value("QuestState", -1), 2);
        EXPECT_EQ(prologue["SubQuestsData"][1].value("QuestState", -1), 1);
        EXPECT_EQ(Record(*saved, "HeroesSaveData")["DataList"].size(), 4u);
        Reached("first level's exit: its task done and saved", frames);
        std::vector<std::string> expected;
        if (SceneHasFile("Camp")) {
            ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Camp"; }, frames)) << ::testing::PrintToString(Errors());
            Reached("camp", frames);
        } else {
            RunUntil([&] { return !loader->IsLoading(); }, frames);
            expected = {"Scene 'Camp' (build index 2) has no file in the build list", "Scene 'Camp' could not be loaded.",
                        "Loading error = The camp context is missing."};
            StopsAt("camp", "the camp scene has no file yet");
        }
        EXPECT_EQ(Errors(), expected);
        log->Clear();
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}
