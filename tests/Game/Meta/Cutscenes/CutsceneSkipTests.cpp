#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Animation/PlayableDirector.h"
#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/UI/Image.h"
#include "Game/Meta/Cutscenes/CutsceneSkipController.h"
#include "Game/Meta/Cutscenes/CutsceneSkip_UIWindow.h"
#include "Support/EngineTest.h"

using Game::Meta::CutsceneSkip_UIWindow;
using Game::Meta::CutsceneSkipController;

namespace {

class CutsceneSkipTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        files->Set("Templates/Skip.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Canvas", "children": [
            {"name": "Window", "components": [{"$type": "Game::Meta::CutsceneSkip_UIWindow",
               "skipButton": {"$ref": "skip"}, "switchButton": {"$ref": "switch"}}],
             "children": [{"name": "Skip", "components": [{"$type": "Engine::UI::Image", "$id": "skip"}]},
                          {"name": "Switch", "components": [{"$type": "Engine::UI::Image", "$id": "switch"}]}]}]}})");
        canvas = assets.Load<Engine::ObjectTemplate>("Templates/Skip.json")->Instantiate();
        window = CutsceneSkip_UIWindow::Instance();
        auto windowObject = canvas->Transform()->GetChild(0);
        skip = windowObject->GetChild(0)->GameObject()->GetComponent<Engine::UI::Image>();
        switchButton = windowObject->GetChild(1)->GameObject()->GetComponent<Engine::UI::Image>();
    }

    // An inactive cutscene with a ten-second timeline, wired to record its events.
    std::shared_ptr<CutsceneSkipController> MakeCutscene(const std::string& name) {
        auto object = Engine::GameObject::Create(name);
        object->SetActive(false);
        auto director = object->AddComponent<Engine::Animation::PlayableDirector>();
        director->SetDuration(10.0);
        auto controller = object->AddComponent<CutsceneSkipController>();
        controller->SetDirector(director);
        controller->CutsceneStartEvent().AddListener([this, name] { events.push_back(name + " start"); });
        controller->CutsceneSkipEvent().AddListener([this, name] { events.push_back(name + " skip"); });
        return controller;
    }

    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    Engine::AssetDatabase assets{files};
    std::shared_ptr<Engine::GameObject> canvas;
    std::shared_ptr<CutsceneSkip_UIWindow> window;
    std::shared_ptr<Engine::UI::Image> skip, switchButton;
    std::vector<std::string> events;
};

} // namespace

TEST_F(CutsceneSkipTest, TheSkipNeedsArmingJumpsToTheEndAndIsAnnouncedAFrameLater) {
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->IsShow());
    EXPECT_FALSE(skip->RaycastTarget());
    EXPECT_FALSE(switchButton->RaycastTarget());

    auto intro = MakeCutscene("intro");
    intro->GameObject()->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"intro start"}));
    EXPECT_TRUE(window->IsShow());
    EXPECT_TRUE(switchButton->RaycastTarget());
    EXPECT_FALSE(skip->RaycastTarget()) << "not armed: the skip button takes no touch";

    window->SwitchButton_Button();
    EXPECT_TRUE(window->ButtonOn());
    EXPECT_TRUE(skip->RaycastTarget());
    window->SwitchButton_Button(); // a second tap disarms
    EXPECT_FALSE(skip->RaycastTarget());
    window->SwitchButton_Button();

    window->SkipCutscene_Button();
    auto director = intro->GameObject()->GetComponent<Engine::Animation::PlayableDirector>();
    EXPECT_DOUBLE_EQ(director->Time(), 10.0);
    EXPECT_FALSE(window->IsShow()) << "hidden at once";
    EXPECT_FALSE(switchButton->RaycastTarget());
    EXPECT_FALSE(skip->RaycastTarget());
    EXPECT_EQ(events.size(), 1u) << "the skip event waits a frame";
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"intro start", "intro skip"}));

    window->SkipCutscene_Button(); // nothing remembered: nothing happens
    Step();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(CutsceneSkipTest, ALaterCutsceneTakesTheWindowOver) {
    auto first = MakeCutscene("first");
    auto second = MakeCutscene("second");
    first->GameObject()->SetActive(true);
    second->GameObject()->SetActive(true);
    window->SwitchButton_Button();
    window->SkipCutscene_Button();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"first start", "second start", "second skip"}));
    EXPECT_LT(first->GameObject()->GetComponent<Engine::Animation::PlayableDirector>()->Time(), 1.0) << "not skipped";
}
