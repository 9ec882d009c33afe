/*
 * Checks how a selection state reaches the elements it styles, first through a whole card loaded
 * from JSON and then through a single pulse driven by time. The card's component passes Select or
 * Unselect to its entries in list order, and each entry writes to the elements it refers to, so
 * the last writer wins. One entry forwards the state to a second component, whose own entries then
 * run in turn. The files go into a memory source, the database loads the template from it, and the
 * effects are read from an instantiated copy.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Tweens/Eases.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/Selectable/AnimationScaleSelectable.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/ViewFixture.h"

namespace {

using Modules::BaseUI::BaseUIView;
using namespace Modules::BaseUI::Selectable;

class SelectableTest : public BaseUITesting::ViewTest {};

// Every kind of entry, written in place in a template with its "$type"; later entries win on
// an element they share with earlier ones.
const char* CARD_TEMPLATE = R"({"$type": "Engine::ObjectTemplate", "root": {
  "name": "Card", "transform": {"$type": "Engine::RectTransform", "$id": "cardRect"},
  "components": [
    {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "look", "selectables": [
      {"$type": "Modules::BaseUI::Selectable::ImageColorSelectable", "images": [{"$ref": "frame"}], "useManual": true,
       "defaultColor": {"r": 0.5, "g": 0.5, "b": 0.5, "a": 1}, "selectedColor": {"r": 1, "g": 0, "b": 0, "a": 1}},
      {"$type": "Modules::BaseUI::Selectable::ImageColorSelectable", "images": [{"$ref": "icon"}],
       "config": {"$asset": "Configs/Colors.json"}},
      {"$type": "Modules::BaseUI::Selectable::ImageIconSelectable", "images": [{"$ref": "icon"}],
       "selectableIcon": {"$type": "Engine::Sprite", "name": "On", "path": "Sprites/On.png"},
       "defaultIcon": {"$type": "Engine::Sprite", "name": "Off", "path": "Sprites/Off.png"}},
      {"$type": "Modules::BaseUI::Selectable::TextColorSelectable", "texts": [{"$ref": "label"}],
       "config": {"$asset": "Configs/Colors.json"}},
      {"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "badge"}], "isInverse": true},
      {"$type": "Modules::BaseUI::Selectable::ScaleSelectable", "rectTransform": {"$ref": "cardRect"},
       "defaultScale": 1, "selectedScale": 1.2},
      {"$type": "Modules::BaseUI::Selectable::UIViewSelectable", "uiViews": [{"$ref": "tooltip"}]},
      {"$type": "Modules::BaseUI::Selectable::ComponentSelectable", "selectableComponents": [{"$ref": "inner"}]}]}],
  "children": [
    {"name": "Frame", "components": [{"$type": "Engine::UI::Image", "$id": "frame"}]},
    {"name": "Icon", "components": [{"$type": "Engine::UI::Image", "$id": "icon"}]},
    {"name": "Label", "components": [{"$type": "Engine::UI::Text", "$id": "label"}]},
    {"name": "Badge", "$id": "badge"},
    {"name": "Tooltip", "active": false, "components": [{"$type": "Modules::BaseUI::BaseUIView", "$id": "tooltip"}]},
    {"name": "Inner", "components": [
      {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "inner", "selectables": [
        {"$type": "Modules::BaseUI::Selectable::ImageColorSelectable", "images": [{"$ref": "frame"}], "useManual": true,
         "selectedColor": {"r": 0, "g": 0, "b": 1, "a": 1}, "defaultColor": {"r": 0, "g": 1, "b": 0, "a": 1}}]}]}]}})";

TEST_F(SelectableTest, AComponentAppliesItsLoadedEntriesInOrder) {
    auto files = std::make_shared<Engine::MemoryAssetSource>();
    // Only the selected colour is given, so the config's own default applies when the card is
    // unselected. Two entries, one for the icon and one for the label, share this config.
    files->Set("Configs/Colors.json", R"({"$type": "Modules::BaseUI::Selectable::SelectColorConfig",
        "SelectedColor": {"r": 1, "g": 1, "b": 0, "a": 1}})");
    // Both files are in place before Load, because the card names the config by its path.
    files->Set("Templates/Card.json", CARD_TEMPLATE);
    Engine::AssetDatabase assets(files);
    auto card = assets.Load<Engine::ObjectTemplate>("Templates/Card.json");
    // If loading fails, the first log entry is printed as the reason.
    ASSERT_TRUE(card) << (log->Entries().empty() ? "" : log->Entries()[0].message);
    auto object = card->Instantiate();
    auto look = object->GetComponent<SelectableComponent>();
    // Children come in template order: 0 Frame, 1 Icon, 2 Label, 3 Badge, 4 Tooltip, 5 Inner.
    auto child = [&](int i) { return object->ChildObjects()[static_cast<std::size_t>(i)]; };
    auto frame = child(0)->GetComponent<Engine::UI::Image>();
    auto icon = child(1)->GetComponent<Engine::UI::Image>();
    auto label = child(2)->GetComponent<Engine::UI::Text>();

    look->Select();
    // The first entry paints the frame red, then the last one reaches the inner component, which
    // paints it blue.
    EXPECT_EQ(frame->Color(), Engine::Color(0, 0, 1, 1)); // the inner component came last
    EXPECT_EQ(icon->Color(), Engine::Color(1, 1, 0, 1));
    EXPECT_EQ(icon->Sprite()->Path(), "Sprites/On.png");
    EXPECT_EQ(label->Color(), Engine::Color(1, 1, 0, 1));
    EXPECT_FALSE(child(3)->ActiveSelf()); // inverse
    // The scale entry refers to the card's own rectangle, so the root object grows, not a child.
    EXPECT_FLOAT_EQ(object->Transform()->LocalScale().x, 1.2f);
    // The tooltip is inactive in the template, so only the selection can have shown it.
    EXPECT_TRUE(child(4)->GetComponent<BaseUIView>()->IsShow());

    look->SetSelectState(false);
    // Grey from the first entry is painted over with the inner component's green.
    EXPECT_EQ(frame->Color(), Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(icon->Color(), Engine::Color::White()); // the config's default colour
    EXPECT_EQ(icon->Sprite()->Path(), "Sprites/Off.png");
    EXPECT_TRUE(child(3)->ActiveSelf());
    EXPECT_FLOAT_EQ(object->Transform()->LocalScale().x, 1.0f);
    EXPECT_FALSE(child(4)->ActiveSelf());

    // An empty list does nothing.
    auto empty = MakeObject("Empty")->AddComponent<SelectableComponent>();
    empty->Select();
    empty->Unselect();
}

TEST_F(SelectableTest, APulseLoopsInGameTimeAndUnselectResetsTheScale) {
    auto rect = Rect(MakeObject("Button"));
    auto pulse = std::make_shared<AnimationScaleSelectable>();
    // The pulse is called directly, without a component around it, so Select and Unselect act on
    // this rectangle alone.
    pulse->SetButtonTransform(rect);

    rect->SetLocalScale(Engine::Vector3::One() * 3.0f);
    pulse->Unselect(); // never selected: still back to 1
    EXPECT_EQ(rect->LocalScale(), Engine::Vector3::One());

    pulse->Select();
    Step(0.5f);
    // One swing from 1 to 1.1 takes a second. Halfway the eased value is 0.5, which gives 1 + 0.1
    // * 0.5 = 1.05.
    EXPECT_NEAR(rect->LocalScale().x, 1.0f + 0.1f * Engine::Eases::Evaluate(Engine::Ease::InOutSine, 0.5f), 1e-5f);
    // This step reaches the top at 1.1, and the next one goes half of the way back, to 1.05 again.
    // A loop that jumped back to its start would give the same number at this point, since the
    // curve is symmetric.
    Step(0.5f);
    Step(0.5f); // on its way back (yoyo)
    EXPECT_NEAR(rect->LocalScale().x, 1.05f, 1e-5f);
    Engine::Time::SetTimeScale(0.0f);
    // With game time stopped the quarter second must not move the scale; in real time it would
    // have come closer to 1.
    Step(0.25f);
    EXPECT_NEAR(rect->LocalScale().x, 1.05f, 1e-5f);
    Engine::Time::SetTimeScale(1.0f);

    pulse->Select(); // restarts the pulse from where the scale is
    // Unselect has to stop the restarted loop as well as reset the scale. A loop left running
    // would have moved the scale away from 1 during the half second that follows.
    pulse->Unselect();
    Step(0.5f);
    EXPECT_EQ(rect->LocalScale(), Engine::Vector3::One());
}

} // namespace
