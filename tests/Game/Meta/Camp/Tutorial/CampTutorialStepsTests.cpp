/*
 * Runs the steps of the camp tutorial one at a time against a scene built from JSON. Each fixture
 * builds its scene on the shared TutorialSceneFixture, hands its step the objects it works on, and
 * the tests then play the player: entering zones, stopping, tapping buttons, dismissing tips and
 * playing dialogs. What the step did is read back from the tip shown, the input flag, the
 * tutorial's step number and the game state. Load must come after the scene is built. Time moves
 * by calls to Step and Steps, at 0.02 s a frame, so 50 frames make one second.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep_Build.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep_GoToWorldMapMission.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep_InfirmaryBuildFinished.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep_InfirmaryHeal.h"
#include "Game/Meta/WorldMap/WorldMapViewPresenter.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep_StartDialog.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep_UpgradeHero.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/HeroesView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/UpgradeHeroLevelView.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Meta/Camp/Tutorial/TutorialSceneFixture.h"

namespace {

using namespace TutorialTesting;

// ---- talk to the survivor

const char* START_DIALOG_STEP = R"([{"name": "StartDialogStep", "components": [{"$type": "Game::Meta::CampTutorialStep_StartDialog",
    "step": 0, "lisaButtonEvent": {"$ref": "lisa"}, "startTutorialTip": {"$ref": "startTip"}, "dialogId": "Dialog.Intro",
    "dialogButton_CanvasGroup": {"$ref": "lisaGroup"}, "romanHealth": 35}]}])";

// Fixture for step 0, where the player talks to the survivor. The scene gives the step 35 as
// romanHealth and Dialog.Intro as its dialog, which are the values the tests below look for.
class StartDialogStepTest : public TutorialSceneFixture {
protected:
    void SetUp() override {
        TutorialSceneFixture::SetUp();
        MakeScene(START_DIALOG_STEP);
        // The lookup goes by object name, so it has to follow MakeScene.
        group = Get<Engine::UI::CanvasGroup>("Lisa");
    }
    // Its interactable flag tells whether the survivor's button is live; it turns on at the moment
    // the player stands still in the zone.
    std::shared_ptr<Engine::UI::CanvasGroup> group;
};

// Plays the step twice in one scene, because the tip has two ways in: the player stops after
// entering, or is already standing when entering. Both must end with step 1 current and input
// given back.
TEST_F(StartDialogStepTest, TheSurvivorsButtonWorksOnceThePlayerStandsAndFinishesTheStep) {
    struct Case {
        const char* name;
        // Value of the moving flag at the moment of entry. When true, the button and the tip have
        // to wait until the flag drops.
        bool runningIn;
    };
    for (const Case& test : {Case{"running up", true}, Case{"standing inside", false}}) {
        SCOPED_TRACE(test.name);
        // Load takes the number of the step before the one to run: -1 makes step 0 current here,
        // and Load(3) further down starts the step declared as 4.
        Load(-1);
        EXPECT_TRUE(log->Contains("Start step = StartDialog"));
        EXPECT_TRUE(campHud->OpenWorldMapButton()->IsLocked());
        EXPECT_FALSE(campHud->OpenWorldMapButton()->IsShow());
        EXPECT_TRUE(Get<Modules::BaseUI::LockedUIView>("RunButton")->IsLocked());

        moving->SetValue(test.runningIn);
        lisa->OnEnter();
        // Entering the zone takes control away in both cases, even while the player is still
        // running up; the running flag is cleared as well.
        EXPECT_FALSE(input->active);
        EXPECT_FALSE(running->Value());
        if (test.runningIn) {
            EXPECT_FALSE(group->Interactable());
            EXPECT_EQ(ShownTip(), "");
            lisa->OnTouch(); // too early: nothing listens yet
            EXPECT_EQ(CurrentStep(), 0);
            // Dropping the flag is what the step waits for. The button and the tip come on within
            // this call, with no frame stepped in between.
            moving->SetValue(false);
        }
        EXPECT_TRUE(group->Interactable());
        EXPECT_EQ(ShownTip(), "Tip.Start");

        lisa->OnTouch();
        // A touch finishes the step and moves the tutorial on directly, without waiting for a
        // dialog, unlike the building and healing steps below.
        EXPECT_EQ(CurrentStep(), 1);
        EXPECT_EQ(ShownTip(), "");
        EXPECT_TRUE(input->active);
        // Nothing of the step is left listening: moving again and touching again change nothing.
        moving->SetValue(true);
        moving->SetValue(false);
        lisa->OnTouch();
        EXPECT_EQ(ShownTip(), "");
        EXPECT_EQ(CurrentStep(), 1);

        // The next pass uses the same scene, so the player leaves the zone and the tutorial is
        // installed afresh. The log is emptied too, otherwise the check for the start line would
        // pass on the text left by the first pass.
        lisa->OnExit();
        tutorial->Install();
        log->Clear();
    }
}

// The dialog has a delayed effect on the map button besides setting the hit points. The delay
// matters because the end of a dialog shows the HUD again, and a hide done at once would be undone
// by it.
TEST_F(StartDialogStepTest, TheOpeningDialogSetsRomansHitPointsAndHidesTheMapButtonTwoFramesLater) {
    Load(-1);
    // The step's start has locked and hidden this button, so both are reversed here; otherwise the
    // later check that it gets hidden would prove nothing.
    campHud->OpenWorldMapButton()->Unlock();
    campHud->OpenWorldMapButton()->Show();
    PlayDialog("Dialog.Other");
    EXPECT_FLOAT_EQ(roman->CommonStats->HitPoints->Value(), 100.0f);

    PlayDialog("Dialog.Intro");
    // The 35 comes from romanHealth in the step's JSON. The hero's own stat and the separate
    // hitPoints value must both carry it.
    EXPECT_FLOAT_EQ(roman->CommonStats->HitPoints->Value(), 35.0f);
    EXPECT_FLOAT_EQ(hitPoints->Value(), 35.0f);
    campHud->OpenWorldMapButton()->Show(); // the dialog's end shows the camp HUD again
    // After one frame the button is still visible, after the second it is gone. Checking both
    // frames pins the delay at exactly two.
    Step();
    EXPECT_TRUE(campHud->OpenWorldMapButton()->IsShow());
    Step();
    EXPECT_FALSE(campHud->OpenWorldMapButton()->IsShow());

    // Once only.
    roman->CommonStats->HitPoints->SetValue(80.0f);
    PlayDialog("Dialog.Intro");
    EXPECT_FLOAT_EQ(roman->CommonStats->HitPoints->Value(), 80.0f);
}

// The touch ends the step before its dialog has been played, so the dialog listener must go with
// it. If it stayed, the hit points would drop from 100 to 35 here.
TEST_F(StartDialogStepTest, AFinishedStepNoLongerHearsItsDialog) {
    Load(-1);
    moving->SetValue(false);
    lisa->OnEnter();
    lisa->OnTouch();
    ASSERT_EQ(CurrentStep(), 1);
    PlayDialog("Dialog.Intro");
    EXPECT_FLOAT_EQ(roman->CommonStats->HitPoints->Value(), 100.0f);
}

// ---- finish the build

const char* BUILD_FINISHED_STEP = R"([{"name": "BuildFinishedStep", "components": [{"$type": "Game::Meta::CampTutorialStep_InfirmaryBuildFinished",
    "step": 2, "finishBuildTip": {"$ref": "finishTip"}}]}])";

// Fixture for step 2, with a build already under way before any test body runs. The first level
// takes 5 s, counted from SetUp and not from Load, and the second takes 60 s.
class BuildFinishedStepTest : public TutorialSceneFixture {
protected:
    void SetUp() override {
        TutorialSceneFixture::SetUp();
        // The last argument is the level the infirmary starts at: 0 means not built yet, and the
        // healing tests pass 1. Neither level asks for materials, so StartUpgrade can succeed with
        // empty inventories.
        MakeInfirmary({Level({}, 1, 5.0f), Level({}, 1, 60.0f)}, 0);
        GiveInfirmaryAPanel();
        MakeScene(BUILD_FINISHED_STEP);
        Get<Game::Meta::CampTutorialStep_InfirmaryBuildFinished>("BuildFinishedStep")->SetCampBuilding(infirmary);
        // A fatal failure in SetUp keeps the test body from running, so the tests can take a
        // running build for granted.
        ASSERT_TRUE(controller->StartUpgrade(*infirmary));
    }
};

// Two waits follow each other: about a second after the player stops, then the rest of the build.
// The upgrade button stays hidden through both, so the build can't be confirmed before the tip
// points at it.
TEST_F(BuildFinishedStepTest, ARunningPlayerGetsTheTipASecondAfterStoppingOnceTheBuildHasRunOut) {
    Load(1);
    EXPECT_TRUE(log->Contains("Start step = InfirmaryBuildFinish"));
    moving->SetValue(true);
    infirmary->OnEnter();
    EXPECT_FALSE(input->active);
    // The visit itself counts from the moment of entry; just the panel's button and the tip are
    // held back.
    EXPECT_TRUE(infirmary->IsVisiting());
    EXPECT_FALSE(upgradeButton->GameObject()->ActiveSelf());

    moving->SetValue(false);
    Steps(45); // 0.9 s
    EXPECT_EQ(ShownTip(), "");
    // 45 and 10 frames make 1.1 s, just past the one-second wait, while the 5 s build is still
    // running.
    Steps(10); // the check finds the build still running (5 s) and waits for it
    EXPECT_EQ(ShownTip(), "");
    EXPECT_FALSE(upgradeButton->GameObject()->ActiveSelf());
    // 305 frames in all, or 6.1 s, which is past the 5 s build. The tip then appears without
    // another entry or stop.
    Steps(250); // the build runs out
    EXPECT_EQ(ShownTip(), "Tip.FinishBuild");
    EXPECT_TRUE(upgradeButton->GameObject()->ActiveSelf());

    // Upgrade confirms the finished build, whereas StartUpgrade began it. The confirmation is what
    // closes the tip, returns input and moves the tutorial to step 3.
    ASSERT_TRUE(controller->Upgrade(*infirmary));
    EXPECT_EQ(ShownTip(), "");
    EXPECT_TRUE(input->active);
    EXPECT_EQ(CurrentStep(), 3);
}

// The player enters before the step is loaded, so no entry event reaches it. The step has to look
// at the current visit when it starts, and with nothing left to wait for it shows the tip inside
// Load.
TEST_F(BuildFinishedStepTest, StandingInTheZoneWithTheBuildDoneShowsTheTipAtOnce) {
    Steps(300); // 6 s: the build has run out
    moving->SetValue(false);
    infirmary->OnEnter();
    Load(1);
    EXPECT_EQ(ShownTip(), "Tip.FinishBuild");
    EXPECT_FALSE(input->active);
    ASSERT_TRUE(controller->Upgrade(*infirmary));
    EXPECT_EQ(CurrentStep(), 3);
    // The confirmation of a later level is not heard again.
    ASSERT_TRUE(controller->StartUpgrade(*infirmary));
    // Input is cleared by hand after the step has given it back, so a handler of the step that
    // still ran and switched it on would show up here.
    input->active = false;
    Steps(10);
    EXPECT_FALSE(input->active);
}

// ---- build the infirmary

const char* BUILD_STEP = R"([{"name": "BuildStep", "components": [{"$type": "Game::Meta::CampTutorialStep_Build",
    "step": 1, "buildButtonTip": {"$ref": "buildTip"}, "startBuildButtonTip": {"$ref": "startBuildTip"},
    "fingerWiggleAnimator": {"$ref": "finger"}, "showTutorialAfterClosingInventoryDelay": 0.5, "dialogId": "Dialog.AfterBuild"}]}])";

// The player inventory's screen as the scene shows it.
using ShownInventoryView = Game::Meta::InventoryView;

// Fixture for step 1, where the player brings three pieces of wood and starts the infirmary's
// build. It adds an inventory screen with its presenter, since the step has to get an open
// inventory out of the way before it shows a tip.
class BuildStepTest : public TutorialSceneFixture {
protected:
    void SetUp() override {
        TutorialSceneFixture::SetUp();
        MakeInfirmary({Level({Material(wood, 3)}, 1, 5.0f), Level({}, 1, 5.0f)}, 0);
        GiveInfirmaryAPanel();
        MakeScene(BUILD_STEP);
        step = Get<Game::Meta::CampTutorialStep_Build>("BuildStep");
        step->SetCampBuilding(infirmary);
        // The same three wood that the first level costs, so the zone opens exactly when the build
        // can be paid for. If one number changes, the other has to follow.
        step->SetNecessaryMaterial(wood, 3);
        const auto screenObject = Engine::GameObject::Create("InventoryScreen");
        const auto rect = screenObject->AddComponent<Engine::RectTransform>();
        const auto group = screenObject->AddComponent<Engine::UI::CanvasGroup>();
        inventoryScreen = screenObject->AddComponent<ShownInventoryView>();
        inventoryScreen->SetCanvasGroup(group);
        inventoryScreen->SetScaleObject(rect);
        // The screen starts out closed. If it counted as shown, an entry would take the path that
        // closes the inventory first, and the tip would come half a second late.
        inventoryScreen->HideImmediately();
        presenter = std::make_shared<Game::Meta::PlayerInventoryViewPresenter>();
        // Ties the presenter's close event to the screen. The step asks for the close through the
        // presenter, and this subscription is what makes the screen disappear.
        presenter->OnCloseInventory.Subscribe([this] { inventoryScreen->HideImmediately(); });
        step->SetInventory(presenter, std::static_pointer_cast<Game::Meta::InventoryView>(inventoryScreen));
        finger = Get<Game::Meta::FingerWiggleAnimator>("Finger");
    }

    // The upgrade window's build button: the controller starts the build.
    void StartBuild() { ASSERT_TRUE(controller->StartUpgrade(*infirmary)); }

    std::shared_ptr<Game::Meta::CampTutorialStep_Build> step;
    std::shared_ptr<ShownInventoryView> inventoryScreen;
    std::shared_ptr<Game::Meta::PlayerInventoryViewPresenter> presenter;
    std::shared_ptr<Game::Meta::FingerWiggleAnimator> finger;
};

// The need is met piece by piece: one wood before the load and one after leave the zone locked,
// the third opens it. The step thus counts once at its start and again on each change of the
// player's inventory.
TEST_F(BuildStepTest, WithoutMaterialsTheZoneOpensOnceThePlayerCarriesThem) {
    playerInventory->AddItems(wood->InstantiateItem(), 1);
    Load(0);
    EXPECT_TRUE(log->Contains("Start step = InfirmaryBuild"));
    EXPECT_TRUE(infirmary->IsLocked());
    infirmary->OnEnter();
    // Entering a locked zone starts no visit and leaves input alone, so a player who lacks wood
    // can walk off to fetch it.
    EXPECT_FALSE(infirmary->IsVisiting());
    EXPECT_TRUE(input->active);

    playerInventory->AddItems(wood->InstantiateItem(), 1);
    EXPECT_TRUE(infirmary->IsLocked());
    playerInventory->AddItems(wood->InstantiateItem(), 1);
    EXPECT_FALSE(infirmary->IsLocked());
    infirmary->OnEnter();
    EXPECT_TRUE(log->Contains("CAMPTUTORIALSTEP_BUILD: OnBuildingEntered"));
    EXPECT_EQ(ShownTip(), "Tip.Build");
}

// Starting the build finishes the step's tips but does not move the tutorial on, and the build's
// timer stands still until a dialog has been played. The step with its own dialog then both
// resumes the timer and advances.
TEST_F(BuildStepTest, ARunningPlayerGetsTheTipASecondAfterStoppingAndTheBuildWaitsForTheDialog) {
    playerInventory->AddItems(wood->InstantiateItem(), 3);
    Load(0);
    EXPECT_FALSE(infirmary->IsLocked());
    moving->SetValue(true);
    infirmary->OnEnter();
    EXPECT_FALSE(input->active);
    EXPECT_FALSE(upgradeButton->GameObject()->ActiveSelf());
    moving->SetValue(false);
    Steps(45);
    EXPECT_EQ(ShownTip(), "");
    // 45 frames are 0.9 s and 55 are 1.1 s, so the tip falls due in between, one second after the
    // stop.
    Steps(10);
    EXPECT_EQ(ShownTip(), "Tip.Build");
    EXPECT_TRUE(upgradeButton->GameObject()->ActiveSelf());

    // The first click shows the next tip and starts the finger; the build itself begins with
    // StartBuild, as the upgrade window's own button would do it.
    upgradeButton->Click();
    EXPECT_EQ(ShownTip(), "Tip.StartBuild");
    EXPECT_TRUE(finger->IsAnimating());
    StartBuild();
    EXPECT_EQ(ShownTip(), "");
    EXPECT_FALSE(finger->IsAnimating());
    EXPECT_EQ(CurrentStep(), 1); // finished, not moved on
    // Taken right after the start and compared after 100 frames. A running timer would have lost 2
    // s of the 5 by then.
    const float remaining = infirmary->TimerComponent()->GetTime();
    Steps(100);
    EXPECT_FLOAT_EQ(infirmary->TimerComponent()->GetTime(), remaining);

    PlayDialog("Dialog.AfterBuild");
    EXPECT_EQ(CurrentStep(), 2);
    // Input is left off at the hand-over to step 2, with the player still standing in the zone.
    EXPECT_FALSE(input->active);
    Steps(50);
    EXPECT_LT(infirmary->TimerComponent()->GetTime(), remaining);
}

// The two effects of a dialog are separate: whichever one plays first moves the tutorial on, but
// the timer resumes just for the id the step was given. Here the step advances to 2 and the build
// keeps its remaining time.
TEST_F(BuildStepTest, AnotherDialogMovesOnButLeavesTheBuildStopped) {
    playerInventory->AddItems(wood->InstantiateItem(), 3);
    infirmary->OnEnter();
    Load(0);
    EXPECT_EQ(ShownTip(), "Tip.Build");
    upgradeButton->Click();
    StartBuild();
    const float remaining = infirmary->TimerComponent()->GetTime();
    PlayDialog("Dialog.Other");
    EXPECT_EQ(CurrentStep(), 2);
    Steps(50);
    EXPECT_FLOAT_EQ(infirmary->TimerComponent()->GetTime(), remaining);
}

// With the inventory open, the entry closes the screen and puts the tip off by the 0.5 s set in
// the scene. The visit is looked at again only after that delay.
TEST_F(BuildStepTest, AnOpenInventoryClosesFirstAndTheVisitIsCheckedAgainAfterTheDelay) {
    playerInventory->AddItems(wood->InstantiateItem(), 3);
    inventoryScreen->Show();
    Load(0);
    infirmary->OnEnter();
    EXPECT_TRUE(log->Contains("CAMPTUTORIALSTEP_BUILD: OnBuildingEntered. Inventory Show"));
    EXPECT_FALSE(inventoryScreen->IsShow());
    EXPECT_EQ(ShownTip(), "");
    // 20 frames are 0.4 s, short of the delay; ten more make 0.6 s.
    Steps(20);
    EXPECT_EQ(ShownTip(), "");
    Steps(10);
    EXPECT_EQ(ShownTip(), "Tip.Build");
}

// ---- heal a hero

const char* HEAL_STEP = R"([{"name": "HealStep", "components": [{"$type": "Game::Meta::CampTutorialStep_InfirmaryHeal",
    "step": 3, "openBuildingTip": {"$ref": "openTip"}, "healingHeroesTip": {"$ref": "healingTip"}, "heroesQueueTip": {"$ref": "queueTip"},
    "kitsTip": {"$ref": "kitsTip"}, "useKitsTip": {"$ref": "useKitsTip"}, "useKitButton": {"$ref": "useKit"},
    "fingerWiggleAnimator": {"$ref": "finger"}, "finishDialogId": "Dialog.Healed"}]},
  {"name": "Tip.Open", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "openTip", "tipName_LocalizationKey": "Tip.Open"}]},
  {"name": "Tip.Healing", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "healingTip", "tipName_LocalizationKey": "Tip.Healing"}]},
  {"name": "Tip.Queue", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "queueTip", "tipName_LocalizationKey": "Tip.Queue"}]},
  {"name": "Tip.Kits", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "kitsTip", "tipName_LocalizationKey": "Tip.Kits"}]},
  {"name": "Tip.UseKits", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "useKitsTip", "tipName_LocalizationKey": "Tip.UseKits"}]},
  {"name": "UseKit", "components": [{"$type": "Engine::UI::Button", "$id": "useKitWidget"},
      {"$type": "Modules::BaseUI::SimpleButton", "$id": "useKit", "button": {"$ref": "useKitWidget"}}]}])";

// Fixture for step 3, where a kit is used on a wounded hero. The infirmary starts at level 1,
// already built, because at level 0 the step would not react to an entry.
class HealStepTest : public TutorialSceneFixture {
protected:
    void SetUp() override {
        TutorialSceneFixture::SetUp();
        MakeInfirmary({Level({}, 1, 1.0f, {Slots(1), Rate(60)})}, 1);
        GiveInfirmaryAPanel();
        MakeScene(HEAL_STEP);
        // The same config goes to the step and to the checks on the storage, so the kit that the
        // step adds can be counted with Held.
        kit = Consumable("kit");
        step = Get<Game::Meta::CampTutorialStep_InfirmaryHeal>("HealStep");
        step->SetHospitalBuilding(hospital);
        step->SetKitItemConfig(kit);
        useKit = Get<Modules::BaseUI::SimpleButton>("UseKit");
        finger = Get<Game::Meta::FingerWiggleAnimator>("Finger");
    }

    static InventoryItemConfigPtr Consumable(const std::string& id) {
        return InventoryTesting::MakeConfig(
            InventoryTesting::MakeStack(id, 10, 1, InventoryItemType::Consumables, InventoryItemFlags::Consumable));
    }

    // Finds the live entry in the storage by id, or gives null when there is none. It is needed
    // because the step itself adds the kit, which leaves the test with no pointer to that item.
    InventoryItemPtr Entry(const std::string& id) const {
        for (const auto& item : storage->Items())
            if (item->Id() == id) return item;
        return nullptr;
    }

    InventoryItemConfigPtr kit;
    std::shared_ptr<Game::Meta::CampTutorialStep_InfirmaryHeal> step;
    std::shared_ptr<Modules::BaseUI::SimpleButton> useKit;
    std::shared_ptr<Game::Meta::FingerWiggleAnimator> finger;
};

// Healing is switched off while the tips are read, so the hero isn't healed by time alone before
// the kit is explained. Using the kit switches it on again and finishes the step; the dialog after
// it moves the tutorial on.
TEST_F(HealStepTest, TheTipsLeadFromTheScreenToTheKitAndHealingWaitsMeanwhile) {
    Load(2);
    EXPECT_TRUE(log->Contains("Start step = InfirmaryHeal"));
    EXPECT_EQ(Held(*storage, kit), 1);
    // The opening tests find this hero at 100 on the same base fixture, so the 90 is there after
    // the load and gives the infirmary something to heal.
    EXPECT_FLOAT_EQ(roman->CommonStats->HitPoints->Value(), 90.0f);
    EXPECT_TRUE(Model().IsEnable());
    // The switch-off does not happen inside Load: healing is still enabled right after it and is
    // off two frames later.
    Steps(2);
    EXPECT_FALSE(Model().IsEnable());

    infirmary->OnEnter();
    EXPECT_FALSE(input->active);
    EXPECT_FALSE(upgradeButton->GameObject()->ActiveSelf());
    EXPECT_EQ(ShownTip(), "");
    Steps(2);
    EXPECT_EQ(ShownTip(), "Tip.Open");

    // Opening the building brings the upgrade button back and replaces the first tip. From here on
    // the tips move with clicks to continue.
    infirmary->OpenBuilding();
    EXPECT_TRUE(upgradeButton->GameObject()->ActiveSelf());
    EXPECT_EQ(ShownTip(), "Tip.Healing");
    // Walking out and in again does not start the tips over.
    infirmary->OnExit();
    infirmary->OnEnter();
    Steps(2);
    EXPECT_EQ(ShownTip(), "Tip.Healing");
    for (const char* next : {"Tip.Queue", "Tip.Kits", "Tip.UseKits"}) {
        tips->OnClickToContinueClicked();
        EXPECT_EQ(ShownTip(), next);
        // While the kits are being explained the button can't be pressed yet. It comes alive with
        // the last tip, so a kit can't be spent through it ahead of time.
        if (std::string(next) == "Tip.Kits") {
            EXPECT_FALSE(useKit->IsInteractable());
        }
    }
    EXPECT_TRUE(useKit->IsInteractable());
    EXPECT_TRUE(finger->IsAnimating());

    // Another item used changes nothing; the kit finishes the step, and its dialog moves on.
    storage->AddItems(Consumable("bandage")->InstantiateItem(), 1);
    // The step listens to every item consumed from the storage and has to compare it with its kit.
    // Using a bandage must leave input off and healing stopped.
    ASSERT_TRUE(storage->ConsumeItem(Entry("bandage")));
    EXPECT_FALSE(input->active);
    EXPECT_FALSE(Model().IsEnable());
    ASSERT_TRUE(storage->ConsumeItem(Entry("kit")));
    EXPECT_TRUE(input->active);
    EXPECT_TRUE(Model().IsEnable());
    EXPECT_EQ(ShownTip(), "");
    EXPECT_FALSE(finger->IsAnimating());
    EXPECT_EQ(CurrentStep(), 3);
    // A foreign dialog is ignored and the step goes on waiting for its own. The level-up step
    // further down behaves differently: there the first dialog ends the waiting.
    PlayDialog("Dialog.Other");
    EXPECT_EQ(CurrentStep(), 3);
    PlayDialog("Dialog.Healed");
    EXPECT_EQ(CurrentStep(), 4);
}

// The storage already holds two kits, so the step adds nothing and the count stays at 2. With an
// empty storage, as in the test above, it adds one.
TEST_F(HealStepTest, AKitIsAddedOnlyWhenTheStorageHasNone) {
    storage->AddItems(kit->InstantiateItem(), 2);
    Load(2);
    EXPECT_EQ(Held(*storage, kit), 2);
}

// At level 0 an entry has no effect: input stays on and no tip appears. The level has to be set
// before Load, since the fixture starts at 1.
TEST_F(HealStepTest, AnUnbuiltInfirmaryKeepsTheStepWaitingAtItsDoor) {
    infirmary->Level()->SetValue(0);
    Load(2);
    infirmary->OnEnter();
    Steps(3);
    EXPECT_TRUE(input->active);
    EXPECT_EQ(ShownTip(), "");
    // Raising the level while the player is inside is not enough in this sequence; the player
    // leaves and enters again, and that entry is the one the step acts on.
    infirmary->Level()->SetValue(1);
    infirmary->OnExit();
    infirmary->OnEnter(); // the entry listener stays until the step stops
    Steps(2);
    EXPECT_EQ(ShownTip(), "Tip.Open");
}

// ---- level a hero up

// The heroes screen with its strip, selected-hero panel, detail and level-up windows, opened from
// the camp navigation beside the infirmary's and the storage's screens.
const char* UPGRADE_HERO_STEP = R"([{"name": "UpgradeStep", "components": [{"$type": "Game::Meta::CampTutorialStep_UpgradeHero",
    "step": 3, "heroesView": {"$ref": "heroes"}, "clickHeroUpgradeWindowTip": {"$ref": "clickTip"}, "allHeroesTip": {"$ref": "allTip"},
    "detailInfoTip": {"$ref": "detailTip"}, "openUpgradeTip": {"$ref": "openUpTip"}, "sliderUpgradeTip": {"$ref": "sliderTip"},
    "addExpSlider": {"$ref": "addedBar"}, "fingerTutorial": {"$ref": "fingerTutorial"}, "sliderFinger": {"$ref": "sliderFinger"},
    "upgradeTip": {"$ref": "upTip"}, "dialogId": "Dialog.Mission"}]},
  {"name": "Tip.Click", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "clickTip", "tipName_LocalizationKey": "Tip.Click"}]},
  {"name": "Tip.All", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "allTip", "tipName_LocalizationKey": "Tip.All"}]},
  {"name": "Tip.Detail", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "detailTip", "tipName_LocalizationKey": "Tip.Detail"}]},
  {"name": "Tip.OpenUp", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "openUpTip", "tipName_LocalizationKey": "Tip.OpenUp"}]},
  {"name": "Tip.Slider", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "sliderTip", "tipName_LocalizationKey": "Tip.Slider"}]},
  {"name": "Tip.Up", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "upTip", "tipName_LocalizationKey": "Tip.Up"}]},
  {"name": "FingerTutorial", "$id": "fingerTutorial", "active": false},
  {"name": "SliderFinger", "components": [{"$type": "Game::Meta::FingerWiggleAnimator", "$id": "sliderFinger", "targetTransform": {"$ref": "sliderHand"}}],
   "children": [{"name": "SliderHand", "transform": {"$type": "Engine::RectTransform", "$id": "sliderHand"}}]},
  {"name": "Nav", "components": [{"$type": "Game::Meta::CampNavigationView", "campScreenDictionary": {"keyData": [6, 1, 4], "valueData": [
      {"CampScreenView": {"$ref": "heroes"}, "OpenButton": {"$ref": "heroTab"}},
      {"CampScreenView": {"$ref": "hospitalScreen"}, "OpenButton": {"$ref": "hospitalTab"}},
      {"CampScreenView": {"$ref": "storageScreen"}, "OpenButton": {"$ref": "storageTab"}}]}}]},
  {"name": "HeroTab", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SelectableButton", "$id": "heroTab",
      "selectableComponent": {"$ref": "heroTabMark"}, "deactivateComponent": {"$ref": "heroTabOff"}},
      {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "heroTabMark"}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "heroTabOff"}]},
  {"name": "HospitalTab", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SelectableButton", "$id": "hospitalTab",
      "selectableComponent": {"$ref": "hospitalTabMark"}, "deactivateComponent": {"$ref": "hospitalTabOff"}},
      {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "hospitalTabMark"}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "hospitalTabOff"}]},
  {"name": "StorageTab", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SelectableButton", "$id": "storageTab",
      "selectableComponent": {"$ref": "storageTabMark"}, "deactivateComponent": {"$ref": "storageTabOff"}},
      {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "storageTabMark"}, {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "storageTabOff"}]},
  {"name": "HospitalScreen", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "hsGroup"},
      {"$type": "Game::Meta::CampScreenView", "$id": "hospitalScreen", "canvasGroup": {"$ref": "hsGroup"}, "useScale": false}]},
  {"name": "StorageScreen", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "ssGroup"},
      {"$type": "Game::Meta::CampScreenView", "$id": "storageScreen", "canvasGroup": {"$ref": "ssGroup"}, "useScale": false}]},
  {"name": "Heroes", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "heroesGroup"}, {"$type": "Engine::UI::ScrollRect", "$id": "scroll"},
      {"$type": "Game::Meta::HeroUpgrades::HeroesView", "$id": "heroes", "canvasGroup": {"$ref": "heroesGroup"}, "useScale": false,
       "container": {"$ref": "strip"}, "scrollRect": {"$ref": "scroll"}, "selectedHeroView": {"$ref": "selected"},
       "heroCardViewTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Card", "components": [
          {"$type": "Game::Meta::HeroUpgrades::HeroCardView", "scotch": {"$ref": "tape"}, "dirt": {"$ref": "smudge"}}],
          "children": [{"name": "Tape", "transform": {"$type": "Engine::RectTransform", "$id": "tape"}},
                       {"name": "Smudge", "transform": {"$type": "Engine::RectTransform", "$id": "smudge"}}]}}}],
   "children": [
    {"name": "Strip", "transform": {"$type": "Engine::RectTransform", "$id": "strip"}},
    {"name": "Selected", "components": [{"$type": "Game::Meta::HeroUpgrades::SelectedHeroView", "$id": "selected",
        "openDetailInfoButton": {"$ref": "more"}, "detailHeroInfoView": {"$ref": "detail"}}],
     "children": [{"name": "More", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "more"}]}]},
    {"name": "Detail", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "detailGroup"},
        {"$type": "Game::Meta::HeroUpgrades::DetailHeroInfoView", "$id": "detail", "canvasGroup": {"$ref": "detailGroup"},
         "upgradeHeroLevelView": {"$ref": "levelUp"}, "openUpgradeViewButton": {"$ref": "openLevelUp"}}],
     "children": [{"name": "OpenLevelUp", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "openLevelUp"}]}]},
    {"name": "LevelUp", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "levelGroup"},
        {"$type": "UpgradeHeroLevelView", "$id": "levelUp", "canvasGroup": {"$ref": "levelGroup"}, "useScale": false,
         "detailHeroInfoView": {"$ref": "detail"}, "levelUpgradeButton": {"$ref": "levelUpButton"}, "increaseExpItems_Button": {"$ref": "plus"},
         "addedExpSlider": {"$ref": "addedBar"},
         "expItemConfig": {"Item": {"Id": "exp_book", "components": [{"$type": "Game::Meta::StackableComponent", "MaxCount": 1000, "Count": 1},
             {"$type": "Game::Meta::ExpComponent", "Exp": 20}]}}}],
     "children": [{"name": "LevelUpButton", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "levelUpButton"}]},
        {"name": "Plus", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "plus"}]},
        {"name": "AddedBar", "components": [{"$type": "Engine::UI::Slider", "$id": "addedBar", "maxValue": 1}]}]}]}])";

// Fixture for the level-up step, with the camp navigation, the heroes screen and a working upgrade
// controller for one hero. The step and the healing step are both declared with number 3 in their
// scenes, so each test class loads just its own.
class UpgradeHeroStepTest : public TutorialSceneFixture {
protected:
    void SetUp() override {
        TutorialSceneFixture::SetUp();
        using namespace Game::Meta::HeroUpgrades;
        auto romanUpgrades = std::make_shared<HeroUpgradeConfigsList>();
        romanUpgrades->HeroId = Game::Gameplay::HeroesId::Roman;
        romanUpgrades->LevelUpgradeConfigs = std::make_shared<HeroLevelUpgradeConfig>();
        romanUpgrades->LevelUpgradeConfigs->SetMaxLevel(5);
        // Every level costs 100 experience and a book is worth 20 in the scene, so each book fills
        // 0.2 of the bar. The fills of 0.6 and 0.8 checked below rest on these two numbers.
        romanUpgrades->LevelUpgradeConfigs->PriceTable()._levels = {100, 100, 100, 100, 100};
        romanUpgrades->RankUpgradeConfigs = std::make_shared<HeroRankUpgradeConfig>();
        romanUpgrades->RankUpgradeConfigs->SetMaxLevel(3);
        auto configs = std::make_shared<HeroUpgradeConfigService>();
        configs->HeroesUpgradeConfigs = {romanUpgrades};
        upgrades = Engine::GameObject::Create("Upgrades")->AddComponent<HeroUpgradesController>();
        upgrades->SetHeroesController(heroes);
        upgrades->SetConfigService(configs);
        // The heroes and the configs are handed over first, then the upgrades are built from them,
        // and the controller is started before it is registered with the game context.
        upgrades->BuildUpgrades();
        upgrades->OnStartGame();
        Corvel::Contexts::HeroesContextAPI::AddHeroUpgradesController(*game, upgrades);

        MakeInfirmary({Level({}, 1, 1.0f, {Slots(1), Rate(60)})}, 1);
        MakeScene(UPGRADE_HERO_STEP);
        // The navigation view is created by the scene, so it can be registered only after
        // MakeScene.
        CampContextAPI::AddCampNavigationView(*camp, Get<CampNavigationView>("Nav"));
        Get<HeroesView>("Heroes")->OnStartGame();
        const auto step = Get<Game::Meta::CampTutorialStep_UpgradeHero>("UpgradeStep");
        step->SetHospitalBuilding(hospital);
        // The id has to equal the one in the window's expItemConfig: the step puts these books
        // into the storage and the window spends them.
        step->SetExpItemConfig(InventoryTesting::MakeConfig(InventoryTesting::MakeStack("exp_book", 1000)));
        levelUp = Get<UpgradeHeroLevelView>("LevelUp");
    }

    bool Interactable(const std::string& name) const { return Get<Engine::UI::Button>(name)->IsInteractable(); }
    // Clicks the engine's button, not the wrapper on the same object, so the click takes the way a
    // real tap does through the wrapper to the views.
    void Tap(const std::string& name) const { Get<Engine::UI::Button>(name)->Click(); }
    // Count of the first entry with this id, or 0 when the storage holds none, which is the case
    // both before the books are given and after they are spent.
    int ExpBooks() const {
        for (const auto& item : storage->Items())
            if (item->Id() == "exp_book") return storage->GetItemCount(item);
        return 0;
    }

    // From the step's start to the level-up button, as the player goes.
    void GoToTheLevelUpButton() {
        Load(2);
        Tap("HeroTab");
        tips->OnClickToContinueClicked();
        Get<Game::Meta::HeroUpgrades::HeroesView>("Heroes")->GetHeroCard(Game::Gameplay::HeroesId::Roman)->OnPointerClick();
        Tap("More");
        Tap("OpenLevelUp");
        // 0.7 s, the time after which the slider's tip appears and the books are in the storage.
        // Tapping the plus button earlier would find no books to add.
        Steps(35);
        for (int i = 0; i < 4; ++i) Tap("Plus");
    }

    std::shared_ptr<Game::Meta::HeroUpgrades::HeroUpgradesController> upgrades;
    std::shared_ptr<UpgradeHeroLevelView> levelUp;
};

// Follows the whole chain, from the heroes tab to the window where books are turned into
// experience. Each tip appears in answer to the tap or click the previous one asked for, except
// the slider's, which waits for time to pass.
TEST_F(UpgradeHeroStepTest, TheTipsLeadThroughTheHeroScreensToTheFirstLevelUp) {
    Load(2);
    EXPECT_TRUE(log->Contains("Start step = InfirmaryHeal"));
    EXPECT_EQ(ShownTip(), "Tip.Click");
    EXPECT_TRUE(Interactable("HeroTab"));
    EXPECT_TRUE(Interactable("HospitalTab"));
    // While the step runs, the storage tab is shut off, and the heroes and infirmary tabs stay
    // usable.
    EXPECT_FALSE(Interactable("StorageTab"));

    Tap("HeroTab");
    EXPECT_EQ(ShownTip(), "Tip.All");
    const auto scroll = Get<Engine::UI::ScrollRect>("Heroes");
    // The strip can't be scrolled while the tip about all heroes is up; dismissing the tip
    // releases it.
    EXPECT_FALSE(scroll->Horizontal());
    tips->OnClickToContinueClicked();
    EXPECT_TRUE(scroll->Horizontal());
    EXPECT_EQ(ShownTip(), "Tip.Detail");

    Get<Game::Meta::HeroUpgrades::HeroesView>("Heroes")->GetHeroCard(Game::Gameplay::HeroesId::Roman)->OnPointerClick();
    Tap("More");
    EXPECT_EQ(ShownTip(), "Tip.OpenUp");
    Tap("OpenLevelUp");
    EXPECT_TRUE(levelUp->IsShow());
    EXPECT_EQ(ShownTip(), "");
    // The slider's tip waits for the window's show effect.
    Steps(34); // 0.68 s
    EXPECT_EQ(ShownTip(), "");
    // The books arrive together with the slider's tip and not at the start of the step, so none
    // may be there a frame earlier.
    EXPECT_EQ(ExpBooks(), 0);
    Step();
    EXPECT_EQ(ShownTip(), "Tip.Slider");
    // The whole content of the storage is compared, so four books and nothing else have been
    // added. Four are just enough: 4 x 20 is 80 of 100, a fill of 0.8.
    EXPECT_EQ(InventoryTesting::Describe(*storage), "exp_book:4");
    EXPECT_TRUE(Find(root, "FingerTutorial")->ActiveSelf());
    EXPECT_TRUE(Get<Game::Meta::FingerWiggleAnimator>("SliderFinger")->IsAnimating());

    // Three books fill 0.6 of the level; a fill just short of 0.8 does not go on either.
    for (int i = 0; i < 3; ++i) Tap("Plus");
    EXPECT_TRUE(log->Contains("CAMPTUTORIALSTEP_UPGRADEHERO: OnAddExpValueChanged 0.6"));
    // Books move the bar in steps of 0.2, so 0.79 can't be reached by tapping. The event is raised
    // directly to test the value just under the limit.
    levelUp->OnExpSliderChanged.Invoke(0.79f);
    EXPECT_TRUE(log->Contains("CAMPTUTORIALSTEP_UPGRADEHERO: OnAddExpValueChanged 0.79"));
    EXPECT_EQ(ShownTip(), "Tip.Slider");
    // The fourth book brings the fill to 0.8, which is enough to go on: the tip changes and both
    // finger hints stop.
    Tap("Plus");
    EXPECT_EQ(ShownTip(), "Tip.Up");
    EXPECT_FALSE(Find(root, "FingerTutorial")->ActiveSelf());
    EXPECT_FALSE(Get<Game::Meta::FingerWiggleAnimator>("SliderFinger")->IsAnimating());

    // Healing is switched off by hand, so that the check after the tap can tell that the level-up
    // switches it on.
    Model().Disable();
    Tap("LevelUpButton");
    EXPECT_EQ(ShownTip(), "");
    EXPECT_EQ(ExpBooks(), 0);
    // Four books at 20 each. The button has turned all of them into experience, which leaves the
    // storage without books.
    EXPECT_EQ(roman->CommonStats->Exp->Value(), 80);
    EXPECT_TRUE(Model().IsEnable());
    // The tap closes the tip but the step number stays; moving on is left to the dialog.
    EXPECT_EQ(CurrentStep(), 3);
    PlayDialog("Dialog.Mission");
    EXPECT_EQ(CurrentStep(), 4);
}

// The step waits for one dialog after the level-up. If that one has a foreign id, the wait is over
// all the same and the tutorial stays at 3, even when the right dialog follows.
TEST_F(UpgradeHeroStepTest, TheFirstDialogAfterTheLevelUpEndsTheChainAndOnlyItsOwnIdMovesOn) {
    GoToTheLevelUpButton();
    ASSERT_EQ(ShownTip(), "Tip.Up");
    Tap("LevelUpButton");
    PlayDialog("Dialog.Other");
    EXPECT_EQ(CurrentStep(), 3);
    PlayDialog("Dialog.Mission");
    EXPECT_EQ(CurrentStep(), 3);
    // Nothing of the step is left listening.
    Tap("Plus");
    Tap("LevelUpButton");
    Tap("OpenLevelUp");
    // 0.8 s, longer than the 0.7 s after which the slider's tip would come. A leftover listener on
    // the window would show the tip and hand out four more books.
    Steps(40);
    EXPECT_EQ(ShownTip(), "");
    EXPECT_EQ(ExpBooks(), 0);
}

// ---- go to the first mission

const char* MISSION_STEP = R"([{"name": "MissionStep", "components": [{"$type": "Game::Meta::CampTutorialStep_GoToWorldMapMission",
    "step": 4, "openWorldMapTip": {"$ref": "mapTip"}, "worldMapButton": {"$ref": "map"}, "openWorldMapDuration": 2,
    "worldMapInfoTip": {"$ref": "infoTip"}, "pointOnMapTip": {"$ref": "pointTip"}, "startMissionTip": {"$ref": "missionTip"},
    "dialogId": "Dialog.Mission"}]},
  {"name": "Tip.Map", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "mapTip", "tipName_LocalizationKey": "Tip.Map"}]},
  {"name": "Tip.Info", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "infoTip", "tipName_LocalizationKey": "Tip.Info"}]},
  {"name": "Tip.Point", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "pointTip", "tipName_LocalizationKey": "Tip.Point"}]},
  {"name": "Tip.Mission", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "missionTip", "tipName_LocalizationKey": "Tip.Mission"}]},
  {"name": "MapClose", "components": [{"$type": "Engine::UI::Button", "$id": "closeWidget"},
      {"$type": "Modules::BaseUI::SimpleButton", "$id": "close", "button": {"$ref": "closeWidget"}}]}])";

// Fixture for step 4, the way from the camp to the first mission on the world map. Points are not
// placed in SetUp, because one test needs a map without them.
class MissionStepTest : public TutorialSceneFixture {
protected:
    void SetUp() override {
        TutorialSceneFixture::SetUp();
        MakeScene(MISSION_STEP);
        points = MakeWorldMapPoints();
        module = Engine::GameObject::Create("WorldMap")->AddComponent<WorldMapModule>();
        close = Get<Modules::BaseUI::SimpleButton>("MapClose");
        WorldMapViewPresenter::Parts map;
        // The close button is the one part filled in; the remaining parts keep their defaults. It
        // is wired before the step receives the module.
        map.CloseButton = close;
        module->MapViewPresenter()->Wire(map);
        Get<Game::Meta::CampTutorialStep_GoToWorldMapMission>("MissionStep")->SetWorldMap(points, module);
        mapButton = campHud->OpenWorldMapButton();
    }

    // Puts one point on the map. Tests that want it call this before Load, so the point is there
    // when the step starts.
    std::shared_ptr<WorldMapPointObject> SpawnPoint() { return points->SpawnWorldMapPoint(MapPoint("gas")); }

    std::shared_ptr<WorldMapPointsManager> points;
    std::shared_ptr<WorldMapModule> module;
    // The close button is the scene's own, while the map button belongs to the camp HUD.
    std::shared_ptr<Modules::BaseUI::SimpleButton> close, mapButton;
};

// Goes through the step to the end of the tutorial: the dialog brings the first tip, the button
// opens the map, and choosing the point leads to the mission tip. The close button is off from the
// opening of the map until a point is chosen, so the player can't leave halfway.
TEST_F(MissionStepTest, TheMapOpensOnItsButtonAndThePointsTipLeadsToTheMission) {
    auto point = SpawnPoint();
    // Locked by hand, so the check after Load shows that the step itself unlocks the button.
    mapButton->Lock();
    Load(3);
    EXPECT_FALSE(mapButton->IsLocked());
    EXPECT_TRUE(mapButton->IsShow());
    EXPECT_EQ(ShownTip(), "");
    PlayDialog("Dialog.Other");
    EXPECT_EQ(ShownTip(), "");
    PlayDialog("Dialog.Mission");
    EXPECT_EQ(ShownTip(), "Tip.Map");

    mapButton->Click();
    EXPECT_EQ(ShownTip(), "");
    EXPECT_FALSE(close->IsInteractable());
    // openWorldMapDuration is 2 s in the scene. 95 frames are 1.9 s and ten more make 2.1 s, so
    // the info tip falls due in between.
    Steps(95); // 1.9 s
    EXPECT_EQ(ShownTip(), "");
    Steps(10);
    EXPECT_EQ(ShownTip(), "Tip.Info");
    tips->OnClickToContinueClicked();
    EXPECT_EQ(ShownTip(), "Tip.Point");
    EXPECT_FALSE(close->IsInteractable());

    point->SelectPoint();
    EXPECT_TRUE(close->IsInteractable());
    EXPECT_EQ(ShownTip(), "Tip.Mission");
    // Dismissing the mission tip completes the tutorial; no further dialog or mission start is
    // needed.
    tips->OnClickToContinueClicked();
    EXPECT_EQ(ShownTip(), "");
    EXPECT_TRUE(tutorial->State()->IsCompleted());
    // The point's tip is not shown again, and the map button stays open.
    point->SelectPoint();
    mapButton->Click();
    // 3 s, longer than the 2 s opening time, so an info tip set off by this second click would
    // have appeared by now.
    Steps(150);
    EXPECT_EQ(ShownTip(), "");
    EXPECT_FALSE(mapButton->IsLocked());
}

// The dialog is over before the step exists, so its event can't be heard any more. The step has to
// ask at its start whether the dialog was shown, or it would wait for good.
TEST_F(MissionStepTest, ADialogAlreadyShownInThisCampShowsTheFirstTipAtOnce) {
    PlayDialog("Dialog.Mission");
    Load(3);
    EXPECT_EQ(ShownTip(), "Tip.Map");
}

// No point is spawned, so dismissing the info tip finds nothing for the next tip to point at. The
// step neither finishes nor gives the close button back.
TEST_F(MissionStepTest, WithoutAPointOnTheMapTheStepStaysOpenWithTheCloseButtonOff) {
    PlayDialog("Dialog.Mission");
    Load(3);
    mapButton->Click();
    // 2.2 s, past the opening time, so the info tip is up and the click below dismisses it.
    Steps(110);
    tips->OnClickToContinueClicked();
    EXPECT_EQ(ShownTip(), "");
    EXPECT_FALSE(close->IsInteractable());
    EXPECT_EQ(CurrentStep(), 4);
    EXPECT_FALSE(tutorial->State()->IsCompleted());
}

} // namespace
