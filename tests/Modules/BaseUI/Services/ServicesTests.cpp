/*
 * Drives the HUD service, the menu service and the link component on real engine objects, judging
 * them by the views' shown state, the raised events, the log and the URLs given to the
 * application. Views are built first, then the service is wired while inactive, because activating
 * it is what registers the views. Registration writes to the log, so tests that check later
 * messages clear it first. The last test builds the same kind of wiring from a JSON template and
 * drives it with a button click.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Modules/BaseUI/Services/HudService.h"
#include "Modules/BaseUI/Services/MenuService.h"
#include "Modules/BaseUI/Services/SimpleLink.h"
#include "Modules/BaseUI/ViewFixture.h"

namespace {

using namespace Modules::BaseUI;

class ServicesTest : public BaseUITesting::ViewTest {
protected:
    std::shared_ptr<HudView> MakeHud(HudType type) {
        auto view = MakeObject("Hud")->AddComponent<HudView>();
        view->SetType(type);
        return view;
    }
    std::shared_ptr<MenuView> MakeMenu(MenuType type) {
        auto object = MakeObject("Menu");
        auto view = object->AddComponent<MenuView>();
        view->SetCanvasGroup(object->AddComponent<Engine::UI::CanvasGroup>());
        view->SetScaleObject(Rect(object));
        view->SetType(type);
        return view;
    }
    // A service wired before it wakes, as scene data would be.
    template <class S>
    std::shared_ptr<S> MakeService(const std::function<void(S&)>& wire) {
        auto object = Engine::GameObject::Create("Service");
        // While the object is inactive the new component does not wake, so wire can fill the view
        // list before SetActive(true) triggers registration. Adding the component to an active
        // object would register an empty list.
        object->SetActive(false);
        auto service = object->AddComponent<S>();
        wire(*service);
        object->SetActive(true);
        return service;
    }
    // Keeps log order and repeats, so comparing the whole vector also proves that nothing extra
    // was logged.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& entry : log->Entries()) out.push_back(entry.message);
        return out;
    }
};

TEST_F(ServicesTest, TheHudServiceRegistersWiredPanelsOnceAndHidesThemAll) {
    auto goal = MakeHud(HudType::Goal);
    auto twin = MakeHud(HudType::Goal);
    auto none = MakeHud(HudType::None);
    // Goal is taken by the first view in the list, the second Goal and the None view each draw a
    // warning, and the success line still follows.
    auto service = MakeService<HudService>([&](HudService& s) { s.SetHudViews({goal, twin, none}); });

    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "You are trying to register a Menu Goal that has already been registered.",
                              "You are trying to register a None type menu that has not allowed.",
                              "Successfully registered all hudViews."}));
    EXPECT_FALSE(goal->IsShow());
    EXPECT_FALSE(twin->IsShow());
    EXPECT_FALSE(none->IsShow());
    EXPECT_EQ(service->GetView(HudType::Goal), goal);
    EXPECT_TRUE(service->HudViewExist(HudType::Goal));
    EXPECT_FALSE(service->HudViewExist(HudType::None));
    // The count covers the wired list, including the two views refused by registration.
    EXPECT_EQ(service->GetAll().size(), 3u);
}

TEST_F(ServicesTest, HudPanelsOpenAndCloseByType) {
    auto goal = MakeHud(HudType::Goal);
    auto timer = MakeHud(HudType::Stopwatch);
    auto service = MakeService<HudService>([&](HudService& s) { s.SetHudViews({goal, timer}); });
    std::vector<std::string> events;
    service->HudOpened.Subscribe([&](HudType t) { events.push_back("opened " + ToString(t)); });
    service->HudClosed.Subscribe([&](HudType t) { events.push_back("closed " + ToString(t)); });
    log->Clear();

    service->Hide(HudType::Goal); // nothing open
    service->Show(HudType::None); // ignored silently
    service->Show(HudType::Finish);
    service->Show(HudType::Goal);
    // Showing an open panel again is not ignored: it adds a second entry to the opened list and
    // raises HudOpened again, so two Hide calls are needed to empty the list.
    service->Show(HudType::Goal);
    service->Hide(HudType::Stopwatch); // not open while another is: nothing, no log
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Hud Goal is not exist in opened huds",
                                                   "You are trying to open a Menu Finish that has not been registered."}));

    service->Hide(HudType::Goal);
    // The first Hide already hides the view, though one of the two entries remains; the second
    // Hide removes that entry and raises HudClosed again for a panel that is already hidden.
    EXPECT_FALSE(goal->IsShow());
    ASSERT_EQ(service->OpenedHudViews().size(), 1u);
    service->Hide(HudType::Goal);
    EXPECT_TRUE(service->OpenedHudViews().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"opened Goal", "opened Goal", "closed Goal", "closed Goal"}));

    log->Clear();
    // The same call on an empty opened list warned at the top of this test; with the flag off it
    // stays silent.
    service->SetIsLogWarning(false);
    service->Hide(HudType::Goal);
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(ServicesTest, MenusStackAndHidingReturnsToTheOneBelow) {
    auto main = MakeMenu(MenuType::Main);
    auto lose = MakeMenu(MenuType::Lose);
    auto service = MakeService<MenuService>([&](MenuService& s) { s.SetMenuViews({main, lose}); });
    EXPECT_EQ(Messages().back(), "Successfully registered all menus.");
    Steps(40); // the registration hides fade out
    EXPECT_FALSE(main->IsShow());
    log->Clear();

    service->SwitchMenu(MenuType::Main); // empty stack: the warning, then the show
    service->ShowMenu(MenuType::Lose);
    service->ShowMenu(MenuType::Win);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"MenuController CloseMenu ERROR: No menus in stack!",
                                                   "You are trying to open a Menu Win that has not been registered."}));
    EXPECT_EQ(service->GetCurrentMenu(), MenuType::Lose);
    EXPECT_TRUE(main->IsShow()); // the menu below stays shown

    // Stack from bottom to top: Main, Lose, Lose. The first HideMenu leaves Main, Lose, so Lose is
    // still current; the second leaves Main.
    service->ShowMenu(MenuType::Lose); // pushed again
    service->HideMenu();
    EXPECT_EQ(service->GetCurrentMenu(), MenuType::Lose);
    service->HideMenu();
    EXPECT_EQ(service->GetCurrentMenu(), MenuType::Main);
    // Switching replaces the top entry where ShowMenu would stack on it, so Main leaves the stack
    // and one HideMenu then empties it.
    service->SwitchMenu(MenuType::Lose);
    EXPECT_EQ(service->MenuStack(), std::vector<std::shared_ptr<MenuView>>{lose});
    service->HideMenu();
    EXPECT_EQ(service->GetCurrentMenu(), MenuType::None);
    EXPECT_TRUE(service->MenuExist(MenuType::Main));
    EXPECT_EQ(service->GetMenu(MenuType::Win), nullptr);
}

TEST_F(ServicesTest, ALinkGoesToTheSystem) {
    std::vector<std::string> handed;
    Engine::Application::SetOpenURLHandler([&](std::string url) { handed.push_back(url); });
    auto link = MakeObject("Privacy")->AddComponent<SimpleLink>();
    link->SetLink("https://example.com/privacy");
    link->ActivateLink();
    link->ActivateLink("https://example.com/terms");
    EXPECT_EQ(handed, (std::vector<std::string>{"https://example.com/privacy", "https://example.com/terms"}));
    EXPECT_EQ(Engine::Application::OpenedURLs(), handed);
}

TEST_F(ServicesTest, ConfiguredControlsCloseTheTopMenuAndOpenTheLink) {
    auto files = std::make_shared<Engine::MemoryAssetSource>();
    // The service refers to the id pause before the child that declares it, so loading has to
    // resolve references forward. The view's type 4 is MenuType::GameMenu, the value the test
    // shows below.
    files->Set("Templates/Menus.json", R"({"$type": "Engine::ObjectTemplate", "root": {
        "name": "Menus", "components": [
          {"$type": "Modules::BaseUI::MenuService", "$id": "service", "menuViews": [{"$ref": "pause"}]},
          {"$type": "SimpleLink", "$id": "link", "link": "https://example.com/store"},
          {"$type": "Engine::UI::Button", "onClick": {"calls": [
            {"target": {"$ref": "service"}, "method": "HideMenu"},
            {"target": {"$ref": "link"}, "method": "ActivateLink"}]}}],
        "children": [{"name": "Pause", "transform": {"$type": "Engine::RectTransform", "$id": "pauseRect"},
          "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "group"},
            {"$type": "Modules::BaseUI::MenuView", "$id": "pause", "type": 4,
             "canvasGroup": {"$ref": "group"}, "scaleObject": {"$ref": "pauseRect"}}]}]}})");
    Engine::AssetDatabase assets(files);
    auto menus = assets.Load<Engine::ObjectTemplate>("Templates/Menus.json");
    ASSERT_TRUE(menus) << (log->Entries().empty() ? "" : log->Entries()[0].message);
    auto object = menus->Instantiate();
    auto service = object->GetComponent<MenuService>();
    service->ShowMenu(MenuType::GameMenu);
    // Without this check the None expected after the click could pass for a menu that never
    // opened.
    ASSERT_EQ(service->GetCurrentMenu(), MenuType::GameMenu);

    // One click runs both configured calls: HideMenu empties the stack and ActivateLink opens the
    // stored link.
    object->GetComponent<Engine::UI::Button>()->Click();
    EXPECT_EQ(service->GetCurrentMenu(), MenuType::None);
    EXPECT_EQ(Engine::Application::OpenedURLs(), std::vector<std::string>{"https://example.com/store"});
}

} // namespace
