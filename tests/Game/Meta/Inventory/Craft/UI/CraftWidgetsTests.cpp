/*
 * Covers the crafting slider, the text that observes it, and the notification that appears, waits
 * and hides. CraftingSlider wraps a toolkit slider and two step buttons; it holds values to its
 * own range and reports them through OnValueChanged, while the toolkit's minimum lies one step
 * lower. The notification tests advance frames of 0.02 s and check when the object turns inactive.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Game/Meta/Inventory/Craft/UI/CraftNotifyView.h"
#include "Game/Meta/Inventory/Craft/UI/CraftSliderObserver.h"
#include "Game/Meta/Inventory/Craft/UI/CraftingSlider.h"
#include "Support/EngineTest.h"

using namespace Game::Meta;

namespace {

class CraftingSliderTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto object = Engine::GameObject::Create("Slider");
        toolkit = object->AddComponent<Engine::UI::Slider>();
        plus = Engine::GameObject::Create("Plus")->AddComponent<Modules::BaseUI::SimpleButton>();
        minus = Engine::GameObject::Create("Minus")->AddComponent<Modules::BaseUI::SimpleButton>();
        // Inactive while the slider and buttons are handed over, so the component is switched on
        // with its parts in place.
        object->SetActive(false);
        slider = object->AddComponent<CraftingSlider>();
        slider->SetSlider(toolkit);
        slider->SetButtons(plus, minus);
        object->SetActive(true);
        slider->OnValueChanged.Subscribe([this](float value) { heard.push_back(value); });
        slider->SetMaxValue(5.0f);
        slider->SetMinValue(1.0f);
        // Setting the range may already have raised values; the tests start from an empty list.
        heard.clear();
    }

    std::shared_ptr<Engine::UI::Slider> toolkit;
    std::shared_ptr<Modules::BaseUI::BaseButton> plus, minus;
    std::shared_ptr<CraftingSlider> slider;
    std::vector<float> heard;
};

using Values = std::vector<float>;

} // namespace

TEST_F(CraftingSliderTest, ValuesAreHeldToTheLogicalMinimumAndTheMaximum) {
    // The logical minimum is 1 and the step is 1, so the toolkit's own range begins at 0.
    EXPECT_EQ(toolkit->MinValue(), 0.0f);
    EXPECT_EQ(toolkit->MaxValue(), 5.0f);

    slider->SetValue(0.0f);
    EXPECT_EQ(slider->Value(), 1.0f);
    // The toolkit's own change event and the explicit notice: a changed value is heard twice.
    EXPECT_EQ(heard, (Values{1.0f, 1.0f}));

    slider->SetValue(5.0f);
    heard.clear();
    plus->Click();
    EXPECT_EQ(slider->Value(), 5.0f);
    // The step to 6 is held to 5, so the toolkit sees no change and just the explicit notice is
    // heard, once.
    EXPECT_EQ(heard, (Values{5.0f}));
    minus->Click();
    EXPECT_EQ(slider->Value(), 4.0f);
}

TEST_F(CraftingSliderTest, TheLeftEndStandsForTheMinimumWhenTheFlagIsSet) {
    slider->EnableMinValue();
    slider->SetValue(3.0f);
    heard.clear();
    // The toolkit stays at its left end, but listeners hear the logical minimum of 1 instead of 0.
    toolkit->SetValue(0.0f);
    EXPECT_EQ(toolkit->Value(), 0.0f);
    EXPECT_EQ(heard, (Values{1.0f}));

    slider->DisableMinValue();
    // With the flag off the toolkit's value is passed on as it is, even below the logical minimum.
    toolkit->SetValue(0.5f);
    EXPECT_EQ(heard.back(), 0.5f);
    slider->EnableWholeNumbers();
    // Switching to whole numbers rounds the current value at once, and 0.5 goes to the even
    // neighbour 0.
    EXPECT_EQ(toolkit->Value(), 0.0f);
}

TEST_F(CraftingSliderTest, TheToolkitMinimumUsesTheStepOfTheTime) {
    slider->SetStep(0.1f);
    slider->SetMinValue(0.3f);
    // 0.3 - 0.1 is subject to float rounding, hence the tolerant comparison; the logical minimum
    // is stored as given and compared exactly.
    EXPECT_FLOAT_EQ(toolkit->MinValue(), 0.2f);
    EXPECT_EQ(slider->MinValue(), 0.3f);
}

TEST_F(CraftingSliderTest, DisabledSliderIgnoresItsButtons) {
    slider->SetValue(2.0f);
    slider->GameObject()->SetActive(false);
    plus->Click();
    EXPECT_EQ(toolkit->Value(), 2.0f);
}

TEST_F(CraftingSliderTest, FillAreaTakesOneStepLessThanItsParent) {
    auto parent = Engine::GameObject::Create("Track");
    auto parentRect = parent->AddComponent<Engine::RectTransform>();
    parentRect->SetSizeDelta({600.0f, 20.0f});
    auto fill = Engine::GameObject::Create("Fill");
    auto fillRect = fill->AddComponent<Engine::RectTransform>();
    fill->Transform()->SetParent(parent->Transform());
    fillRect->SetAnchoredPosition({7.0f, 3.0f});
    slider->SetFillParent(fillRect, 10.0f);

    // Range 0..5: delta 6, width 600 - 100.
    slider->MatchParentWidthWithPadding();
    EXPECT_FLOAT_EQ(fillRect->RectSize().x, 500.0f);
    // The horizontal position becomes half of the padding of 10, and the vertical one is kept.
    EXPECT_EQ(fillRect->AnchoredPosition(), Engine::Vector2(5.0f, 3.0f));

    // A range of 0..0 gives a delta of 1, so one step is the whole 600 and no width is left.
    toolkit->SetMinValue(0.0f);
    toolkit->SetMaxValue(0.0f);
    slider->MatchParentWidthWithPadding();
    EXPECT_FLOAT_EQ(fillRect->RectSize().x, 0.0f);

    // The delta is 1 - 3 + 1 = -1, which is reported, and the width keeps its last value.
    toolkit->SetMinValue(3.0f);
    toolkit->SetMaxValue(1.0f);
    slider->MatchParentWidthWithPadding();
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "CRAFTINGSLIDER: Delta must be greater than 0"));
    EXPECT_FLOAT_EQ(fillRect->RectSize().x, 0.0f);
}

TEST_F(CraftingSliderTest, ObserverShowsTheWholeNumber) {
    auto text = Engine::GameObject::Create("Value")->AddComponent<Engine::UI::Text>();
    auto object = Engine::GameObject::Create("Observer");
    object->SetActive(false);
    auto observer = object->AddComponent<CraftSliderObserver>();
    observer->SetParts(slider, text);
    object->SetActive(true);
    slider->Notify(2.5f);
    // Halves go to the even neighbour: 2.5 shows 2 and 3.5 shows 4.
    EXPECT_EQ(text->GetText(), "2");
    slider->Notify(3.5f);
    EXPECT_EQ(text->GetText(), "4");
    // An inactive observer no longer listens, so the text keeps its last number.
    object->SetActive(false);
    slider->Notify(1.0f);
    EXPECT_EQ(text->GetText(), "4");
}

namespace {

class CraftNotifyViewTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto object = Engine::GameObject::Create("Notify");
        showTween = object->AddComponent<TransformLerp_Tween>();
        hideTween = object->AddComponent<TransformLerp_Tween>();
        // Showing takes 0.5 s and the delay 1 s, so hiding begins at about 1.5 s and ends at about
        // 2 s.
        showTween->SetDurations(0.5f, 0.5f);
        hideTween->SetDurations(0.5f, 0.5f);
        object->SetActive(false);
        view = object->AddComponent<CraftNotifyView>();
        view->SetTweens(showTween, hideTween);
        view->SetDelay(1.0f);
    }

    std::shared_ptr<TransformLerp_Tween> showTween, hideTween;
    std::shared_ptr<CraftNotifyView> view;
};

} // namespace

TEST_F(CraftNotifyViewTest, StaysForTheShowTimeAndTheDelayThenSlidesOutAndHides) {
    view->Show();
    EXPECT_TRUE(view->GameObject()->ActiveSelf());
    Steps(70, 0.02f); // 1.4 s: within show time + delay
    EXPECT_TRUE(view->GameObject()->ActiveSelf());
    Steps(10, 0.02f); // 1.6 s: the hide tween runs
    EXPECT_TRUE(view->GameObject()->ActiveSelf());
    // Brings the total to 2.2 s, past the end of the hide tween.
    Steps(30, 0.02f);
    EXPECT_FALSE(view->GameObject()->ActiveSelf());
}

TEST_F(CraftNotifyViewTest, ShowingAgainRestartsTheWholeWait) {
    view->Show();
    Steps(25, 0.02f);
    view->Show();
    Steps(70, 0.02f); // 1.9 s after the first, 1.4 s after the second
    EXPECT_TRUE(view->GameObject()->ActiveSelf());
    // Now 2.3 s have passed since the second call, enough for a full show, delay and hide.
    Steps(45, 0.02f);
    EXPECT_FALSE(view->GameObject()->ActiveSelf());
}

TEST_F(CraftNotifyViewTest, WithoutTweensItHidesAfterTheDelay) {
    view->SetTweens(nullptr, nullptr);
    view->Show();
    // Without tweens the delay of 1 s is the whole wait: still visible at 0.9 s, gone at 1.1 s.
    Steps(45, 0.02f);
    EXPECT_TRUE(view->GameObject()->ActiveSelf());
    Steps(10, 0.02f);
    EXPECT_FALSE(view->GameObject()->ActiveSelf());
}
