/*
 * Drives the basic views on real engine objects and checks which state each show or hide changes
 * and in what order the hooks and events arrive. Events flow through subscriptions into one
 * journal owned by the fixture, so a single comparison covers order and active state together.
 * Timed views move only when a test calls Step, and the engine's time scale separates fades that
 * follow game time from those that follow real time. Views are wired by setters after
 * AddComponent, so the wiring has to come before the first call that uses it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Tweens/Eases.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/CanvasGroupIconView.h"
#include "Modules/BaseUI/CanvasGroupUIView.h"
#include "Modules/BaseUI/CompositeUIView.h"
#include "Modules/BaseUI/ImageFadeUIView.h"
#include "Modules/BaseUI/ImageUIView.h"
#include "Modules/BaseUI/LockedUIView.h"
#include "Modules/BaseUI/StatUIView.h"
#include "Modules/BaseUI/TextView/TitleBaseUIView.h"
#include "ViewFixture.h"

namespace {

using namespace Modules::BaseUI;

// Journals the hooks and events so their order shows.
class JournalView : public LockedUIView {
public:
    // Borrowed from the fixture. It has to be set before the first lock, show or hide, because
    // both hooks write through it.
    std::vector<std::string>* journal = nullptr;
    // The entry is written before the base hook runs, so it lands ahead of anything the base
    // raises.
    void OnOpen() override {
        journal->push_back("open");
        LockedUIView::OnOpen();
    }
    void OnClose() override {
        journal->push_back("close");
        LockedUIView::OnClose();
    }
};

class BaseViewTest : public BaseUITesting::ViewTest {
protected:
    // Returns the view it was given, so it can wrap AddComponent in one expression. The lambdas
    // capture a raw pointer: a shared one, stored in the view's own event, would keep the view
    // alive through itself. IsShow is read when the event fires, so each entry tells whether the
    // object had already switched by then.
    template <class V>
    std::shared_ptr<V> Journaled(const std::shared_ptr<V>& view) {
        view->OnShow.Subscribe([this, raw = view.get()] { journal.push_back(std::string("shown active=") + (raw->IsShow() ? "1" : "0")); });
        view->OnHide.Subscribe([this, raw = view.get()] { journal.push_back(std::string("hidden active=") + (raw->IsShow() ? "1" : "0")); });
        return view;
    }
    std::vector<std::string> journal;
};

TEST_F(BaseViewTest, ShowAndHideSwitchTheObjectThenRaiseTheirEvent) {
    auto parent = MakeObject("Canvas");
    auto object = MakeObject("Panel", parent);
    auto view = Journaled(object->AddComponent<BaseUIView>());

    view->Hide();
    view->SetShowState(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden active=0", "shown active=1"}));
    EXPECT_EQ(view->RectTransform(), Rect(object)); // unwired: its own rectangle

    // Shown means active in the hierarchy: an inactive parent hides it.
    parent->SetActive(false);
    EXPECT_FALSE(view->IsShow());
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(BaseViewTest, ALockedViewStaysHiddenUntilUnlockedAndShown) {
    auto object = MakeObject("Panel");
    auto view = object->AddComponent<JournalView>();
    view->journal = &journal;
    Journaled(view);

    // Locking a shown view also closes it, which accounts for the first "close" and "hidden" pair.
    view->Lock();
    EXPECT_TRUE(view->IsLocked());
    view->Show();
    view->Hide(); // hides whether locked or not
    view->Unlock();
    EXPECT_FALSE(view->IsShow()); // unlocking shows nothing
    view->Show();
    // Lock gives the first pair and the Show under lock gives nothing. Hide gives the second pair
    // although the view is already hidden, Unlock gives nothing, and the last Show adds "open" and
    // "shown".
    EXPECT_EQ(journal, (std::vector<std::string>{"close", "hidden active=0", "close", "hidden active=0", "open",
                                                 "shown active=1"}));
}

TEST_F(BaseViewTest, ACanvasGroupViewFadesInGameTimeAndStaysActiveWhenClosed) {
    auto object = MakeObject("Panel");
    auto group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto view = object->AddComponent<CanvasGroupUIView>();
    view->SetCanvasGroup(group);
    // The fade starts from 0 only on an inactive object, so the object is switched off before
    // Show.
    object->SetActive(false);

    view->Show();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0.0f); // starts from 0 when it was inactive
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
    Engine::Time::SetTimeScale(0.0f);
    // One second is longer than the whole fade, so a fade in real time would already have ended
    // here.
    Step(1.0f);
    EXPECT_EQ(group->Alpha(), 0.0f); // game time: paused
    Engine::Time::SetTimeScale(1.0f);
    // Half of the fade: two steps of 0.35 make up its 0.7 seconds, so the curve is sampled at 0.5.
    Step(0.35f);
    EXPECT_NEAR(group->Alpha(), Engine::Eases::Evaluate(Engine::Tweens::DEFAULT_EASE, 0.5f), 1e-5f);
    Step(0.35f);
    EXPECT_EQ(group->Alpha(), 1.0f);

    view->Hide();
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    Step(0.35f);
    view->Show(); // an active view fades on from where it is
    // A step of zero lets the new fade write a value without time passing. An alpha above 0 shows
    // that it did not restart from 0.
    Step(0.0f);
    EXPECT_GT(group->Alpha(), 0.0f);
    view->Hide();
    Step(0.7f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(view->IsShow()); // faded out, still active

    view->Lock();
    view->Show();
    // A full fade length passes after the blocked Show, so even a late start would be visible in
    // the alpha.
    Step(0.7f);
    EXPECT_EQ(group->Alpha(), 0.0f);
}

TEST_F(BaseViewTest, AnImageFadeShowsToItsMaxAlphaAndHidesOnlyByFading) {
    auto object = MakeObject("Backdrop");
    auto image = object->AddComponent<Engine::UI::Image>();
    // The colour channels differ from each other and from 0, so the later check on red can tell
    // that the fade moves alpha alone.
    image->SetColor({0.2f, 0.3f, 0.4f, 0.0f});
    auto view = Journaled(object->AddComponent<ImageFadeUIView>());
    view->SetImage(image);
    object->SetActive(false);

    Engine::Time::SetTimeScale(0.0f); // real time: plays while paused
    view->Show();
    EXPECT_TRUE(object->ActiveSelf());
    Step(1.0f);
    EXPECT_FLOAT_EQ(image->Color().a, 0.8f);
    EXPECT_FLOAT_EQ(image->Color().r, 0.2f);

    view->Hide();
    Step(0.25f);
    view->Show(); // both fades act until each ends: the hide finishes first, then the show
    Step(0.25f);
    // Half a second has passed since Hide, which is the full length of its fade, and still there
    // is no "hidden" entry: this view reports its shows only.
    EXPECT_EQ(journal, (std::vector<std::string>{"shown active=1", "shown active=1"}));
    // The second show has now had 0.25 + 0.75 = 1 second, so its target of 0.8 is what remains
    // after the overlapping hide.
    Step(0.75f);
    EXPECT_FLOAT_EQ(image->Color().a, 0.8f);
    view->Hide();
    Step(0.5f);
    EXPECT_EQ(image->Color().a, 0.0f);
    EXPECT_TRUE(view->IsShow());
}

TEST_F(BaseViewTest, ACompositeSwitchesItsObjectsOnly) {
    auto object = MakeObject("Group");
    auto a = MakeObject("A");
    auto b = MakeObject("B");
    // One object starts active and the other inactive, so Show has to bring both to the same
    // state, not flip them.
    b->SetActive(false);
    auto view = Journaled(object->AddComponent<CompositeUIView>());
    view->SetViews({a, b});

    view->Show();
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    view->Hide();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(view->IsShow()); // its own object is untouched
    EXPECT_TRUE(journal.empty());
}

TEST_F(BaseViewTest, SettersWriteTheirWiredElements) {
    auto object = MakeObject("Card");
    auto text = object->AddComponent<Engine::UI::Text>();
    // Two text components share one object, so a setter that wrote to the wrong one would be
    // noticed.
    auto title = object->AddComponent<Engine::UI::Text>();
    auto icon = object->AddComponent<Engine::UI::Image>();
    auto sprite = std::make_shared<Engine::Sprite>();

    auto titled = object->AddComponent<TextView::TitleBaseUIView>();
    titled->SetTextElement(text);
    titled->SetTitleTextElement(title);
    titled->SetText("Barrel");
    titled->SetTitleText("Details");
    EXPECT_EQ(titled->Text(), text);
    EXPECT_EQ(text->GetText(), "Barrel");
    EXPECT_EQ(title->GetText(), "Details");

    auto stat = object->AddComponent<StatUIView>();
    // The same two elements are wired again in the order title, value, so "Damage" replaces
    // "Details" and "12" replaces "Barrel".
    stat->SetTexts(title, text);
    stat->SetStatValue("Damage", "12");
    EXPECT_EQ(title->GetText(), "Damage");
    EXPECT_EQ(text->GetText(), "12");

    auto imageView = object->AddComponent<ImageUIView>();
    imageView->SetIconImage(icon);
    imageView->SetIcon(sprite);
    EXPECT_EQ(icon->Sprite(), sprite);
    auto groupIcon = object->AddComponent<CanvasGroupIconView>();
    groupIcon->SetIconImage(icon);
    // Null clears the image. The sprite set just above through the other view is gone because both
    // views are wired to the same element.
    groupIcon->SetIcon(nullptr);
    EXPECT_EQ(icon->Sprite(), nullptr);

    // A missing reference is a configuration error, reported as a null reference.
    auto unwired = object->AddComponent<TextView::TextBaseUIView>();
    EXPECT_THROW(unwired->SetText("x"), Engine::NullReferenceException);
    // A destroyed component counts as a null reference too, even though the test still holds a
    // shared pointer to it.
    Engine::DestroyImmediate(icon);
    EXPECT_THROW(imageView->SetIcon(sprite), Engine::NullReferenceException);
}

} // namespace
