/*
 * Builds small object trees from JSON held in memory and drives the loading screen, its presenter
 * and the logo through them frame by frame. A call on the loader, the screen or the logo starts a
 * change, whole frames are stepped, and the tests then read active flags, texts, alpha and camera
 * noise. The fixture keeps the tree and its main components as members, so SetUp has to succeed
 * before a test touches them. The logo test builds its own tree over the same in-memory source.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Rendering/CameraNoise.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadingScreen.h"
#include "Game/App/LoadingScreenPresenter.h"
#include "Game/App/LogoView.h"
#include "Support/EngineTest.h"
#include "Support/FindByName.h"

namespace {

// Each test gets its own tree: the loader and presenter sit on the root, the screen and its
// overlay are separate children. autoRun is false, so a run starts only where a test calls Load.
class LoadingScreenTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Screen, Texts, Bar, Panel and Overlay all start inactive, so a later check that one is
        // active shows that the code under test switched it on. Each $ref must match an $id in
        // this text, and the names are what Child looks up.
        files->Set("Templates/Loading.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "App", "components": [
            {"$type": "App::AppLoader", "$id": "loader", "autoRun": false},
            {"$type": "App::LoadingScreenPresenter", "appLoader": {"$ref": "loader"}, "loadingScreen": {"$ref": "screen"}}],
          "children": [
            {"name": "Screen", "$id": "screen", "active": false, "components": [
                {"$type": "Engine::UI::CanvasGroup", "$id": "contents"},
                {"$type": "App::LoadingScreen", "canvasGroup": {"$ref": "contents"}, "fadeScaleUI": {"$ref": "overlay"},
                 "baseProgressBar": {"$ref": "bar"}, "continuePanel": {"$ref": "panel"}, "loadingTexts": {"$ref": "texts"},
                 "continueButton": {"$ref": "continue"}}],
             "children": [
                {"name": "Texts", "$id": "texts", "active": false, "children": [
                    {"name": "Bar", "$id": "bar", "active": false, "components": [
                        {"$type": "Engine::UI::Image", "$id": "fill"}, {"$type": "Engine::UI::Text", "$id": "percent"},
                        {"$type": "Modules::BaseUI::ImageTextProgressBar", "progressImage": {"$ref": "fill"}, "progressText": {"$ref": "percent"}}]}]},
                {"name": "Panel", "$id": "panel", "active": false, "children": [
                    {"name": "Continue", "$id": "continue", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton"}]}]}]},
            {"name": "Overlay", "$id": "overlay", "active": false, "components": [
                {"$type": "Engine::UI::CanvasGroup", "$id": "overlayGroup"},
                {"$type": "Modules::BaseUI::FadeScaleUIView", "canvasGroup": {"$ref": "overlayGroup"}, "useScale": false}]}]}})");
        // A failed load ends SetUp here, with the first log message as the explanation. The
        // members below would then still be null.
        auto asset = assets.Load<Engine::ObjectTemplate>("Templates/Loading.json");
        ASSERT_TRUE(asset) << (log->Entries().empty() ? "" : log->Entries()[0].message);
        root = asset->Instantiate();
        loader = root->GetComponent<App::AppLoader>();
        screenObject = Child("Screen");
        screen = screenObject->GetComponent<App::LoadingScreen>();
        contents = screenObject->GetComponent<Engine::UI::CanvasGroup>();
        // One frame passes before a test acts, so the freshly made components have had their first
        // update.
        Step();
    }

    std::shared_ptr<Engine::GameObject> Child(const std::string& name) const { return EngineTesting::FindByName(*root, name); }
    // Reads the text component on Bar itself, so it also works while Bar or its parents are
    // inactive.
    std::string Percent() const { return Child("Bar")->GetComponent<Engine::UI::Text>()->GetText(); }
    // Steps whole frames of real time.
    void Wait(float seconds) { Steps(static_cast<int>(seconds / 0.02f + 0.5f)); }

    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    // Members are initialised in declaration order and this one takes files, so files has to stay
    // declared above it.
    Engine::AssetDatabase assets{files};
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<App::AppLoader> loader;
    std::shared_ptr<Engine::GameObject> screenObject;
    std::shared_ptr<App::LoadingScreen> screen;
    std::shared_ptr<Engine::UI::CanvasGroup> contents;
};

} // namespace

TEST_F(LoadingScreenTest, ThePercentageIsTheFractionRoundedHalfToEven) {
    screenObject->SetActive(true);
    struct Case {
        float fraction;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 goes down to the even 12
    // and 37.5 goes up to the even 38. Plain half-up rounding would give 13% for the first.
    for (const Case c : {Case{1.0f / 3.0f, "33%"}, Case{0.125f, "12%"}, Case{0.375f, "38%"}, Case{1.0f, "100%"}}) {
        screen->ShowLoadingPercent(c.fraction);
        EXPECT_EQ(Percent(), c.text) << c.fraction;
    }
    // Both objects start inactive in the template, so showing a percentage has to activate them as
    // well as set the text.
    EXPECT_TRUE(Child("Texts")->ActiveSelf());
    EXPECT_TRUE(Child("Bar")->ActiveSelf());
    EXPECT_FLOAT_EQ(Child("Bar")->GetComponent<Engine::UI::Image>()->FillAmount(), 1.0f);
}

TEST_F(LoadingScreenTest, ARunWithTheScreenShowsItUntilThePlayerContinues) {
    loader->Load(true); // no tasks: it finishes at once
    EXPECT_TRUE(screenObject->ActiveSelf());
    EXPECT_EQ(Percent(), "0%");
    EXPECT_TRUE(Child("Panel")->ActiveSelf());
    EXPECT_FALSE(Child("Texts")->ActiveSelf());
    EXPECT_TRUE(Child("Overlay")->ActiveSelf());
    // Load has returned but no frame has passed: the objects are already switched on, while the
    // contents are still transparent and take no input until the fade ends.
    EXPECT_FLOAT_EQ(contents->Alpha(), 0.0f);
    EXPECT_FALSE(contents->Interactable());

    Wait(1.2f); // the overlay's 0.7 s and the screen's 0.5 s, in real time
    EXPECT_FLOAT_EQ(contents->Alpha(), 1.0f);
    EXPECT_TRUE(contents->Interactable());

    Child("Continue")->GetComponent<Engine::UI::Button>()->Click();
    EXPECT_FALSE(Child("Panel")->ActiveSelf());
    EXPECT_FALSE(contents->Interactable());
    // Hiding takes the same 1.2 s. After 55 frames of 0.02 s (1.1 s) the object must still be
    // active, and 5 more frames reach the end, where it is switched off.
    Wait(1.1f);
    EXPECT_TRUE(screenObject->ActiveSelf());
    Wait(0.1f);
    EXPECT_FALSE(screenObject->ActiveSelf());

    loader->Load(false); // a run without the screen leaves it alone
    EXPECT_FALSE(screenObject->ActiveSelf());
}

TEST_F(LoadingScreenTest, TheFadeRunsInRealTimeAndANewCallCancelsAWaitingOne) {
    // With a scale of 0 game time stands still, so a fade that finishes here can only be running
    // on real time. The scale is global and is put back to 1 at the end.
    Engine::Time::SetTimeScale(0.0f);
    screen->Show();
    // 0.6 s is shorter than the overlay's 0.7 s, so the change is still waiting when the next call
    // arrives.
    Wait(0.6f);
    screen->Hide(); // cancels the show's change
    Wait(0.6f);
    screen->Show(); // cancels the hide's change before it runs
    // 1.3 s covers the full 1.2 s of the last show. A hide that was still pending would have left
    // the screen inactive or transparent by then.
    Wait(1.3f);
    EXPECT_TRUE(screenObject->ActiveSelf());
    EXPECT_FLOAT_EQ(contents->Alpha(), 1.0f);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(LoadingScreenTest, TheLogoHandsTheCameraItsShakeBackAsItFades) {
    struct Case {
        float effectDuration;
        bool touched;
    };
    // The longer effect raises the noise from 0 to 2, while the short one must leave it at 0
    // throughout.
    for (const Case c : {Case{0.7f, true}, Case{0.2f, false}}) {
        SCOPED_TRACE(c.effectDuration);
        files->Set("Templates/Logo.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Menu", "children": [
            {"name": "Camera", "$id": "camera", "components": [{"$type": "Engine::Rendering::VirtualCamera"},
                {"$type": "Engine::Rendering::CameraNoise", "amplitudeGain": 0}]},
            {"name": "Logo", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "group"},
                {"$type": "App::LogoView", "canvasGroup": {"$ref": "group"}, "useScale": false, "effectDuration": )" +
                                                     std::to_string(c.effectDuration) + R"(,
                 "virtualCamera": {"$ref": "camera"}, "noizeAmplitude": 2}]}]}})");
        // Both cases write different text to the same path, so assets loaded earlier are cleared
        // before the path is loaded again.
        assets.Clear();
        auto asset = assets.Load<Engine::ObjectTemplate>("Templates/Logo.json");
        ASSERT_TRUE(asset) << (log->Entries().empty() ? "" : log->Entries().back().message);
        auto menu = asset->Instantiate();
        auto noise = EngineTesting::FindByName(*menu, "Camera")->GetComponent<Engine::Rendering::CameraNoise>();
        auto logo = EngineTesting::FindByName(*menu, "Logo")->GetComponent<App::LogoView>();
        Step();
        logo->Hide();
        if (!c.touched) {
            Wait(1.0f);
            EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 0.0f);
            continue;
        }
        // The rise takes 0.5 s: 13 frames make 0.26 s, so the gain is 2 * 0.26 / 0.5 = 1.04. The
        // next 20 frames bring the time to 0.66 s, past the end, where the gain must stay at 2.
        Wait(0.26f);
        EXPECT_NEAR(noise->AmplitudeGain(), 2.0f * 0.26f / 0.5f, 1e-4f);
        Wait(0.4f);
        EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 2.0f);
    }
}
