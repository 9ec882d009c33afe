#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/HideAllUI.h"
#include "Modules/BaseUI/LockedUIView.h"
#include "ViewFixture.h"

namespace {

using Modules::BaseUI::BaseUIView;
using Modules::BaseUI::LockedUIView;

class HideAllUITest : public BaseUITesting::ViewTest {
protected:
    struct Screen {
        std::shared_ptr<LockedUIView> view;
        std::shared_ptr<BaseUIView> extra;
        std::shared_ptr<HideAllUI> exclusive;
    };

    Screen MakeScreen(const char* name, bool showWhenAllHided) {
        Screen screen;
        auto object = MakeObject(name);
        screen.view = object->AddComponent<LockedUIView>();
        screen.extra = MakeObject("Extra")->AddComponent<BaseUIView>();
        screen.extra->Hide();
        // Wired before it wakes, as scene data would be.
        auto holder = Engine::GameObject::Create("Exclusive");
        holder->SetActive(false);
        screen.exclusive = holder->AddComponent<HideAllUI>();
        screen.exclusive->SetView(screen.view);
        screen.exclusive->SetAdditionalViews({screen.extra});
        screen.exclusive->SetShowWhenAllHided(showWhenAllHided);
        holder->SetActive(true);
        return screen;
    }
};

TEST_F(HideAllUITest, ShowingOneHidesTheOthersAndHidingItBringsBackTheMarkedOne) {
    Screen a = MakeScreen("A", true);
    Screen b = MakeScreen("B", false);
    ASSERT_EQ(HideAllUI::All(), (std::vector<std::shared_ptr<HideAllUI>>{a.exclusive, b.exclusive}));

    a.view->Show();
    EXPECT_EQ(HideAllUI::Current(), a.exclusive);
    EXPECT_TRUE(a.extra->IsShow());

    b.view->Show();
    EXPECT_EQ(HideAllUI::Current(), b.exclusive);
    EXPECT_FALSE(a.view->IsShow());
    EXPECT_FALSE(a.extra->IsShow());
    EXPECT_TRUE(b.extra->IsShow());

    b.view->Hide(); // A is marked: it comes back, with its additional view
    EXPECT_TRUE(a.view->IsShow());
    EXPECT_TRUE(a.extra->IsShow());
    EXPECT_EQ(HideAllUI::Current(), a.exclusive);

    a.view->Hide(); // B is not marked: nothing comes back
    EXPECT_FALSE(b.view->IsShow());
    EXPECT_EQ(HideAllUI::Current(), nullptr);
}

TEST_F(HideAllUITest, OnlyTheCurrentOnesHideActsAndALockedMarkedEntryIsPassedOver) {
    Screen a = MakeScreen("A", true);
    Screen b = MakeScreen("B", true);
    Screen c = MakeScreen("C", false);
    c.view->Show();
    a.view->Lock();  // not current: hiding it touches nobody
    EXPECT_TRUE(c.view->IsShow());
    EXPECT_EQ(HideAllUI::Current(), c.exclusive);

    c.view->Hide(); // A is locked and stays hidden; B is the first marked one that really shows
    EXPECT_FALSE(a.view->IsShow());
    EXPECT_TRUE(b.view->IsShow());
    EXPECT_EQ(HideAllUI::Current(), b.exclusive);
}

TEST_F(HideAllUITest, ADestroyedEntryLeavesTheRegistryAndCountsAsNone) {
    Screen a = MakeScreen("A", true);
    Screen b = MakeScreen("B", false);
    b.view->Show();
    Engine::DestroyImmediate(b.exclusive->GameObject());
    EXPECT_EQ(HideAllUI::All(), std::vector<std::shared_ptr<HideAllUI>>{a.exclusive});
    EXPECT_EQ(HideAllUI::Current(), nullptr);

    b.view->Hide(); // its entry is no longer current: A does not come back
    EXPECT_FALSE(a.view->IsShow());
}

} // namespace
