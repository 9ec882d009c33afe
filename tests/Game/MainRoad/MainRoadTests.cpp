#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Subscription.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/Json.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/FindObjects.h"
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
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/Input/PlayerInputHandler.h"
#include "Game/Gameplay/Player/Input/PlayerInputManager.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/Squad/SquadHero.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/MainRoad/GameStartFixture.h"
#include "Game/Meta/Inventory/UI/InventoryView.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/_Dev/CheckPoints/CheckPointsController.h"

namespace {

using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::GameContextAPI;

// The game's own start, driven only through the input system and UI clicks; each stage is checked
// by what the game exposes and printed when reached.
class MainRoadTest : public MainRoadTesting::GameStartFixture {
protected:
    static void StopsAt(const std::string& stage, const std::string& why) {
        std::printf("[main road] stops before: %s (%s)\n", stage.c_str(), why.c_str());
        std::fflush(stdout);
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
};

} // namespace

TEST_F(MainRoadTest, ANewGameGoesFromTheMenuThroughTheFirstLevelAndASecondStartContinuesFromItsSave) {
    auto& input = Engine::Input::InputSystem::Current();
    // What the first start took and saved, which the second finds in the bag again.
    std::string loot;
    // The enemies strike on the way; the second start brings the hero back as the exit saved him.
    float hitPointsAtExit = 100.0f;
    for (const bool firstStart : {true, false}) {
        SCOPED_TRACE(firstStart ? "first start" : "second start");
        if (!firstStart) {
            // The process ends and starts again on the same data folder.
            Engine::Runtime::Reset();
            Engine::AssetDatabase::SetMain(nullptr);
        }
        StartGame();
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "MainMenu"; })) << "active scene: " << ActiveScene() << " " << ::testing::PrintToString(Errors());
        Reached(firstStart ? "boot into the main menu" : "second boot into the main menu");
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
        ASSERT_TRUE(RunUntil([] { const auto menu = Find("Menu"); return menu && menu->ActiveInHierarchy(); }));
        EXPECT_FALSE(Find("Logo")->ActiveSelf());
        EXPECT_NE(Find("MainMenu")->GetComponent<Engine::UI::Canvas>(), nullptr);
        const auto start = Find("Start");
        ASSERT_NE(start, nullptr);
        // A first start begins a new game; the second continues the one the first saved.
        EXPECT_EQ(start->GetComponent<Engine::UI::Text>()->GetText(), firstStart ? "Start" : "Continue");
        Reached(firstStart ? "main menu screen with its start button" : "main menu offers to continue");

        // The start shows the loading screen, loads the first level and offers to go in.
        ASSERT_TRUE(Click(start));
        EXPECT_TRUE(LoadingScreen()->IsShow());
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Evacuation" && ContinueOffered(); }))
            << "active scene: " << ActiveScene() << " " << ::testing::PrintToString(Errors());
        EXPECT_FALSE(IsPlaying()) << "play waits for the continue button";
        Reached("first level loaded behind the loading screen");

        ASSERT_TRUE(Click(Descendant(LoadingScreen()->GameObject(), "Continue")));
        ASSERT_TRUE(RunUntil([] { return IsPlaying() && !LoadingScreen()->IsShow(); }));
        const auto hero = ActiveHero();
        ASSERT_NE(hero, nullptr) << "the default squad spawns";
        EXPECT_FALSE(Corvel::Objects::LifeAPI::GetIsDead(*hero)->Value());
        EXPECT_FLOAT_EQ(Corvel::Objects::LifeAPI::GetHitPoints(*hero)->Value(), hitPointsAtExit);
        const auto hud = GameContextAPI::GetHudView(*Game::Core::Player::GameContext::Instance());
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(hud->IsShow()) << "the battle HUD is up";
        Reached(firstStart ? "playing with the squad at the spawn" : "playing again at the check point");

        const auto checkPoints = GameContextAPI::GetCheckPointsController(*Game::Core::Player::GameContext::Instance());
        const auto quests = Quests();
        ASSERT_NE(quests, nullptr);
        if (!firstStart) {
            // The squad stands at the check point the first start reached, the prologue's first
            // task stays done, the heroes keep their records and the bag what was taken.
            EXPECT_EQ(checkPoints->CheckPointIndex(), 0);
            EXPECT_NEAR(HeroX(), 20.0f, 0.5f);
            EXPECT_TRUE(quests->IsLocationQuestCompleted("Prologue_ReachTheConvoy"));
            EXPECT_EQ(Corvel::Objects::CoreAPI::GetID(*hero)->Value(), "Roman_UpgradesList");
            EXPECT_EQ(Contents(*Bag()), loot);
            Reached("second start continues from the save");
            break;
        }
        EXPECT_LT(HeroX(), -5.0f);
        EXPECT_EQ(checkPoints->CheckPointIndex(), -1);
        EXPECT_FALSE(quests->IsLocationQuestCompleted("Prologue_ReachTheConvoy"));

        // Holding "move right" walks the hero down the street; by the car the HUD offers a search,
        // and taking all the car boot holds fills the empty bag.
        input.SetPressed("<Keyboard>/d", true);
        ASSERT_TRUE(RunUntil([] { return Find("BattleHud/SearchButton")->ActiveInHierarchy(); })) << HeroState();
        input.SetPressed("<Keyboard>/d", false);
        EXPECT_EQ(Bag()->Count(), 0);
        ASSERT_TRUE(Click(Find("BattleHud/SearchButton")));
        ASSERT_TRUE(Click(Find("InventoryScreen/Loot/TakeAll")));
        loot = Contents(*Bag());
        EXPECT_EQ(loot, "Bandage 1, Cloth 2, Wood 6");
        Reached("the car's loot in the bag: " + loot);

        // The emptied container closes the screen; then on to the check point, which saves the
        // bag with the rest.
        ASSERT_TRUE(RunUntil([] { return !Find("InventoryScreen/Bag")->GetComponent<Game::Meta::InventoryView>()->IsShow(); }));
        input.SetPressed("<Keyboard>/d", true);
        ASSERT_TRUE(RunUntil([&] { return checkPoints->CheckPointIndex() == 0; })) << HeroState();
        auto saved = ReadSave();
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(Record(*saved, "CheckPointSaveData").value("CheckPointIndex", -2), 0);
        EXPECT_EQ(Record(*saved, "GameInfoSaveData").value("SceneIndex", -1), 6);
        EXPECT_EQ(SavedContents(Record(*saved, "PlayerInventoryData")["Inventory"]), loot);
        Reached("check point reached and saved");

        // On down the street the hero holds "shoot": the gun turns to the nearest enemy in reach
        // and fires; at the street's end the exit saves and heads for the camp.
        input.SetPressed("<Mouse>/leftButton", true);
        const auto loader = AppContextAPI::GetAppLoader(*App::AppContext::Instance());
        const auto weapon = Corvel::Objects::WeaponAPI::GetWeapon(*hero)->Value();
        ASSERT_NE(weapon, nullptr) << "the hero holds a gun";
        int shots = 0;
        Engine::Subscription shotCounter =
            Engine::Subscription::To(Corvel::Objects::WeaponAPI::GetShootEvent(*weapon), Engine::Action<>([&shots] { ++shots; }));
        // The enemies fight back: the hits the hero takes, and their strikes (the animation events
        // their attacks hurt on), which a walking hero may dodge.
        int hits = 0, strikes = 0;
        Engine::Subscription hitCounter = Engine::Subscription::To(
            Corvel::Objects::LifeAPI::GetTakeDamageEvent(*hero),
            Engine::Action<std::shared_ptr<Game::Gameplay::DamageData>>([&hits](const std::shared_ptr<Game::Gameplay::DamageData>&) { ++hits; }));
        const Engine::Action<std::string_view> strikeCounter([&strikes](std::string_view event) {
            for (const char* strike : {"attack", "meleeAttack", "rangeAttack", "mantisJumpAttack", "multipleRangeAttack"})
                if (event == strike) ++strikes;
        });
        std::vector<std::weak_ptr<Game::Gameplay::AnimatorDispatcher>> striking;
        // Every enemy that came out, by its death flag (kept: a dead enemy leaves the service; held,
        // so one that comes out later never takes a destroyed one's address).
        std::map<Corvel::Entities::EntityPtr, std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>>> enemies;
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
                    for (const auto& enemy : active) {
                        if (!enemies.emplace(enemy, Corvel::Objects::LifeAPI::GetIsDead(*enemy)).second) continue;
                        if (const auto dispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(*enemy)) {
                            dispatcher->SubscribeOnAllEvent(strikeCounter);
                            striking.push_back(dispatcher);
                        }
                    }
                }
                heroDeadAtExit = Corvel::Objects::LifeAPI::GetIsDead(*hero)->Value();
                hitPointsAtExit = Corvel::Objects::LifeAPI::GetHitPoints(*hero)->Value();
                cameraAtExit = Engine::Rendering::Camera::Main()->Transform()->Position().x;
                return false;
            }))
            << HeroState();
        input.SetPressed("<Keyboard>/d", false);
        input.SetPressed("<Mouse>/leftButton", false);
        shotCounter.Reset();
        hitCounter.Reset();
        for (const auto& weak : striking)
            if (const auto dispatcher = Engine::AliveOrNull(weak)) dispatcher->UnSubscribeOnAllEvent(strikeCounter);
        const auto killed = static_cast<std::size_t>(
            std::count_if(enemies.begin(), enemies.end(), [](const auto& enemy) { return enemy.second && enemy.second->Value(); }));
        EXPECT_GT(shots, 0);
        EXPECT_GT(killed, 0u) << shots << " shots";
        EXPECT_GT(hits + strikes, 0) << "no enemy struck at the hero";
        Reached("the hero shoots (" + std::to_string(shots) + " shots) and kills " + std::to_string(killed) + " of " +
                    std::to_string(enemies.size()) + " enemies (their strikes at him: " + std::to_string(strikes) +
                    ", hits: " + std::to_string(hits) + ")");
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
        Reached("first level's exit: its task done and saved");
        std::vector<std::string> expected;
        if (SceneHasFile("Camp")) {
            ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Camp"; })) << ::testing::PrintToString(Errors());
            Reached("camp");
        } else {
            RunUntil([&] { return !loader->IsLoading(); });
            expected = {"Scene 'Camp' (build index 2) has no file in the build list", "Scene 'Camp' could not be loaded.",
                        "Loading error = The camp context is missing."};
            StopsAt("camp", "the camp scene has no file yet");
        }
        EXPECT_EQ(Errors(), expected);
        log->Clear();
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}
