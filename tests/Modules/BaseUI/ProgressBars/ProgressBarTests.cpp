/*
 * Sets progress on the bars and reads the result back from the engine widgets wired to them: image
 * fill, text, slider value or icon colours. Slider bars work in both directions, since the
 * slider's own change notification is what reaches the bar's OnValueChanged, so a drag and a
 * SetProgress report alike. Values outside the range end up at the nearest limit. Hiding differs
 * by kind: the image bar switches off its own object, the slider bars only the slider's.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/ProgressBars/CircleProgressBar.h"
#include "Modules/BaseUI/ProgressBars/IconsColorProgressBar.h"
#include "Modules/BaseUI/ProgressBars/ImageTextProgressBar.h"
#include "Modules/BaseUI/ProgressBars/SettingsProgressBar.h"
#include "Modules/BaseUI/ProgressBars/TextProgressBar.h"
#include "Modules/BaseUI/ViewFixture.h"

namespace {

using namespace Modules::BaseUI;

class ProgressBarTest : public BaseUITesting::ViewTest {
protected:
    // The slider gets a child object of its own, so that it can be hidden while the bar's object
    // stays active.
    std::shared_ptr<Engine::UI::Slider> MakeSlider(const std::shared_ptr<Engine::GameObject>& parent, float min, float max) {
        auto slider = MakeObject("Slider", parent)->AddComponent<Engine::UI::Slider>();
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
        return slider;
    }
};

TEST_F(ProgressBarTest, ImageBarsFillAndCaption) {
    auto object = MakeObject("Loading");
    auto fill = object->AddComponent<Engine::UI::Image>();
    auto caption = object->AddComponent<Engine::UI::Text>();
    auto bar = object->AddComponent<ImageTextProgressBar>();
    bar->SetProgressImage(fill);
    bar->SetProgressTextElement(caption);

    bar->SetProgress(0.25f);
    bar->SetProgressText("25%");
    EXPECT_EQ(fill->FillAmount(), 0.25f);
    EXPECT_EQ(caption->GetText(), "25%");
    EXPECT_EQ(bar->ProgressImage(), fill);
    bar->SetProgress(1.5f);
    EXPECT_EQ(fill->FillAmount(), 1.0f);

    bar->Lock(); // a locked bar hides its own object
    EXPECT_FALSE(object->ActiveSelf());

    // A ring shows only its text, and only when one is wired.
    auto ring = MakeObject("Reload")->AddComponent<CircleProgressBar>();
    // The ring shares the image and the caption with the bar above. The fill is still 1 from that
    // bar, so the 0.5 set on the ring would show if the ring wrote to it.
    ring->SetProgressImage(fill);
    // Without a text element this does nothing and does not throw.
    ring->SetText("3");
    ring->SetProgress(0.5f);
    EXPECT_EQ(fill->FillAmount(), 1.0f);
    ring->SetProgressTextElement(caption);
    ring->SetText("3");
    EXPECT_EQ(caption->GetText(), "3");
}

TEST_F(ProgressBarTest, ASliderBarForwardsRealChangesWhileEnabled) {
    auto object = MakeObject("Health");
    auto slider = MakeSlider(object, 0.0f, 1.0f);
    auto caption = object->AddComponent<Engine::UI::Text>();
    auto bar = object->AddComponent<TextProgressBar>();
    bar->SetSlider(slider);
    bar->SetProgressTextElement(caption);
    // Wired after it woke: enabling again adds the listener.
    bar->SetEnabled(false);
    bar->SetEnabled(true);
    std::vector<float> changes;
    bar->OnValueChanged.Subscribe([&](float v) { changes.push_back(v); });

    bar->SetProgress(0.5f);
    bar->SetProgress(0.5f); // no change, no event
    bar->SetProgress(2.0f); // the slider clamps
    // Set on the slider itself, past the bar, as a user's drag would do.
    slider->SetValue(0.25f); // a drag
    bar->SetEnabled(false);
    slider->SetValue(0.75f);
    // The repeated 0.5 is reported once, 2.0 arrives as the clamped 1.0 and the drag as 0.25. The
    // 0.75 is missing because the bar was disabled when it was set.
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f, 0.25f}));
    bar->SetText("75");
    EXPECT_EQ(caption->GetText(), "75");

    bar->SetEnabled(true);
    bar->Hide(); // only the slider hides
    EXPECT_FALSE(slider->GameObject()->ActiveSelf());
    EXPECT_TRUE(bar->IsShow());
    // Lock leaves the bar's own object active as well, unlike the image bar.
    bar->Lock();
    EXPECT_TRUE(object->ActiveSelf());
    bar->Show(); // no lock check either
    EXPECT_TRUE(slider->GameObject()->ActiveSelf());
}

TEST_F(ProgressBarTest, ASettingsBarClampsToItsLimitsAndKeepsListenersWhileDisabled) {
    auto object = MakeObject("RenderScale");
    auto slider = MakeSlider(object, 0.5f, 1.0f);
    auto bar = object->AddComponent<SettingsProgressBar>();
    bar->SetSlider(slider);
    std::vector<float> changes;
    Engine::Action<float> listener = [&](float v) { changes.push_back(v); };
    bar->OnValueChanged.Subscribe(listener);

    struct Case {
        float progress, expected;
    };
    // Below, inside and above the limits of 0.5 and 1. The slider already stands at 0.5, so the
    // first case changes nothing and sends no event.
    for (Case c : {Case{0.1f, 0.5f}, Case{0.8f, 0.8f}, Case{3.0f, 1.0f}}) {
        bar->SetProgress(c.progress);
        EXPECT_EQ(slider->Value(), c.expected) << c.progress;
    }
    // The maximum goes up first, because a minimum of 1.5 would lie above the old maximum of 1.
    // Raising the minimum then pushes the value from 1 to 1.5.
    bar->SetMaxValue(2.0f);
    bar->SetMinValue(1.5f); // the slider clamps its value again and notifies
    EXPECT_EQ(bar->MinValue(), 1.5f);
    EXPECT_EQ(bar->MaxValue(), 2.0f);
    // Unlike the text bar above, a disabled settings bar still reports, so 1.75 is journaled. The
    // 2.0 is not, because the listener has been removed by then.
    bar->SetEnabled(false);
    bar->SetProgress(1.75f);
    bar->OnValueChanged.Unsubscribe(listener);
    bar->SetProgress(2.0f);
    EXPECT_EQ(changes, (std::vector<float>{0.8f, 1.0f, 1.5f, 1.75f})); // the first clamp was no change

    bar->Hide();
    EXPECT_FALSE(slider->GameObject()->ActiveSelf());
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(ProgressBarTest, IconsShowACount) {
    auto object = MakeObject("Rank");
    std::vector<std::shared_ptr<Engine::UI::Image>> icons;
    // The bar takes weak references; the strong ones in icons are for reading the colours back.
    std::vector<std::weak_ptr<Engine::UI::Image>> wired;
    for (int i = 0; i < 3; ++i) {
        icons.push_back(MakeObject("Pip", object)->AddComponent<Engine::UI::Image>());
        wired.push_back(icons.back());
    }
    const Engine::Color fill{1, 0.8f, 0, 1}, empty{0.2f, 0.2f, 0.2f, 1};
    auto bar = object->AddComponent<IconsColorProgressBar>();
    bar->SetIcons(wired, fill, empty);

    struct Case {
        int amount;
        int filled;
    };
    // The order makes icons go off after they were on and then on again, so each call has to
    // repaint them all. Counts outside the range are limited: -1 fills none and 7 fills the three
    // there are.
    for (Case c : {Case{2, 2}, Case{0, 0}, Case{-1, 0}, Case{3, 3}, Case{7, 3}}) {
        bar->SetProgress(c.amount);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(icons[static_cast<std::size_t>(i)]->Color(), i < c.filled ? fill : empty) << c.amount << " icon " << i;
    }
}

} // namespace
