/*
 * Exercises the UI widgets by building small object trees, changing values or clicking, and
 * comparing both the value a widget then holds and the notifications it sent on the way.
 * Notifications are caught in two places: lambdas that append to a vector local to the test, and
 * the file-wide s_calls, which Counter and PointerProbe write to when a configured call or a
 * pointer event reaches them. The fixture empties s_calls before each test, so comparing the whole
 * list also shows that nothing extra was called. Counter and its methods are registered by name
 * before the tests run, which lets a listener be given as a target plus a string, in code or in
 * JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support/EngineTest.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/IPointerDownHandler.h"
#include "Engine/UI/IPointerUpHandler.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"

using namespace Engine::UI;
using Engine::GameObject;

namespace {

// File-wide rather than a fixture member, because a Counter made from a JSON template has no way
// to be handed the fixture. Entries stand in call order, and the tests rely on that order.
std::vector<std::string> s_calls;

// A scene component whose method a configured click listener names.
class Counter : public Engine::Component {
public:
    void Next() { s_calls.push_back("Counter.Next"); }
    void Go(std::string_view where) { s_calls.push_back("Counter.Go " + std::string(where)); }
};
// Makes the "$type" name "UITest::Counter" known to the template loader;
// ConfiguredListenersLoadFromData depends on it.
const Engine::TypeRegistration<Counter> s_counter{"UITest::Counter"};
// The bool exists only so that its initialiser runs the two Add calls at start-up; the comma
// operator drops their results. A configured call finds a method by the string given here, so
// renaming one means changing the tests and the JSON too.
const bool s_nextCall = (UICalls::Add<&Counter::Next>("Next"), UICalls::Add<&Counter::Go>("Go"), true);

// Writes the pointer id along with the event, so a test sees that the data handed to EventSystem
// arrives at the handler and not just that it was called.
class PointerProbe : public Engine::Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEventData& data) override { s_calls.push_back("down " + std::to_string(data.pointerId)); }
    void OnPointerUp(const PointerEventData& data) override { s_calls.push_back("up " + std::to_string(data.pointerId)); }
};

class WidgetTest : public EngineTesting::EngineTest {
protected:
    // s_calls outlives a test, so entries left by the previous one would break the exact
    // comparisons.
    void SetUp() override {
        EngineTest::SetUp();
        s_calls.clear();
    }
    // Returns the new component, not its object. The parent is set before the component is added,
    // so the widget comes into being already below its panel or group object.
    template <class T>
    std::shared_ptr<T> Make(const std::shared_ptr<GameObject>& parent = nullptr) {
        auto object = GameObject::Create("W");
        if (parent) object->Transform()->SetParent(parent->Transform());
        return object->AddComponent<T>();
    }
};

// The cases share one slider and run in order, each starting from the value the one before left. A
// change is judged after clamping to the range, not by the number passed in.
TEST_F(WidgetTest, SliderClampsAndNotifiesOnlyOnARealChange) {
    auto slider = Make<Slider>();
    std::vector<float> changes;
    slider->OnValueChanged().AddListener([&](float v) { changes.push_back(v); });
    slider->SetMinValue(0.3f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f); // the new minimum pulled the value up, and said so

    struct Case { float set; float held; bool notified; };
    // 2.0 is held as 1.0 and notifies; 3.0 is then clamped to the same 1.0, so nothing changed and
    // no event follows. Likewise -1.0 falls to the minimum 0.3, and setting 0.3 again stays
    // silent. Reordering the cases changes the expected flags.
    for (const Case c : {Case{0.5f, 0.5f, true}, Case{0.5f, 0.5f, false}, Case{2.0f, 1.0f, true}, Case{3.0f, 1.0f, false},
                         Case{-1.0f, 0.3f, true}, Case{0.3f, 0.3f, false}}) {
        changes.clear();
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.held) << c.set;
        EXPECT_EQ(changes.size(), c.notified ? 1u : 0u) << c.set;
        if (c.notified) {
            EXPECT_FLOAT_EQ(changes[0], c.held);
        }
    }
    // 0.8 goes in silently, then lowering the maximum to 0.6 pulls the value down and does notify.
    // The list holding only 0.6 proves both halves.
    changes.clear();
    slider->SetValueWithoutNotify(0.8f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.8f);
    slider->SetMaxValue(0.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.6f);
    EXPECT_EQ(changes, std::vector<float>{0.6f});
    // The value now sits at the top of the range 0.3 to 0.6, so (0.6 - 0.3) / (0.6 - 0.3) gives 1.
    EXPECT_NEAR(slider->NormalizedValue(), 1.0f, 1e-6f);
}

TEST_F(WidgetTest, DropdownSetsItsValueWithAndWithoutNotification) {
    auto dropdown = Make<Dropdown>();
    auto caption = dropdown->GameObject()->AddComponent<Text>();
    dropdown->SetCaptionText(caption);
    std::vector<int> changes;
    dropdown->OnValueChanged().AddListener([&](int v) { changes.push_back(v); });

    dropdown->SetValue(2); // no options: held at 0
    EXPECT_EQ(dropdown->Value(), 0);
    dropdown->AddOptions({"Auto", "Manual", "30"});
    // The second call sets the value already held and adds no event. The single entry also shows
    // that the earlier SetValue(2), held at 0, notified nobody.
    dropdown->SetValue(1);
    dropdown->SetValue(1);
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(caption->GetText(), "Manual");

    dropdown->SetValueWithoutNotify(7); // clamped to the last option, no event
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(caption->GetText(), "30");

    // Replacing three options with one pulls the value from 2 to 0 without an event. Unlike
    // SetValue and SetValueWithoutNotify, SetOptions leaves the caption alone, so the old text
    // stays until RefreshShownValue.
    dropdown->SetOptions({{"A", nullptr}});
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->GetText(), "30"); // shown only after a refresh
    dropdown->RefreshShownValue();
    EXPECT_EQ(caption->GetText(), "A");
    EXPECT_EQ(changes, std::vector<int>{1});
}

// Configured calls and listeners added at run time are cleared separately: RemoveAllListeners
// drops the lambda, while the call to Counter still runs on the next click and is still listed in
// PersistentCalls.
TEST_F(WidgetTest, RemoveAllListenersKeepsTheConfiguredOnes) {
    auto button = Make<Button>();
    auto counter = button->GameObject()->AddComponent<Counter>();
    button->OnClick().AddPersistentCall({counter, "Next"});
    button->OnClick().AddListener([] { s_calls.push_back("runtime"); });

    EXPECT_TRUE(button->Click());
    EXPECT_EQ(s_calls, (std::vector<std::string>{"Counter.Next", "runtime"}));

    // Emptied so that the second click can be compared by itself.
    s_calls.clear();
    button->OnClick().RemoveAllListeners();
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(s_calls, std::vector<std::string>{"Counter.Next"});
    EXPECT_EQ(button->OnClick().PersistentCalls().size(), 1u);
}

// The text is optional on the call and on the method. Go without a text receives an empty string,
// hence the trailing blank in "Counter.Go ", and Next takes no argument, so its "ignored" is
// dropped.
TEST_F(WidgetTest, AConfiguredCallHandsItsTextToAMethodThatTakesOne) {
    auto button = Make<Button>();
    auto counter = button->GameObject()->AddComponent<Counter>();
    button->OnClick().AddPersistentCall({counter, "Go", "Hospital_Roof"});
    button->OnClick().AddPersistentCall({counter, "Go"});
    button->OnClick().AddPersistentCall({counter, "Next", "ignored"});
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(s_calls, (std::vector<std::string>{"Counter.Go Hospital_Roof", "Counter.Go ", "Counter.Next"}));
}

TEST_F(WidgetTest, AButtonTakesPressesOnlyWhileItAndItsGroupsAllowIt) {
    auto panel = GameObject::Create("Panel");
    auto group = panel->AddComponent<CanvasGroup>();
    auto button = Make<Button>(panel);
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });

    struct Step { const char* what; std::function<void()> change; bool takes; };
    // The steps build on each other, each change being applied to the state left by the earlier
    // ones. In "group disabled" the group is still set to not interactable, yet the button takes
    // the press, so a disabled group has no say. The last step enables the button again first,
    // leaving the inactive panel as the sole reason for the refusal.
    const std::vector<Step> steps = {
        {"fresh", [] {}, true},
        {"not interactable", [&] { button->SetInteractable(false); }, false},
        {"interactable again", [&] { button->SetInteractable(true); }, true},
        {"group not interactable", [&] { group->SetInteractable(false); }, false},
        {"group disabled", [&] { group->SetEnabled(false); }, true},
        {"button disabled", [&] { button->SetEnabled(false); }, false},
        {"enabled, panel inactive", [&] { button->SetEnabled(true); panel->SetActive(false); }, false},
    };
    for (const Step& step : steps) {
        step.change();
        // The count runs on through all steps, so only the difference tells whether this click
        // reached the listener. Click's return value has to agree with it.
        const int before = clicks;
        EXPECT_EQ(button->Click(), step.takes) << step.what;
        EXPECT_EQ(clicks - before, step.takes ? 1 : 0) << step.what;
    }
}

TEST_F(WidgetTest, ConfiguredListenersLoadFromData) {
    auto files = std::make_shared<Engine::MemoryAssetSource>();
    // The button refers to "menu" before the root's "$id" appears at the end of the text, so a
    // reference may point forward. The source holds just this template: the sprite's path is data
    // here, and no image file backs it.
    files->Set("Templates/Menu.json", R"({"$type": "Engine::ObjectTemplate", "root": {
        "name": "Menu", "components": [
          {"$type": "UITest::Counter", "$id": "counter"},
          {"$type": "Engine::UI::Button", "interactable": true,
           "onClick": {"calls": [{"target": {"$ref": "counter"}, "method": "Next"},
                                 {"target": {"$ref": "menu"}, "method": "Next"}]}},
          {"$type": "Engine::UI::Slider", "minValue": 0.3, "value": 0.7},
          {"$type": "Engine::UI::Image", "sprite": {"$type": "Engine::Sprite", "name": "Icon", "path": "Sprites/Icon.png"},
           "fillAmount": 0.25, "color": {"r": 1, "g": 0, "b": 0, "a": 1}},
          {"$type": "Engine::UI::Text", "text": "<color=#FF2400>Save</color>"}],
        "$id": "menu"}})");
    Engine::AssetDatabase assets(files);
    auto menu = assets.Load<Engine::ObjectTemplate>("Templates/Menu.json");
    // On failure the first log entry is printed as the reason; the check for an empty log keeps
    // the message from indexing an entry that does not exist.
    ASSERT_TRUE(menu) << (log->Entries().empty() ? "" : log->Entries()[0].message);
    auto object = menu->Instantiate();

    // A call may name the component or its object (the object's first component with the method).
    object->GetComponent<Button>()->Click();
    EXPECT_EQ(s_calls, (std::vector<std::string>{"Counter.Next", "Counter.Next"}));
    EXPECT_FLOAT_EQ(object->GetComponent<Slider>()->Value(), 0.7f);
    auto image = object->GetComponent<Image>();
    ASSERT_TRUE(image->Sprite());
    EXPECT_EQ(image->Sprite()->Path(), "Sprites/Icon.png");
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_EQ(image->Color().g, 0.0f);
    // GetText gives the text back with its colour tags, unparsed.
    EXPECT_EQ(object->GetComponent<Text>()->GetText(), "<color=#FF2400>Save</color>");
}

// The click carries on past both bad calls. One entry in the log, naming "Missing", shows that the
// call with a gone target is passed over silently.
TEST_F(WidgetTest, AConfiguredCallToAnUnknownMethodIsLogged) {
    auto button = Make<Button>();
    auto counter = button->GameObject()->AddComponent<Counter>();
    button->OnClick().AddPersistentCall({counter, "Missing"});
    button->OnClick().AddPersistentCall({std::weak_ptr<Engine::Object>(), "Next"}); // gone target: skipped
    button->Click();
    ASSERT_EQ(log->Entries().size(), 1u);
    EXPECT_EQ(log->Entries()[0].message, "UI listener 'Missing' is not a registered method of its target");
}

TEST_F(WidgetTest, ATogglesGroupKeepsOneOn) {
    auto groupObject = GameObject::Create("Tabs");
    auto group = groupObject->AddComponent<ToggleGroup>();
    auto a = Make<Toggle>(groupObject);
    auto b = Make<Toggle>(groupObject);
    std::vector<std::string> changes;
    a->OnValueChanged().AddListener([&](bool on) { changes.push_back(on ? "a on" : "a off"); });
    b->OnValueChanged().AddListener([&](bool on) { changes.push_back(on ? "b on" : "b off"); });
    // Both toggles join while they are off, so joining causes no change and the first entry in the
    // list comes from SetIsOn.
    a->SetGroup(group);
    b->SetGroup(group);

    a->SetIsOn(true);
    // Turning b on makes the group turn a off, and a's event arrives before b's own.
    b->Click();
    EXPECT_EQ(changes, (std::vector<std::string>{"a on", "a off", "b on"}));
    // Click returns true because the press was taken, even though the group refuses to let its
    // last toggle go off. Once SetAllowSwitchOff is set, the same click does turn it off.
    EXPECT_TRUE(b->Click()); // the one that is on stays on
    EXPECT_TRUE(b->IsOn());
    group->SetAllowSwitchOff(true);
    b->Click();
    EXPECT_FALSE(group->AnyTogglesOn());
    a->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes.back(), "b off");
}

TEST_F(WidgetTest, InputFieldScrollViewAndImageHoldTheirValues) {
    auto field = Make<InputField>();
    std::vector<std::string> events;
    field->OnValueChanged().AddListener([&](std::string t) { events.push_back("changed " + t); });
    field->OnEndEdit().AddListener([&](std::string t) { events.push_back("end " + t); });
    // Type appends, so the second event carries "help". SetTextWithoutNotify replaces the text
    // silently, Submit reports the current "quit", setting "quit" again is no change, and clearing
    // the text gives "changed " with nothing after the blank.
    field->Type("he");
    field->Type("lp");
    field->SetTextWithoutNotify("quit");
    field->Submit();
    field->SetText("quit");
    field->SetText("");
    EXPECT_EQ(events, (std::vector<std::string>{"changed he", "changed help", "end quit", "changed "}));
    field->SetInteractable(false);
    EXPECT_FALSE(field->Type("x"));
    EXPECT_EQ(field->GetText(), "");

    auto scroll = Make<ScrollRect>();
    std::vector<Engine::Vector2> moves;
    scroll->OnValueChanged().AddListener([&](Engine::Vector2 p) { moves.push_back(p); });
    // Setting 1 on a fresh view gives no event; -2 is clamped to 0 and gives the one recorded
    // move.
    scroll->SetVerticalNormalizedPosition(1.0f);
    scroll->SetVerticalNormalizedPosition(-2.0f);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].y, 0.0f);

    auto image = Make<Image>();
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->FillAmount(), 1.0f);
    image->SetFillAmount(-0.5f);
    EXPECT_EQ(image->FillAmount(), 0.0f);
    auto group = Make<CanvasGroup>();
    group->SetAlpha(1.2f);
    EXPECT_EQ(group->Alpha(), 1.0f);
}

TEST_F(WidgetTest, PointerEventsReachEnabledHandlersUnlessAGroupLetsThemThrough) {
    auto panel = GameObject::Create("Panel");
    auto group = panel->AddComponent<CanvasGroup>();
    auto probe = Make<PointerProbe>(panel);
    // A second handler on the same object, switched off: PointerDown returns the number of
    // handlers reached, so 1 instead of 2 shows that it was left out.
    auto disabled = probe->GameObject()->AddComponent<PointerProbe>();
    disabled->SetEnabled(false);
    const auto& target = *probe->GameObject();

    EXPECT_EQ(EventSystem::PointerDown(target, {3, {10, 20}}), 1);
    EXPECT_EQ(EventSystem::PointerUp(target, {3, {10, 20}}), 1);
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(EventSystem::PointerDown(target), 0);
    // Blocking is restored first, so that the next 0 can only come from the inactive panel.
    group->SetBlocksRaycasts(true);
    panel->SetActive(false);
    EXPECT_EQ(EventSystem::PointerDown(target), 0);
    EXPECT_EQ(s_calls, (std::vector<std::string>{"down 3", "up 3"}));
}

} // namespace
