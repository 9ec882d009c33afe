/*
 * Runs the quest services inside a built scene and checks what the player would see or hear of a
 * quest: scene events, the tracker text, the pointer marker and its arrow. A test describes its
 * quest tree with Global, Sub and Location, passes it to BuildScene and then calls StartScene,
 * which is when the manager gets its quests. StartGame is a separate, later step that opens the
 * way for scene events. From there quests are driven through Manager() or the controller, and the
 * effects are read from the fixture's shared objects and its log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Rendering/Camera.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Meta/Quests/CheckCampBuildingLevelService.h"
#include "Game/Meta/Quests/GlobalQuestController.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Quests/PointerComponent.h"
#include "Game/Meta/Quests/PointerController.h"
#include "Game/Meta/Quests/QuestSceneEventsService.h"
#include "Game/Meta/Quests/QuestTrackPointsService.h"
#include "Game/Meta/Quests/QuestTrackerView.h"
#include "Game/Meta/Quests/SceneEntityService.h"
#include "Game/Meta/Quests/TaskCompleterService.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "QuestSceneFixture.h"

namespace {

using namespace QuestTesting;
using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::QuestsContextAPI;
using Engine::LogLevel;

class QuestSceneTests : public QuestSceneTest {};

TEST_F(QuestSceneTests, TheInstallersRegisterTheQuestServicesAndTheContextBuildsTheTrees) {
    // B has no sub quests at all, yet it counts as a quest: the total after StartScene is 2.
    BuildScene({Global("A", {Sub("A1", {Location("a")})}), Global("B", {})});
    EXPECT_EQ(QuestsContextAPI::GetGlobalQuestController(*context), controller);
    EXPECT_EQ(QuestsContextAPI::GetGlobalQuestManager(*context), controller->GlobalQuestManager());
    EXPECT_EQ(GameContextAPI::GetQuestTrackerView(*context), tracker);
    EXPECT_EQ(QuestsContextAPI::GetQuestSceneEventsService(*context), sceneEvents);
    EXPECT_EQ(QuestsContextAPI::GetQuestTrackPointsService(*context), points);
    EXPECT_EQ(QuestsContextAPI::GetTaskCompleterService(*context), tasks);
    // The scene has no registry of these kinds.
    EXPECT_EQ(QuestsContextAPI::GetSceneEntityService(*context), nullptr);
    EXPECT_EQ(QuestsContextAPI::GetCheckCampBuildingLevelService(*context), nullptr);
    ASSERT_NE(Pointer(), nullptr);
    // BuildScene alone leaves the manager empty. A quest looked up before StartScene would not be
    // found.
    EXPECT_EQ(Manager().AllQuests().Count(), 0u);

    StartScene();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "GLOBALQUESTCONTROLLER: Init quests"));
    EXPECT_EQ(Manager().AllQuests().Count(), 2u);
    EXPECT_FALSE(marker->GameObject()->ActiveSelf());
    EXPECT_FALSE(controller->GameIsStarted());
    // Starting the scene does not start the game, so GameIsStarted changes only here.
    StartGame();
    EXPECT_TRUE(controller->GameIsStarted());
    EXPECT_TRUE(Manager().IsInited());
}

TEST_F(QuestSceneTests, SceneEventsFireOnlyAfterGameStartAndOnTheQuestsScene) {
    // Each location covers one case: a known start key, an unknown start key with a known
    // completion key, and a known start key tied to the wrong scene.
    auto first = Location("first");
    first->OnStartEventsKey = "intro";
    auto second = Location("second");
    second->OnStartEventsKey = "missing";
    second->OnCompleteEventsKey = "outro";
    auto third = Location("third");
    third->IsCompleteOnOneScene = true;  // the scene last loaded (0) but not the active one
    third->CompleteSceneType = App::SceneType::Bootstrap;
    third->OnStartEventsKey = "intro";
    BuildScene({Global("A", {Sub("A1", {first, second, third})})});
    std::vector<std::string> fired;
    // Only these two keys are put into the registry. The listeners record the order in which the
    // events fire.
    sceneEvents->InteractiveObjects()["intro"].AddListener([&] { fired.push_back("intro"); });
    sceneEvents->InteractiveObjects()["outro"].AddListener([&] { fired.push_back("outro"); });
    StartScene();

    Manager().StartGlobalQuest("A");  // before the game starts: nothing fires
    EXPECT_TRUE(fired.empty());
    StartGame();
    // Completing "first" starts "second". The "intro" that was held back before the game started
    // is not made up for later, so the list is still empty.
    LocationQuestOf("first")->Complete();
    EXPECT_TRUE(fired.empty());  // "missing" is not in the registry
    // The same key fires when invoked directly now, which shows that the earlier silence came from
    // the timing and not from the key.
    LocationQuestOf("first")->InvokeSceneEvent("intro");
    EXPECT_EQ(fired, (std::vector<std::string>{"intro"}));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "LocationQuest event: intro"));
    // Completing "second" fires its "outro" and then starts "third". The wrong scene blocks only
    // the event of "third": the quest itself is Started, and the refusal is logged with the quest
    // id and the key.
    LocationQuestOf("second")->Complete();
    EXPECT_EQ(fired, (std::vector<std::string>{"intro", "outro"}));
    EXPECT_EQ(LocationQuestOf("third")->State(), QuestState::Started);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Wrong scene: third (intro)"));
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(QuestSceneTests, TheTrackerShowsTheTrackedTaskAndIsClearedWhenTrackingStops) {
    auto a = Location("a");
    a->Name_LocalizationKey = "Quest.Task.Find";
    BuildScene({Global("A", {Sub("A1", {a})})});
    StartScene();
    // StartGame is not called here: the tracker follows quests even before the game has started.
    Manager().StartGlobalQuest("A");
    EXPECT_EQ(label->GetText(), "Quest.Task.Find");
    EXPECT_TRUE(log->Contains(LogLevel::Info, "TESTLOCATIONQUEST: Set text to quest view = Quest.Task.Find"));
    std::shared_ptr<SubQuest> sub;
    ASSERT_TRUE(Manager().TryGetSubQuest("A1", sub));
    EXPECT_TRUE(sub->IsTracking());
    // This is the only location of A1, so no task is left to track and the label is emptied.
    LocationQuestOf("a")->Complete();
    EXPECT_EQ(label->GetText(), "");
    EXPECT_FALSE(sub->IsTracking());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "SUBQUEST: Stop tracking"));
}

TEST_F(QuestSceneTests, AQuestShowsThePointerOnItsTrackPointAndHidesItWhenDone) {
    auto a = Location("a");
    a->TrackPointKey = "well";
    a->TrackPointOffset = {0.0f, 2.0f, 0.0f};
    auto b = Location("b");
    b->TrackPointKey = "nowhere";
    BuildScene({Global("A", {Sub("A1", {a, b})})});
    auto well = Engine::GameObject::Create("Well")->Transform();
    well->SetPosition({4.0f, 1.0f, 0.0f});
    // The point is in the registry before the quest starts, because the marker is expected in
    // place as soon as StartGlobalQuest returns.
    points->InteractiveObjects()["well"] = well;
    StartScene();

    Manager().StartGlobalQuest("A");
    EXPECT_TRUE(Pointer()->IsEnabled());
    EXPECT_TRUE(marker->GameObject()->ActiveSelf());
    // The offset is added to the point's position: (4, 1, 0) + (0, 2, 0) = (4, 3, 0).
    EXPECT_TRUE(marker->Position() == Engine::Vector3(4.0f, 3.0f, 0.0f));
    LocationQuestOf("a")->Complete();  // b's key is not registered: hidden
    EXPECT_FALSE(Pointer()->IsEnabled());
    EXPECT_FALSE(marker->GameObject()->ActiveSelf());
}

TEST_F(QuestSceneTests, TheArrowShowsWhileTheTargetIsOffScreenAndTurnsTowardIt) {
    // No quests are needed, as the test moves the pointer directly.
    BuildScene({});
    StartScene();
    auto pointer = Pointer();
    auto arrowObject = arrow->GameObject();

    // Hidden, the arrow goes off with the next frame; without a player it keeps its state.
    EXPECT_FALSE(arrowObject->ActiveSelf());
    arrowObject->SetActive(true);
    // A 90 degree turn about y makes the arrow face +x. The same facing after the frame proves
    // that the arrow was left alone while there was no player.
    arrow->SetEulerAngles({0.0f, 90.0f, 0.0f});
    pointer->SetPoint({0.0f, 0.0f, 0.0f});
    Step();
    EXPECT_TRUE(arrowObject->ActiveSelf());
    EXPECT_TRUE(arrow->Forward() == Engine::Vector3(1.0f, 0.0f, 0.0f));

    auto cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    // From 10 units back on z, a target one unit from the origin is in view, while one 500 units
    // to the side is not.
    cameraObject->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<Engine::Rendering::Camera>();
    auto playerObject = Engine::GameObject::Create("Hero");
    playerObject->Transform()->SetPosition({0.0f, 0.0f, 0.0f});
    auto entity = std::make_shared<Corvel::Entities::Entity>();
    // The arrow's direction is measured from this transform. It lies at the origin, so a target at
    // (500, 0, 0) gives (1, 0, 0) and one at (0, 500, 0) gives (0, 1, 0).
    Corvel::Objects::CoreAPI::AddTransform(*entity, playerObject->Transform());
    GameContextAPI::AddPlayer(*context, std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>>(
                                            std::static_pointer_cast<Corvel::Entities::IEntity>(entity)));

    pointer->SetPoint({1.0f, 1.0f, 0.0f});  // on screen
    Step();
    EXPECT_FALSE(arrowObject->ActiveSelf());
    pointer->SetPoint({500.0f, 0.0f, 0.0f});
    Step();
    EXPECT_TRUE(arrowObject->ActiveSelf());
    EXPECT_TRUE(arrow->Forward() == Engine::Vector3(1.0f, 0.0f, 0.0f));
    pointer->SetPoint({0.0f, 500.0f, 0.0f});
    Step();
    EXPECT_TRUE(arrow->Forward() == Engine::Vector3(0.0f, 1.0f, 0.0f));

    // The marker goes off inside the call, but the arrow needs the frame that follows.
    pointer->Hide();
    EXPECT_FALSE(marker->GameObject()->ActiveSelf());
    Step();
    EXPECT_FALSE(arrowObject->ActiveSelf());

    // The configurable part drives the same pointer.
    Game::Meta::PointerComponent part;
    part.SetPointerPoint(playerObject->Transform());
    part.Show();  // not in use: nothing
    EXPECT_FALSE(pointer->IsEnabled());
    part.SetUsePointer(true);
    part.Show();
    EXPECT_TRUE(pointer->IsEnabled());
    EXPECT_TRUE(pointer->TargetPosition() == Engine::Vector3(0.0f, 0.0f, 0.0f));
    part.Hide();
    EXPECT_FALSE(pointer->IsEnabled());
}

TEST_F(QuestSceneTests, TheControllersJumpsReachTheSceneManager) {
    BuildScene({Global("A", {Sub("A1", {Location("a")}), Sub("A2", {Location("b"), Location("c")})})});
    StartScene();
    // Nothing has been started yet, so this jump skips the whole of A1 as well as "b" in A2.
    controller->StartFromLocationQuest(std::string_view("c"));
    EXPECT_EQ(LocationQuestOf("c")->State(), QuestState::Started);
    // "c" is the last location of the last sub quest, so a single step forward completes A. The
    // map holds one global quest, which makes begin() the right entry.
    controller->GoToNextStep(Manager().AllQuests().begin()->second->Config());
    EXPECT_TRUE(Manager().IsQuestCompleted("A"));
}

} // namespace
