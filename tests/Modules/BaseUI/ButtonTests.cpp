/*
 * Presses engine buttons, calls their wrappers from code and journals what comes out. A press
 * travels from the engine button to the wrapper, which raises the user event first and then, if it
 * is interactable, the hook and the click event; a click from code enters at that second stage.
 * Two switches are therefore involved, the wrapper's own flag and the engine button's, and
 * Deactivate turns off both. The remaining tests cover the looks tied to activation and selection,
 * the listener helpers for plain widgets, and the center of a rectangle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Modules/BaseUI/ConfirmTextButton.h"
#include "Modules/BaseUI/Extensions/ButtonExtensions.h"
#include "Modules/BaseUI/Extensions/SliderExtensions.h"
#include "Modules/BaseUI/Extensions/ToggleExtensions.h"
#include "Modules/BaseUI/Extensions/UIExtensions.h"
#include "Modules/BaseUI/Selectable/ObjectsActiveSelectable.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/SelectableButton.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "ViewFixture.h"

namespace {

using namespace Modules::BaseUI;

// A subclass's click hook, journaled.
class HookButton : public SimpleButton {
public:
    // Set after MakeButton returns and before the first click, since the hook writes through it.
    std::vector<std::string>* journal = nullptr;

protected:
    void OnButtonClick() override { journal->push_back("hook"); }
};

class ButtonTest : public BaseUITesting::ViewTest {
protected:
    // The engine button has to be added first, because the wrapper picks it up from the same
    // object. Each call replaces engineButton, so after a second call the member refers to the
    // newest button, while the journal goes on collecting from both.
    template <class B>
    std::shared_ptr<B> MakeButton(const std::shared_ptr<Engine::GameObject>& object) {
        engineButton = object->AddComponent<Engine::UI::Button>();
        auto button = object->AddComponent<B>(); // unwired: takes the engine button on its object
        button->OnUserClicked.Subscribe([this] { journal.push_back("user"); });
        button->OnClicked.Subscribe([this] { journal.push_back("clicked"); });
        return button;
    }

    std::shared_ptr<Engine::UI::Button> engineButton;
    std::vector<std::string> journal;
};

TEST_F(ButtonTest, APressRaisesTheUserClickAndOnlyAnInteractableButtonClicks) {
    auto button = MakeButton<HookButton>(MakeObject("Play"));
    button->journal = &journal;
    EXPECT_EQ(button->Button(), engineButton);

    engineButton->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"user", "hook", "clicked"}));

    journal.clear();
    button->SetIsInteractable(false); // the engine button still takes presses
    engineButton->Click();
    button->Click(); // a click from code ignores the flag
    // The press on the non-interactable button leaves only "user". "hook" and "clicked" come from
    // the click in code, which raises no user event, so two calls together give the list of one
    // full press.
    EXPECT_EQ(journal, (std::vector<std::string>{"user", "hook", "clicked"}));

    journal.clear();
    button->Deactivate(); // now the engine button takes no presses at all
    EXPECT_FALSE(engineButton->Interactable());
    EXPECT_FALSE(engineButton->Click());
    // Brings back both switches at once, including the flag that SetIsInteractable(false) cleared
    // earlier.
    button->SetActiveState(true);
    EXPECT_TRUE(engineButton->Interactable());
    EXPECT_TRUE(button->IsInteractable());
    engineButton->Click();
    // The refused press added nothing: the journal was cleared before Deactivate and holds this
    // one press only.
    EXPECT_EQ(journal, (std::vector<std::string>{"user", "hook", "clicked"}));
}

TEST_F(ButtonTest, ItListensOnlyWhileEnabledAndNeverTwice) {
    auto button = MakeButton<SimpleButton>(MakeObject("Close"));
    // Disabling takes the listener off the engine button, so the press below reaches no one.
    button->SetEnabled(false);
    engineButton->Click();
    EXPECT_TRUE(journal.empty());
    // Going on, off and on again would leave a second listener behind if disabling did not remove
    // what enabling added, and the press would then be journaled twice.
    button->SetEnabled(true);
    button->SetEnabled(false);
    button->SetEnabled(true);
    engineButton->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"user", "clicked"}));
    EXPECT_EQ(engineButton->OnClick().ListenerCount(), 1u);

    // Locking hides it like any locked view.
    button->Lock();
    button->Show();
    EXPECT_FALSE(button->IsShow());
}

TEST_F(ButtonTest, ActivationSwitchesTheDeactivatedLookAndSelectionTheSelectedLook) {
    auto object = MakeObject("Tab");
    auto activeLook = MakeObject("ActiveLook");
    auto selectedLook = MakeObject("SelectedLook");
    // Builds a look on an object of its own with a single entry. With false as the second argument
    // the target follows the state: on when selected, off when not.
    auto makeLook = [&](const std::shared_ptr<Engine::GameObject>& target) {
        auto component = MakeObject("Look")->AddComponent<Selectable::SelectableComponent>();
        auto entry = std::make_shared<Selectable::ObjectsActiveSelectable>();
        entry->SetGameObjects({target}, false);
        component->SetSelectables({entry});
        return component;
    };

    auto tab = MakeButton<SelectableButton>(object);
    // Activation drives this component: Activate puts it in the selected state and Deactivate in
    // the unselected one, so the object is on while the tab is active.
    tab->SetDeactivateComponent(makeLook(activeLook));
    tab->SetSelectableComponent(makeLook(selectedLook));
    tab->Deactivate();
    EXPECT_FALSE(activeLook->ActiveSelf());
    EXPECT_FALSE(engineButton->Interactable());
    tab->Activate();
    EXPECT_TRUE(activeLook->ActiveSelf());
    tab->UnSelect();
    EXPECT_FALSE(selectedLook->ActiveSelf());
    tab->Select();
    EXPECT_TRUE(selectedLook->ActiveSelf());

    // From here on engineButton is the confirm button's, no longer the tab's.
    auto confirm = MakeButton<ConfirmTextButton>(MakeObject("Confirm"));
    auto caption = confirm->GameObject()->AddComponent<Engine::UI::Text>();
    confirm->SetTextElement(caption);
    confirm->SetText("Buy");
    EXPECT_EQ(caption->GetText(), "Buy");
    // A second look over the same object, which the tab's Activate left on, so switching it off
    // below is a real change.
    confirm->SetDeactivateComponent(makeLook(activeLook));
    confirm->SetActiveState(false);
    EXPECT_FALSE(activeLook->ActiveSelf());
    EXPECT_FALSE(confirm->IsInteractable());
}

TEST_F(ButtonTest, ExtensionsManageOnlyRunTimeListeners) {
    auto object = MakeObject("Widgets");
    auto button = object->AddComponent<Engine::UI::Button>();
    auto slider = object->AddComponent<Engine::UI::Slider>();
    auto toggle = object->AddComponent<Engine::UI::Toggle>();
    std::vector<std::string> calls;
    // The actions are kept in named variables so that the same one can be handed to Unsubscribe
    // later.
    Engine::Action<> click = [&] { calls.push_back("click"); };
    Engine::Action<float> moved = [&](float v) { calls.push_back("slider " + std::to_string(v)); };
    Engine::Action<bool> flipped = [&](bool on) { calls.push_back(on ? "on" : "off"); };

    ButtonExtensions::Subscribe(button, click);
    SliderExtensions::Subscribe(slider, moved);
    ToggleExtensions::Subscribe(toggle, flipped);
    button->Click();
    slider->SetValue(0.5f);
    toggle->Click();
    ButtonExtensions::Unsubscribe(button, click);
    SliderExtensions::RemoveAllSubscribers(slider);
    ToggleExtensions::Unsubscribe(toggle, flipped);
    button->Click();
    // The value differs from the 0.5 set before, so a listener still attached would be called.
    slider->SetValue(0.25f);
    toggle->Click();
    // One entry for each widget: the second round came after the listeners were removed.
    // std::to_string prints six decimals, hence "slider 0.500000".
    EXPECT_EQ(calls, (std::vector<std::string>{"click", "slider 0.500000", "on"}));

    // Subscribed twice so that the removal has more than one listener to clear.
    ButtonExtensions::Subscribe(button, click);
    ButtonExtensions::Subscribe(button, click);
    ButtonExtensions::RemoveAllSubscribers(button);
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
    EXPECT_THROW(ButtonExtensions::Subscribe(nullptr, click), Engine::NullReferenceException);
}

TEST_F(ButtonTest, TheWorldCenterIsHalfwayBetweenTheCorners) {
    auto rect = Rect(MakeObject("Card"));
    rect->SetSizeDelta({200.0f, 100.0f});
    // With the pivot at (0, 0) the anchored position is the lower left corner, so the center is 10
    // + 200 / 2 = 110 by 20 + 100 / 2 = 70. A result taken from the pivot would be (10, 20).
    rect->SetPivot({0.0f, 0.0f});
    rect->SetAnchoredPosition({10.0f, 20.0f});
    const Engine::Vector3 center = UIExtensions::GetWorldCenter(rect);
    EXPECT_FLOAT_EQ(center.x, 110.0f);
    EXPECT_FLOAT_EQ(center.y, 70.0f);
}

} // namespace
