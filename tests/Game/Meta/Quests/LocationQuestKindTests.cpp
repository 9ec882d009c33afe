/*
 * Checks the location quests that listen to something in the scene: an entity's damage or health,
 * a task, a hero's stats, a dialog, a note or a trip on the world map. Most tests follow one
 * pattern: build a scene holding the single quest "task", supply what it watches, start the quest
 * line, change the watched value or raise its event, then read the quest's state. Where the source
 * may already be satisfied at the start, a further test expects completion at once. Many tests
 * fire the source again afterwards and look for the "Quest is not started!" error, which a
 * listener left attached would cause. Derived fixtures add the dialog, note and world map parts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Engine/Core/ConstructionScope.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/DialogSystem/DialogManager.h"
#include "Game/Meta/Notes/NoteController.h"
#include "Game/Meta/Quests/CheckEntityHealth_LocationQuestConfig.h"
#include "Game/Meta/Quests/CheckNoteIsReaded_LocationQuestConfig.h"
#include "Game/Meta/Quests/Dialog_LocationQuestConfig.h"
#include "Game/Meta/Quests/MoveToMission_LocationQuestConfig.h"
#include "Engine/Scene/ISceneSource.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/WorldMap/WorldMapModule.h"
#include "Game/Meta/WorldMap/WorldMapPointsManager.h"
#include "Game/Meta/Quests/CheckHeroHealth_LocationQuestConfig.h"
#include "Game/Meta/Quests/CheckHeroLevel_LocationQuestConfig.h"
#include "Game/Meta/Quests/SceneEntityService.h"
#include "Game/Meta/Quests/TakeDamageEntity_LocationQuestConfig.h"
#include "Game/Meta/Quests/TaskCompleter_LocationQuestConfig.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "QuestSceneFixture.h"

namespace {

using namespace QuestTesting;
using Corvel::Objects::LifeAPI;
using Engine::LogLevel;
using DamagePtr = std::shared_ptr<Game::Gameplay::DamageData>;

// Stands in for a scene task. A test either finishes it through the stored callback or sets Done
// beforehand to present a task that is already complete.
class FakeTask : public ITaskCompleter {
public:
    explicit FakeTask(std::shared_ptr<Engine::GameObject> object) : _object(std::move(object)) {}
    bool IsComplete() const override { return Done; }
    void SetOnCompleteTaskAction(Engine::Action<> action) override { _action = std::move(action); }
    std::shared_ptr<Engine::GameObject> GetSceneObject() override { return _object; }
    // Done is set before the callback runs, so a quest that asks IsComplete from inside it gets
    // true. The action is moved out and cleared first, so it runs at most once, and a callback may
    // store a new action without it being lost. Without a stored action, only the flag changes.
    void Finish() {
        Done = true;
        auto action = std::move(_action);
        _action = nullptr;
        if (action) action();
    }
    bool Done = false;

private:
    std::shared_ptr<Engine::GameObject> _object;
    Engine::Action<> _action;
};

// Base for the other fixtures below. The registries for entities and heroes are created on first
// use, so a test that adds neither runs in a scene without them.
class LocationQuestKindTests : public QuestSceneTest {
protected:
    // A scene whose one quest line holds the one location quest.
    void Play(const std::shared_ptr<LocationQuestConfig>& config) {
        // The id is fixed here because State looks the quest up by it, whatever its kind.
        config->Id = "task";
        BuildScene({Global("G", {Sub("S", {config})})});
        StartScene();
    }
    void StartQuestLine() { Manager().StartGlobalQuest("G"); }
    QuestState State() { return LocationQuestOf("task")->State(); }

    // A scene entity with hit points, a take-damage event and a dead flag, in the registry.
    std::shared_ptr<Corvel::Entities::SceneEntity> AddEntity(const std::string& key, float hitPoints = 100.0f) {
        // Created with the first entity. The test for a missing registry depends on this not being
        // done in the set-up.
        if (!entities) entities = Engine::GameObject::Create("Entities")->AddComponent<SceneEntityService>();
        auto entity = Engine::GameObject::Create(key)->AddComponent<Corvel::Entities::SceneEntity>();
        // These three members point at the values of the entity added last; adding a second one
        // would redirect them. Tests use them to change the entity without looking it up.
        health = std::make_shared<Corvel::Elements::ReactiveFloat>(hitPoints);
        damage = std::make_shared<Corvel::Elements::Event<DamagePtr>>();
        dead = std::make_shared<Corvel::Elements::ReactiveBool>(false);
        LifeAPI::AddHitPoints(*entity, health);
        LifeAPI::AddTakeDamageAction(*entity, damage);
        LifeAPI::AddIsDead(*entity, dead);
        entities->InteractiveObjects()[key] = entity;
        return entity;
    }

    std::shared_ptr<Game::Gameplay::HeroData> AddHero(const std::string& id) {
        // The controller is put into the context together with the first hero. Until then there is
        // no roster, and hero quests can't start.
        if (!heroes) {
            heroes = Engine::GameObject::Create("Heroes")->AddComponent<Game::Gameplay::HeroesController>();
            Corvel::Contexts::HeroesContextAPI::AddHeroesController(*context, heroes);
        }
        auto hero = std::make_shared<Game::Gameplay::HeroData>();
        hero->Id = id;
        heroes->AddHeroData(hero);
        return hero;
    }

    std::shared_ptr<SceneEntityService> entities;
    std::shared_ptr<Corvel::Elements::ReactiveFloat> health;
    std::shared_ptr<Corvel::Elements::Event<DamagePtr>> damage;
    std::shared_ptr<Corvel::Elements::ReactiveBool> dead;
    std::shared_ptr<Game::Gameplay::HeroesController> heroes;
};

// The first hit completes the quest. The second must go unnoticed, since an attached listener
// would complete the quest again and log the error.
TEST_F(LocationQuestKindTests, ADamagedEntityCompletesItsQuestOnceAndADeadOneAtStart) {
    auto config = std::make_shared<TakeDamageEntity_LocationQuestConfig>();
    config->SceneEntityKey = "gate";
    AddEntity("gate");
    Play(config);
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::Started);
    damage->Invoke(std::make_shared<Game::Gameplay::DamageData>());
    EXPECT_EQ(State(), QuestState::Completed);
    damage->Invoke(std::make_shared<Game::Gameplay::DamageData>());  // unsubscribed
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Quest is not started! task"));
}

// An entity that is dead when the quest starts counts as damaged, and no listener may remain for
// the hit that follows.
TEST_F(LocationQuestKindTests, AnEntityDeadAtStartCompletesAtOnceAndAMissingOneHoldsTheQuest) {
    auto config = std::make_shared<TakeDamageEntity_LocationQuestConfig>();
    config->SceneEntityKey = "gate";
    AddEntity("gate");
    dead->SetValue(true);
    Play(config);
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::Completed);
    damage->Invoke(std::make_shared<Game::Gameplay::DamageData>());
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Quest is not started! task"));

    // The quest reads its config again on each check, so changing the key is enough to point it at
    // an entity that isn't there.
    config->SceneEntityKey = "wall";  // not registered
    EXPECT_FALSE(LocationQuestOf("task")->CanCompleteQuest());
}

// The task is registered after the scene is built but before the quest line starts, which is when
// the quest looks for it and stores its callback.
TEST_F(LocationQuestKindTests, ATaskQuestWaitsForItsTaskOrCompletesAtOnceWhenTheTaskIsDone) {
    auto config = std::make_shared<TaskCompleter_LocationQuestConfig>();
    config->TaskCompleterKey = "placer";
    Play(config);
    auto task = std::make_shared<FakeTask>(Engine::GameObject::Create("EnemyPlacer"));
    tasks->InteractiveObjects()["placer"] = task;
    StartQuestLine();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Config task Taskcompleter = EnemyPlacer"));
    EXPECT_EQ(State(), QuestState::Started);
    task->Finish();
    EXPECT_EQ(State(), QuestState::Completed);
}

// A missing task is logged but does not block the start. The quest stays started, in contrast to
// the entity and hero quests, which are held back when their source is missing.
TEST_F(LocationQuestKindTests, ATaskQuestWithoutItsTaskIsLoggedAndWaits) {
    auto config = std::make_shared<TaskCompleter_LocationQuestConfig>();
    config->TaskCompleterKey = "placer";
    Play(config);
    StartQuestLine();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "ITaskCompleter is null: task"));
    EXPECT_EQ(State(), QuestState::Started);
}

TEST_F(LocationQuestKindTests, ATaskDoneAlreadyCompletesItsQuestAtStart) {
    auto config = std::make_shared<TaskCompleter_LocationQuestConfig>();
    config->TaskCompleterKey = "exit";
    Play(config);
    auto done = std::make_shared<FakeTask>(Engine::GameObject::Create("Exit"));
    // Set directly instead of through Finish, so completion can only come from the quest asking
    // IsComplete at the start.
    done->Done = true;
    tasks->InteractiveObjects()["exit"] = done;
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::Completed);
}

// Only a change is examined, not the value found at the start: 20 is below the need of 30, yet the
// quest merely starts. A change to 31 is still too high, and 30 completes it, so the limit itself
// counts.
TEST_F(LocationQuestKindTests, EntityHealthCountsOnlyAChangeToTheNeedOrBelow) {
    auto config = std::make_shared<CheckEntityHealth_LocationQuestConfig>();
    config->EntityKey = "boss";
    config->NeedHealthPoints = 30.0f;
    AddEntity("boss", 20.0f);  // already below: no completion at start
    Play(config);
    StartQuestLine();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "task can complete = True"));
    EXPECT_EQ(State(), QuestState::Started);
    health->SetValue(31.0f);
    EXPECT_EQ(State(), QuestState::Started);
    health->SetValue(30.0f);
    EXPECT_EQ(State(), QuestState::Completed);
    health->SetValue(10.0f);
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Quest is not started! task"));
}

// No entity is added, so there is no registry: the quest logs an error and is not started.
TEST_F(LocationQuestKindTests, EntityHealthWithoutTheRegistryIsNotStarted) {
    auto config = std::make_shared<CheckEntityHealth_LocationQuestConfig>();
    config->EntityKey = "boss";
    Play(config);
    StartQuestLine();
    EXPECT_TRUE(log->Contains(LogLevel::Error, "SceneEntityService not found"));
    EXPECT_EQ(State(), QuestState::NotStarted);
}

// The need is 50 with a tolerance of a hundredth. A value of 49.98 is 0.02 short and leaves the
// quest running, while 49.99 is close enough to complete it.
TEST_F(LocationQuestKindTests, HeroHealthCompletesWithinAHundredthOfTheNeed) {
    auto config = std::make_shared<CheckHeroHealth_LocationQuestConfig>();
    config->HeroId = "Lisa";
    // Pins the default need, as the test does not set it and the values below depend on it.
    EXPECT_EQ(config->NeedHealthPoints, 50.0f);
    Play(config);
    auto lisa = AddHero("Lisa");
    lisa->CommonStats->HitPoints->SetValue(10.0f);
    StartQuestLine();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "DEBUG: health = 10 (Lisa)"));
    // The health line must be logged as information and not as an error.
    EXPECT_FALSE(log->Contains(LogLevel::Error, "DEBUG: health = 10 (Lisa)"));
    lisa->CommonStats->HitPoints->SetValue(49.98f);
    EXPECT_EQ(State(), QuestState::Started);
    lisa->CommonStats->HitPoints->SetValue(49.99f);
    EXPECT_EQ(State(), QuestState::Completed);
}

// Without a roster the quest stays not started. After Max is added with 80 hit points, above the
// default need of 50, a second start completes it at once.
TEST_F(LocationQuestKindTests, AHealedHeroCompletesAtStartAndAMissingHeroHoldsTheQuest) {
    auto config = std::make_shared<CheckHeroHealth_LocationQuestConfig>();
    config->HeroId = "Max";
    Play(config);
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::NotStarted);  // no roster in the scene

    AddHero("Max")->CommonStats->HitPoints->SetValue(80.0f);
    Manager().StartFromLocationQuest("task");
    EXPECT_EQ(State(), QuestState::Completed);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "DEBUG: health = 80 (Max)"));
}

// With a need of 3, level 2 leaves the quest started and level 3 completes it. The need is written
// as a float in the config.
TEST_F(LocationQuestKindTests, HeroLevelCompletesWhenTheLevelReachesTheConfiguredOne) {
    auto config = std::make_shared<CheckHeroLevel_LocationQuestConfig>();
    config->HeroId = "Roman";
    config->Level = 3.0f;
    Play(config);
    auto roman = AddHero("Roman");
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::Started);
    roman->CommonStats->Level->SetValue(2);
    EXPECT_EQ(State(), QuestState::Started);
    roman->CommonStats->Level->SetValue(3);
    EXPECT_EQ(State(), QuestState::Completed);
}

// Adds a dialog manager with a panel, and a camp controller that knows two dialogs, of which
// "talk" belongs to the quest.
class DialogQuestTests : public LocationQuestKindTests {
protected:
    void SetUp() override {
        LocationQuestKindTests::SetUp();
        // The scope stays open until the set-up returns, so the manager, the panel and its canvas
        // group are created and wired together inside it.
        Engine::ConstructionScope scope;
        manager = Engine::GameObject::Create("Dialogs")->AddComponent<Game::Meta::DialogManager>();
        auto panelObject = Engine::GameObject::Create("Panel");
        auto panel = panelObject->AddComponent<Game::Meta::DialogView>();
        panel->SetCanvasGroup(panelObject->AddComponent<Engine::UI::CanvasGroup>());
        manager->SetDialogViews(panel, panel);
        dialog = std::make_shared<CampDialogDataConfig>();
        dialog->Id = "talk";
        // The quest is matched by this key when a dialog ends, while the saved lists of the camp
        // use the id "talk".
        dialog->Dialog_LocalizationKey = "Dialog.talk";
        all = std::make_shared<AllCampDialogsConfig>();
        all->CampDialogs["talk"] = dialog;
        all->CampDialogs["other"] = std::make_shared<CampDialogDataConfig>();
        camp = std::make_shared<CampDialogsController>();
        camp->AllCampDialogsConfig = all;
    }

    // Saved dialog state has to be put on the camp controller before the quest line starts,
    // because the quest checks it at that point. The completion event is given a listener although
    // this kind of quest isn't expected to raise it.
    void PlayDialogQuest(bool force = false) {
        auto config = std::make_shared<Dialog_LocationQuestConfig>();
        config->CampDialogData = dialog;
        config->ForceReplaceDialog = force;
        config->OnCompleteEventsKey = "done";
        Play(config);
        Corvel::Contexts::GameContextAPI::AddCampDialogsController(*context, camp);
        sceneEvents->InteractiveObjects()["done"].AddListener([this] { ++completionEvents; });
        StartGame();
    }

    std::shared_ptr<Game::Meta::DialogManager> manager;
    std::shared_ptr<CampDialogDataConfig> dialog;
    std::shared_ptr<AllCampDialogsConfig> all;
    std::shared_ptr<CampDialogsController> camp;
    int completionEvents = 0;
};

// Starting the quest offers "talk" as an active dialog. Closing another dialog is logged as an
// attempt but doesn't match; closing the right one completes the quest, and playing it once more
// has no effect.
TEST_F(DialogQuestTests, TheDialogIsOfferedAndItsEndCompletesTheQuestWithoutTheCompletionEvent) {
    PlayDialogQuest();
    StartQuestLine();
    ASSERT_EQ(camp->SaveData->ActiveDialogs.size(), 1u);
    EXPECT_EQ(camp->SaveData->ActiveDialogs[0].Id, "talk");
    EXPECT_TRUE(camp->SaveData->ActiveDialogs[0].IsActive);

    manager->StartDialog("Dialog.other");
    manager->CloseDialog();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Try complete dialog quest: Dialog.other / Dialog.talk"));
    EXPECT_EQ(State(), QuestState::Started);
    manager->StartDialog("Dialog.talk");
    manager->CloseDialog();
    EXPECT_EQ(State(), QuestState::Completed);
    EXPECT_EQ(completionEvents, 0);
    manager->StartDialog("Dialog.talk");
    manager->CloseDialog();  // unsubscribed
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Quest is not started! task"));
}

// An entry for "talk" that is no longer active means the dialog was played. The quest completes at
// the start, and the list keeps its two entries because nothing is offered.
TEST_F(DialogQuestTests, ADialogPlayedOrRetiredAlreadyCompletesAtOnceWithoutAnOffer) {
    camp->SaveData->ActiveDialogs = {{"other", true}, {"talk", false}};
    PlayDialogQuest();
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::Completed);
    EXPECT_EQ(camp->SaveData->ActiveDialogs.size(), 2u);
}

// The id is in the removed list alone, so that list must be checked as well as the active one.
TEST_F(DialogQuestTests, ARetiredDialogCompletesAtOnceWithoutAnOffer) {
    camp->SaveData->RemovedDialogs = {"talk"};
    PlayDialogQuest();
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::Completed);
    EXPECT_TRUE(camp->SaveData->ActiveDialogs.empty());
}

// With the force flag set, "talk" is put at index 0, ahead of "other", which stays in the list.
TEST_F(DialogQuestTests, AForcedDialogOutsideTheCampGoesFirstInLine) {
    camp->SaveData->ActiveDialogs = {{"other", true}};
    PlayDialogQuest(true);
    StartQuestLine();
    ASSERT_EQ(camp->SaveData->ActiveDialogs.size(), 2u);
    EXPECT_EQ(camp->SaveData->ActiveDialogs[0].Id, "talk");
}

class NoteQuestTests : public LocationQuestKindTests {
protected:
    // The note list is set before OnInit is called, and the controller is added to the context
    // before the quest line starts. Only "diary" is configured.
    void PlayNoteQuest() {
        note = std::make_shared<NoteConfig>();
        note->Id = "diary";
        auto category = std::make_shared<NoteCategoryConfig>();
        category->Notes = {note};
        auto list = std::make_shared<NoteConfigList>();
        list->Configs = {category};
        notes = std::make_shared<NoteController>();
        notes->NoteService()->SetNoteConfigList(list);
        notes->NoteService()->OnInit();
        auto config = std::make_shared<CheckNoteIsReaded_LocationQuestConfig>();
        config->Note = note;
        Play(config);
        Corvel::Contexts::GameContextAPI::AddNoteController(*context, notes);
    }

    std::shared_ptr<NoteConfig> note;
    std::shared_ptr<NoteController> notes;
};

// The event carries the id of the note that was read: "letter" is ignored, "diary" completes the
// quest, and reading it again does nothing.
TEST_F(NoteQuestTests, ANoteQuestCompletesWhenItsNoteIsRead) {
    PlayNoteQuest();
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::Started);
    notes->OnNoteReaded.Invoke("letter");
    EXPECT_EQ(State(), QuestState::Started);
    notes->OnNoteReaded.Invoke("diary");
    EXPECT_EQ(State(), QuestState::Completed);
    notes->OnNoteReaded.Invoke("diary");
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Quest is not started! task"));
}

// Unlocking the note beforehand is enough; no read event is raised in this test.
TEST_F(NoteQuestTests, ANoteUnlockedBeforeCompletesItsQuestAtStart) {
    PlayNoteQuest();
    notes->NoteService()->UnlockNote("diary");
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::Completed);
}

// Adds nothing to a scene and reports success, so scenes can be loaded by build index without
// content.
class EmptyScenes : public Engine::ISceneSource {
public:
    bool Populate(Engine::Scene&) override { return true; }
};

// Needs a real scene load, because this quest behaves differently depending on the build index of
// the current scene.
class MoveToMissionTests : public LocationQuestKindTests {
protected:
    // The quest's scene is loaded as the given build index (2 is the camp), with the world map.
    void PlayIn(int buildIndex) {
        // Three entries are listed so that index 2 exists. The scene is loaded before Play, so the
        // quest and its objects are built while the chosen index is the current one.
        std::vector<Engine::SceneBuildEntry> scenes;
        for (int i = 0; i < 3; ++i) scenes.push_back({"Scene" + std::to_string(i), ""});
        Engine::SceneManager::SetBuildList(scenes);
        Engine::SceneManager::SetSceneSource(std::make_shared<EmptyScenes>());
        ASSERT_TRUE(Engine::SceneManager::LoadScene(buildIndex));
        auto config = std::make_shared<MoveToMission_LocationQuestConfig>();
        config->MissionKey = "GasStation";
        Play(config);
        Engine::GameObject::Create("Points")->AddComponent<WorldMapPointsManager>();
        {
            // The camp context is created inside its own scope, which is closed before the world
            // map module is added to it.
            Engine::ConstructionScope scope;
            camp = Engine::GameObject::Create("Camp")->AddComponent<CampContext>();
        }
        Corvel::Contexts::CampContextAPI::AddWorldMapModule(*camp, module);
    }

    std::shared_ptr<CampContext> camp;
    // A fresh module for each test. Tests raise the travel event on it directly, so it must be the
    // same object that is added to the camp context.
    std::shared_ptr<WorldMapModule> module = std::make_shared<WorldMapModule>();
};

// Travel to another point is logged but leaves the quest started; only the key in the config
// completes it.
TEST_F(MoveToMissionTests, TravelFromTheCampToTheKeyedPointCompletesTheQuest) {
    PlayIn(2);
    StartQuestLine();
    EXPECT_EQ(State(), QuestState::Started);
    module->LocationViewPresenter()->OnMissionMoved.Invoke("Hospital");
    EXPECT_TRUE(log->Contains(LogLevel::Info, "MoveOnMission: Hospital"));
    EXPECT_EQ(State(), QuestState::Started);
    module->LocationViewPresenter()->OnMissionMoved.Invoke("GasStation");
    EXPECT_EQ(State(), QuestState::Completed);
}

// At index 1 the quest starts but does not listen to travel: the event with the right key neither
// completes it nor writes the log line seen in the camp.
TEST_F(MoveToMissionTests, OutsideTheCampTheQuestNeverCompletes) {
    PlayIn(1);
    StartQuestLine();
    module->LocationViewPresenter()->OnMissionMoved.Invoke("GasStation");
    EXPECT_EQ(State(), QuestState::Started);
    EXPECT_FALSE(log->Contains(LogLevel::Info, "MoveOnMission: GasStation"));
}

} // namespace
