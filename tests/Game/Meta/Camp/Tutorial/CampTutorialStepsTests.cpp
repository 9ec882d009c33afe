#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Meta/Camp/Tutorial/CampTutorialStep_InfirmaryBuildFinished.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep_StartDialog.h"
#include "Game/Meta/Camp/Tutorial/TutorialSceneFixture.h"

namespace {

using namespace TutorialTesting;

// ---- talk to the survivor

const char* START_DIALOG_STEP = R"([{"name": "StartDialogStep", "components": [{"$type": "Game::Meta::CampTutorialStep_StartDialog",
    "step": 0, "lisaButtonEvent": {"$ref": "lisa"}, "startTutorialTip": {"$ref": "startTip"}, "dialogId": "Dialog.Intro",
    "dialogButton_CanvasGroup": {"$ref": "lisaGroup"}, "romanHealth": 35}]}])";

class StartDialogStepTest : public TutorialSceneFixture {
protected:
    void SetUp() override {
        TutorialSceneFixture::SetUp();
        MakeScene(START_DIALOG_STEP);
        group = Get<Engine::UI::CanvasGroup>("Lisa");
    }
    std::shared_ptr<Engine::UI::CanvasGroup> group;
};

TEST_F(StartDialogStepTest, TheSurvivorsButtonWorksOnceThePlayerStandsAndFinishesTheStep) {
    struct Case {
        const char* name;
        bool runningIn;
    };
    for (const Case& test : {Case{"running up", true}, Case{"standing inside", false}}) {
        SCOPED_TRACE(test.name);
        Load(-1);
        EXPECT_TRUE(log->Contains("Start step = StartDialog"));
        EXPECT_TRUE(campHud->OpenWorldMapButton()->IsLocked());
        EXPECT_FALSE(campHud->OpenWorldMapButton()->IsShow());
        EXPECT_TRUE(Get<Modules::BaseUI::LockedUIView>("RunButton")->IsLocked());

        moving->SetValue(test.runningIn);
        lisa->OnEnter();
        EXPECT_FALSE(input->active);
        EXPECT_FALSE(running->Value());
        if (test.runningIn) {
            EXPECT_FALSE(group->Interactable());
            EXPECT_EQ(ShownTip(), "");
            lisa->OnTouch(); // too early: nothing listens yet
            EXPECT_EQ(CurrentStep(), 0);
            moving->SetValue(false);
        }
        EXPECT_TRUE(group->Interactable());
        EXPECT_EQ(ShownTip(), "Tip.Start");

        lisa->OnTouch();
        EXPECT_EQ(CurrentStep(), 1);
        EXPECT_EQ(ShownTip(), "");
        EXPECT_TRUE(input->active);
        // Nothing of the step is left listening: moving again and touching again change nothing.
        moving->SetValue(true);
        moving->SetValue(false);
        lisa->OnTouch();
        EXPECT_EQ(ShownTip(), "");
        EXPECT_EQ(CurrentStep(), 1);

        lisa->OnExit();
        tutorial->Install();
        log->Clear();
    }
}

TEST_F(StartDialogStepTest, TheOpeningDialogSetsRomansHitPointsAndHidesTheMapButtonTwoFramesLater) {
    Load(-1);
    campHud->OpenWorldMapButton()->Unlock();
    campHud->OpenWorldMapButton()->Show();
    PlayDialog("Dialog.Other");
    EXPECT_FLOAT_EQ(roman->CommonStats->HitPoints->Value(), 100.0f);

    PlayDialog("Dialog.Intro");
    EXPECT_FLOAT_EQ(roman->CommonStats->HitPoints->Value(), 35.0f);
    EXPECT_FLOAT_EQ(hitPoints->Value(), 35.0f);
    campHud->OpenWorldMapButton()->Show(); // the dialog's end shows the camp HUD again
    Step();
    EXPECT_TRUE(campHud->OpenWorldMapButton()->IsShow());
    Step();
    EXPECT_FALSE(campHud->OpenWorldMapButton()->IsShow());

    // Once only.
    roman->CommonStats->HitPoints->SetValue(80.0f);
    PlayDialog("Dialog.Intro");
    EXPECT_FLOAT_EQ(roman->CommonStats->HitPoints->Value(), 80.0f);
}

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

class BuildFinishedStepTest : public TutorialSceneFixture {
protected:
    void SetUp() override {
        TutorialSceneFixture::SetUp();
        MakeInfirmary({Level({}, 1, 5.0f), Level({}, 1, 60.0f)}, 0);
        GiveInfirmaryAPanel();
        MakeScene(BUILD_FINISHED_STEP);
        Get<Game::Meta::CampTutorialStep_InfirmaryBuildFinished>("BuildFinishedStep")->SetCampBuilding(infirmary);
        ASSERT_TRUE(controller->StartUpgrade(*infirmary));
    }
};

TEST_F(BuildFinishedStepTest, ARunningPlayerGetsTheTipASecondAfterStoppingOnceTheBuildHasRunOut) {
    Load(1);
    EXPECT_TRUE(log->Contains("Start step = InfirmaryBuildFinish"));
    moving->SetValue(true);
    infirmary->OnEnter();
    EXPECT_FALSE(input->active);
    EXPECT_TRUE(infirmary->IsVisiting());
    EXPECT_FALSE(upgradeButton->GameObject()->ActiveSelf());

    moving->SetValue(false);
    Steps(45); // 0.9 s
    EXPECT_EQ(ShownTip(), "");
    Steps(10); // the check finds the build still running (5 s) and waits for it
    EXPECT_EQ(ShownTip(), "");
    EXPECT_FALSE(upgradeButton->GameObject()->ActiveSelf());
    Steps(250); // the build runs out
    EXPECT_EQ(ShownTip(), "Tip.FinishBuild");
    EXPECT_TRUE(upgradeButton->GameObject()->ActiveSelf());

    ASSERT_TRUE(controller->Upgrade(*infirmary));
    EXPECT_EQ(ShownTip(), "");
    EXPECT_TRUE(input->active);
    EXPECT_EQ(CurrentStep(), 3);
}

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
    input->active = false;
    Steps(10);
    EXPECT_FALSE(input->active);
}

} // namespace
