/*
 * Checks which screens the service touches: FindScreens scans the scene once and keeps one view
 * per type, and the later show and hide calls work on that kept set. The views must therefore
 * exist and be active before the scan.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Game/Gameplay/Player/UI/UIService.h"
#include "Support/EngineTest.h"

using namespace Game::Gameplay;

namespace {

class UIServiceTest : public EngineTesting::EngineTest {
protected:
    std::shared_ptr<ScreenView> Screen(const char* name, ScreenType type) {
        auto view = Engine::GameObject::Create(name)->AddComponent<ScreenView>();
        view->SetScreenType(type);
        return view;
    }
};

} // namespace

TEST_F(UIServiceTest, ShowsOneScreenAloneHidesAllAndShowsAll)
{
    auto hud = Screen("HUD", ScreenType::GameHUD);
    auto pause = Screen("Pause", ScreenType::Pause);
    auto map = Screen("Map", ScreenType::WorldMap);
    map->GameObject()->SetActive(false); // inactive at installation: never found
    auto older = Screen("Old HUD", ScreenType::CampHUD);
    auto camp = Screen("Camp HUD", ScreenType::CampHUD); // of two with one type the last met stays

    UIService service;
    service.FindScreens();
    EXPECT_EQ(service.GetScreen(ScreenType::CampHUD), camp);
    EXPECT_EQ(service.GetScreen(ScreenType::WorldMap), nullptr);

    service.ShowScreen(ScreenType::Pause);
    EXPECT_TRUE(pause->IsShow());
    EXPECT_FALSE(hud->IsShow());
    EXPECT_FALSE(camp->IsShow());
    EXPECT_TRUE(older->IsShow()); // not registered, so left alone

    service.ShowScreen(ScreenType::LoseView); // no such view: everything hidden, nothing shown
    EXPECT_FALSE(pause->IsShow());
    EXPECT_FALSE(hud->IsShow());

    // ShowAll reaches the kept views alone: the map was not found, so it stays inactive.
    service.ShowAll();
    EXPECT_TRUE(hud->IsShow());
    EXPECT_TRUE(camp->IsShow());
    EXPECT_FALSE(map->IsShow());
    // Activating the map now does not register it, as FindScreens is not run again. HideAll passes
    // it by, so it still reads as shown.
    map->GameObject()->SetActive(true);
    service.HideAll();
    EXPECT_TRUE(map->IsShow());
}
