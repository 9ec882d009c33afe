/*
 * Tests the frame-rate panel through the texts, bar fills and child order it produces. The fixture
 * instantiates the panel from a JSON template held in memory and points saves at a temporary
 * folder, so visibility can be followed from one panel instance to the next. Second steps frames
 * until the panel has taken one sample, and the tests then read the result by object path. Time
 * scale, save data and the file path are shared by the whole process, so TearDown puts them back.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/App/SaveSystem/SaveManager.h"
#include "Game/Gameplay/GameDebug/DebugPanel.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

using App::SaveSystem::SaveManager;
using Game::Gameplay::GameDebug::DebugPanel;

namespace {

// A panel with three bars in each chart.
constexpr const char* PANEL = R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Debug",
  "components": [{"$type": "Game::Gameplay::GameDebug::DebugPanel",
    "panel": {"$ref": "panel"}, "fpsCounter": {"$ref": "fps"}, "maxFpsCounter": {"$ref": "max"},
    "middleFpsCounter": {"$ref": "middle"},
    "fpsProfiler_Content": {"$ref": "avg"}, "fpsProfiler": [{"$ref": "a0"}, {"$ref": "a1"}, {"$ref": "a2"}],
    "minFpsProfiler_Content": {"$ref": "min"}, "minFpsProfiler": [{"$ref": "m0"}, {"$ref": "m1"}, {"$ref": "m2"}]}],
  "children": [
    {"name": "Panel", "$id": "panel", "children": [
      {"name": "Fps", "components": [{"$type": "Engine::UI::Text", "$id": "fps"}]},
      {"name": "Max", "components": [{"$type": "Engine::UI::Text", "$id": "max"}]},
      {"name": "Middle", "components": [{"$type": "Engine::UI::Text", "$id": "middle"}]},
      {"name": "Avg", "transform": {"$id": "avg"}, "children": [
        {"name": "a0", "components": [{"$type": "Engine::UI::Image", "$id": "a0"}]},
        {"name": "a1", "components": [{"$type": "Engine::UI::Image", "$id": "a1"}]},
        {"name": "a2", "components": [{"$type": "Engine::UI::Image", "$id": "a2"}]}]},
      {"name": "Min", "transform": {"$id": "min"}, "children": [
        {"name": "m0", "components": [{"$type": "Engine::UI::Image", "$id": "m0"}]},
        {"name": "m1", "components": [{"$type": "Engine::UI::Image", "$id": "m1"}]},
        {"name": "m2", "components": [{"$type": "Engine::UI::Image", "$id": "m2"}]}]}]}]}})";

class DebugPanelTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before a panel exists, because the panel reads and writes its saved visibility as it
        // starts. Each test then begins like a first run.
        Engine::FileSystem::SetPersistentDataPath(folder.Path().string());
        files->Set("Templates/Debug.json", PANEL);
    }
    void TearDown() override {
        // The paused test may stop at a failed assertion with the scale still 0 or 1; restoring it
        // here keeps the next test's clock running.
        Engine::Time::SetTimeScale(1.0f);
        SaveManager::Reset();
        Engine::FileSystem::Reset();
        EngineTest::TearDown();
    }

    std::shared_ptr<DebugPanel> MakePanel() {
        // The fixture keeps the root object, since Child looks names up from it. Calling this
        // again makes a new instance and moves those lookups over to it.
        object = assets.Load<Engine::ObjectTemplate>("Templates/Debug.json")->Instantiate();
        return object->GetComponent<DebugPanel>();
    }
    // The object at a path of child names, each looked up by name (the charts reorder children).
    Engine::GameObject& Child(const std::string& path) {
        std::shared_ptr<Engine::Transform> at = object->Transform();
        std::size_t from = 0;
        while (from <= path.size()) {
            // After the last name find gives npos, which min turns into the path's length. For
            // "Panel", 5 characters long, slash is 5 and from becomes 6, which ends the loop.
            const std::size_t slash = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, slash - from);
            std::shared_ptr<Engine::Transform> next;
            for (int i = 0; i < at->ChildCount() && !next; ++i)
                if (at->GetChild(i)->GameObject()->Name() == name) next = at->GetChild(i);
            EXPECT_TRUE(next) << path;
            at = next;
            from = slash + 1;
        }
        return *at->GameObject();
    }
    std::string TextOf(const char* path) { return Child(path).GetComponent<Engine::UI::Text>()->GetText(); }
    float Fill(const char* path) { return Child(path).GetComponent<Engine::UI::Image>()->FillAmount(); }
    int Place(const char* path) { return Child(path).Transform()->GetSiblingIndex(); }
    // One second of frames of dt, which the panel samples at its end.
    void Second(float dt) {
        // A sample is noticed by a changed text or by a moved bar index. The text alone is not
        // enough: two samples of 16 in a row both read "FPS: 16". The limit of 2000 frames ends
        // the loop when no sample comes; at 1/128 a second takes about 128 frames.
        const std::string before = TextOf("Panel/Fps");
        const int samples = samples_;
        for (int i = 0; i < 2000 && samples_ == samples; ++i) {
            Step(dt);
            if (TextOf("Panel/Fps") != before || panel->FpsProfilerIndex() != index_) ++samples_;
            index_ = panel->FpsProfilerIndex();
        }
    }

    TestSupport::TempFolder folder;
    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    // Has to be declared after files, because members are initialised in order of declaration and
    // this one takes files in its initialiser.
    Engine::AssetDatabase assets{files};
    std::shared_ptr<Engine::GameObject> object;
    std::shared_ptr<DebugPanel> panel;
    int samples_ = 0;
    int index_ = 0;
};

} // namespace

TEST_F(DebugPanelTest, StartsHiddenOnAFirstRunAndRemembersBeingShown) {
    panel = MakePanel();
    Step();
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(Child("Panel").ActiveSelf());
    EXPECT_TRUE(SaveManager::HaveKey("FPS_Profiler_IsActive"));
    // The default passed is true, so a false answer can come from the stored value alone.
    EXPECT_FALSE(SaveManager::Load("FPS_Profiler_IsActive", true));

    panel->ActivatePanel(true);
    EXPECT_TRUE(Child("Panel").ActiveSelf());
    // The first panel is destroyed and a frame is run before the second is made, so what the
    // second one knows can come through the save.
    Engine::Destroy(object);
    Step();

    panel = MakePanel();
    Step();
    EXPECT_TRUE(panel->IsActive());
    EXPECT_TRUE(Child("Panel").ActiveSelf());
}

TEST_F(DebugPanelTest, SamplesEachSecondOnAScaleThatGrowsAndBarsThatGoRoundTheRing) {
    panel = MakePanel();
    Step(1.0f / 16);
    // Brings Second's remembered index in line with the panel, or the first call could take an old
    // difference for a sample.
    index_ = panel->FpsProfilerIndex();

    Second(1.0f / 16);
    EXPECT_EQ(TextOf("Panel/Fps"), "FPS: 16");
    // The scale begins at 60, so a sample of 16 fills 16 / 60 of the bar. The bar just written is
    // also moved to the end of its three siblings, which is place 2.
    EXPECT_FLOAT_EQ(Fill("Panel/Avg/a0"), 16.0f / 60);
    EXPECT_EQ(Fill("Panel/Min/m0"), 0.0f) << "the first minimum starts at 0";
    EXPECT_EQ(Place("Panel/Avg/a0"), 2);
    EXPECT_EQ(Place("Panel/Min/m0"), 2);

    Second(1.0f / 128); // faster than the top: every bar is rescaled
    EXPECT_EQ(TextOf("Panel/Fps"), "FPS: 128");
    EXPECT_EQ(panel->MaxFps(), 128);
    EXPECT_EQ(TextOf("Panel/Max"), "128");
    EXPECT_EQ(TextOf("Panel/Middle"), "64");
    // The older bar keeps its value and gets a new fill: 16 out of 128 is 0.125 where it was 16
    // out of 60. The middle mark is half of the top, 64.
    EXPECT_FLOAT_EQ(Fill("Panel/Avg/a0"), 16.0f / 128);
    EXPECT_FLOAT_EQ(Fill("Panel/Avg/a1"), 1.0f);
    EXPECT_FLOAT_EQ(Fill("Panel/Min/m1"), 1.0f);
    EXPECT_EQ(panel->MaxFpsProfilerIndex(), 1);

    Second(1.0f / 16);
    EXPECT_FLOAT_EQ(Fill("Panel/Avg/a2"), 16.0f / 128);
    EXPECT_EQ(panel->FpsProfilerIndex(), 0) << "three bars: back to the first";

    Second(1.0f / 16); // bar 0 again, drawn last
    EXPECT_EQ(Place("Panel/Avg/a0"), 2);
    EXPECT_FLOAT_EQ(Fill("Panel/Avg/a0"), 16.0f / 128);

    Second(1.0f / 16); // the holder's bar is reused: the top stays with the fullest bar
    // All three bars now stand for 16, yet the scale remains 128 and its holder remains bar 1, so
    // the fills stay at 0.125.
    EXPECT_EQ(panel->MaxFps(), 128);
    EXPECT_EQ(panel->MaxFpsProfilerIndex(), 1);
    EXPECT_FLOAT_EQ(Fill("Panel/Avg/a1"), 16.0f / 128);
}

TEST_F(DebugPanelTest, NoSampleIsTakenWhilePausedAndThePausedFramesCountInTheNext) {
    panel = MakePanel();
    Step(1.0f / 16);
    Engine::Time::SetTimeScale(0.0f);
    Steps(100, 1.0f / 16);
    EXPECT_EQ(TextOf("Panel/Fps"), "");
    Engine::Time::SetTimeScale(1.0f);
    // 17 frames of 1/16 make 1.0625 seconds of game time, just enough for one sample.
    Steps(17, 1.0f / 16);
    // 100 frames of no game time joined the sample: 117 frames over about one second.
    ASSERT_NE(TextOf("Panel/Fps"), "");
    // substr(5) drops "FPS: ". On an empty text it would throw, which is why the check above is
    // fatal. Without the paused frames the number would be near 16.
    EXPECT_GT(std::stoi(TextOf("Panel/Fps").substr(5)), 100);
}
