/*
 * Builds a small debug console canvas through UIHelper and checks the resulting object tree. The
 * parts share one hierarchy: the canvas holds a panel, and the tab, scroll view and input field
 * are all created under that panel's transform. Expectations then read back rect geometry,
 * components and named children, so they pin the child names and default sizes that UIHelper
 * chooses itself as well as the values passed in.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/GameDebug/UIHelper.h"
#include "Support/EngineTest.h"

using Game::Gameplay::GameDebug::UIHelper;

namespace {

class UIHelperTest : public EngineTesting::EngineTest {};

// The cast gives null when the object carries a plain Transform, which is why the test asserts the
// panel's rect before reading its anchors.
std::shared_ptr<Engine::RectTransform> RectOf(const std::shared_ptr<Engine::GameObject>& object) {
    return std::dynamic_pointer_cast<Engine::RectTransform>(object->Transform());
}

// Looks at direct children only and returns the first match, or null if none has the name. Deeper
// objects need one call per level, as with Viewport and then Content below.
std::shared_ptr<Engine::GameObject> Child(const std::shared_ptr<Engine::GameObject>& object, const std::string& name) {
    for (const auto& child : object->Transform()->Children())
        if (child->Name() == name) return child;
    return nullptr;
}

} // namespace

TEST_F(UIHelperTest, TheBuildersMakeTheConsoleCanvasParts) {
    auto canvas = UIHelper::CreateUIObject<>("DebugConsoleCanvas", nullptr);
    auto panel = UIHelper::CreateUIObject<Engine::UI::Image>("Panel", canvas->Transform());
    UIHelper::Stretch(*panel, {0.9f, 0.9f}, {0.5f, 0.5f});
    ASSERT_TRUE(RectOf(panel));
    EXPECT_EQ(panel->Transform()->Parent(), canvas->Transform());
    EXPECT_TRUE(panel->GetComponent<Engine::UI::Image>());
    // The anchors span the size around the centre: 0.5 - 0.9 / 2 = 0.05 and 0.5 + 0.9 / 2 = 0.95.
    // A zero size delta leaves the rect exactly as large as that span.
    EXPECT_FLOAT_EQ(RectOf(panel)->AnchorMin().x, 0.05f);
    EXPECT_FLOAT_EQ(RectOf(panel)->AnchorMax().y, 0.95f);
    EXPECT_EQ(RectOf(panel)->SizeDelta(), (Engine::Vector2{0.0f, 0.0f}));

    auto tab = UIHelper::CreateTabButton("QuestsTab", panel->Transform(), "Quests", {400.0f, 470.0f}, 100.0f);
    EXPECT_TRUE(tab->GetComponent<Engine::UI::Button>());
    // Only the height of 100 is passed in; the width of 600 comes from the helper.
    EXPECT_EQ(RectOf(tab)->SizeDelta(), (Engine::Vector2{600.0f, 100.0f}));
    EXPECT_EQ(RectOf(tab)->AnchoredPosition(), (Engine::Vector2{400.0f, 470.0f}));
    auto caption = Child(tab, "Text")->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(caption->GetText(), "Quests");
    EXPECT_FLOAT_EQ(caption->FontSize(), 40.0f);

    auto output = UIHelper::CreateScrollView("OutputScroll", panel->Transform(), "");
    EXPECT_EQ(RectOf(output)->SizeDelta(), (Engine::Vector2{2000.0f, 700.0f}));
    auto scroll = output->GetComponent<Engine::UI::ScrollRect>();
    ASSERT_TRUE(scroll);
    EXPECT_TRUE(scroll->Vertical());
    EXPECT_FALSE(scroll->Horizontal());
    auto content = Child(Child(output, "Viewport"), "Content");
    ASSERT_TRUE(content);
    // The scroll rect must point at the same Content object that holds the text, or scrolling
    // would move something else.
    EXPECT_EQ(scroll->Content(), RectOf(content));
    EXPECT_FLOAT_EQ(Child(content, "Text")->GetComponent<Engine::UI::Text>()->FontSize(), 28.0f);

    auto input = UIHelper::CreateInputField(panel->Transform(), {0.0f, -400.0f});
    EXPECT_EQ(input->Name(), "CommandInput");
    EXPECT_TRUE(input->GetComponent<Engine::UI::InputField>());
    EXPECT_EQ(RectOf(input)->AnchoredPosition(), (Engine::Vector2{0.0f, -400.0f}));
    EXPECT_EQ(Child(input, "Placeholder")->GetComponent<Engine::UI::Text>()->GetText(), "Enter command...");
}
