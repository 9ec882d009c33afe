/*
 * Steps a shop list that scrolls by itself through waiting, scrolling, returning and being
 * dragged, and checks its position and its scrolling flag. Position 1 is the top and 0 the bottom.
 * One step lasts 0.02 s, so 50 steps make a second, and the counts are chosen to land clear of
 * each change of state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/_Dev/Shop/Scripts/Views/AutoScroll.h"
#include "Game/_Dev/Shop/Scripts/Views/AutoScrollDisabler.h"
#include "Support/EngineTest.h"

namespace {

using Game::Shop::AutoScroll;

class AutoScrollTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        list = Engine::GameObject::Create("List");
        // The list stays inactive until its parts are joined, so each test decides when the cycle
        // starts.
        list->SetActive(false);
        scrollRect = list->AddComponent<Engine::UI::ScrollRect>();
        // A start away from the top proves that switching the list on moves it to 1.
        scrollRect->SetVerticalNormalizedPosition(0.4f);
        scroll = list->AddComponent<AutoScroll>();
        scroll->SetScrollRect(scrollRect);
        list->AddComponent<Game::Shop::AutoScrollDisabler>()->SetAutoScroll(scroll);
    }

    float Position() const { return scrollRect->VerticalNormalizedPosition(); }

    std::shared_ptr<Engine::GameObject> list;
    std::shared_ptr<Engine::UI::ScrollRect> scrollRect;
    std::shared_ptr<AutoScroll> scroll;
};

TEST_F(AutoScrollTest, TheListWaitsAtTheTopScrollsDownReturnsOverThreeSecondsAndRepeats) {
    list->SetActive(true);
    EXPECT_EQ(Position(), 1.0f);
    Steps(45); // 0.9 s of the 1 s delay
    EXPECT_FALSE(scroll->IsScrolling());
    Steps(10);
    EXPECT_TRUE(scroll->IsScrolling());
    Steps(250); // 5 s at 0.1 a second
    EXPECT_NEAR(Position(), 0.5f, 0.03f);
    // About 0.49 is left to scroll, some 245 steps, so 260 end shortly after the turn at the
    // bottom.
    Steps(260); // the bottom, then on the way back up
    EXPECT_FALSE(scroll->IsScrolling());
    const float rising = Position();
    EXPECT_GT(rising, 0.0f);
    EXPECT_LT(rising, 1.0f);
    Steps(160);
    EXPECT_TRUE(scroll->IsScrolling());
    EXPECT_GT(Position(), 0.95f);
}

TEST_F(AutoScrollTest, ADragPausesItAndItsEndStartsAgainFromTheTopAfterTheDelay) {
    list->SetActive(true);
    // 6 s are 1 s of delay and 5 s of scrolling, which leaves the list near the middle, where a
    // jump to the top is easy to tell from holding still.
    Steps(300);
    ASSERT_TRUE(scroll->IsScrolling());
    EXPECT_EQ(Engine::UI::EventSystem::BeginDrag(*list), 1);
    EXPECT_FALSE(scroll->IsScrolling());
    const float held = Position();
    Steps(50);
    EXPECT_EQ(Position(), held);
    Engine::UI::EventSystem::EndDrag(*list);
    EXPECT_EQ(Position(), 1.0f);
    EXPECT_FALSE(scroll->IsScrolling());
    Steps(55);
    EXPECT_TRUE(scroll->IsScrolling());

    list->SetActive(false); // disabled: stopped, and no leftover delay restarts it
    Steps(100);
    EXPECT_FALSE(scroll->IsScrolling());
}

} // namespace
