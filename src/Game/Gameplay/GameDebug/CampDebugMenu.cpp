/*
 * Draws an immediate-mode camp window and the sub-window chosen in it, in builds where
 * GAME_DEBUG_CONSOLE is set. Enabling the component subscribes OnGui to the debug GUI event and
 * disabling it unsubscribes; button clicks change _showAllMenus and _activeMenu, which decide what
 * is drawn.
 */
#include "Game/Gameplay/GameDebug/DebugConsoleBuild.h"

#if GAME_DEBUG_CONSOLE

#include "Game/Gameplay/GameDebug/CampDebugMenu.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/DebugGui.h"
#include "Engine/UI/UICalls.h"
#include "Game/Meta/Camp/CampBuildings/Armory/Debug/DetailDebugMenu.h"
#include "Game/Meta/HeroUpgrades/Debug/HeroDebugMenu.h"

namespace Game::GameDebug {

void CampDebugMenu::Start() {
    // Centres the window across the screen: at a width of 1920 its left edge is (1920 - 300) * 0.5
    // = 810.
    const float screenWidth = static_cast<float>(Engine::Rendering::Screen::Width());
    _windowRect = Engine::Rect{(screenWidth - WIDTH) * 0.5f, 10.0f, WIDTH, HEIGHT};
}

void CampDebugMenu::OnEnable() {
    Engine::UI::DebugGui::Current().OnGui.Subscribe(Engine::Action<Engine::UI::IDebugGui&>::Bind<&CampDebugMenu::OnGui>(this));
}

void CampDebugMenu::OnDisable() {
    // Has to bind the same method and object as OnEnable, so that it names the handler subscribed
    // there.
    Engine::UI::DebugGui::Current().OnGui.Unsubscribe(Engine::Action<Engine::UI::IDebugGui&>::Bind<&CampDebugMenu::OnGui>(this));
}

void CampDebugMenu::OnGui(Engine::UI::IDebugGui& gui) {
    if (!_showAllMenus) {
        if (gui.Button(Engine::Rect{10.0f, 10.0f, 200.0f, 50.0f}, "Show All Menus")) _showAllMenus = true;
        return;
    }
    // Drawn before the choice is read, so a menu picked in this pass already shows in it.
    DrawWindow(gui);
    // One sub-window at a time; hiding keeps the choice for the next showing.
    if (_activeMenu == "Hero") {
        if (auto menu = HeroDebugMenu.lock()) menu->RenderGUI(gui);
    } else if (_activeMenu == "Detail") {
        if (auto menu = DetailDebugMenu.lock()) menu->RenderGUI(gui);
    }
}

void CampDebugMenu::DrawWindow(Engine::UI::IDebugGui& gui) {
    gui.BeginWindow(WINDOW_ID, _windowRect, "Camp Debug Menu");
    // The Begin calls are closed in reverse order below; a return in between would leave them
    // unbalanced.
    gui.BeginVertical("box");
    gui.Label("Camp Debug Menu", {0.0f, 30.0f});
    if (gui.Button("Hero Debug Menu", {0.0f, 40.0f})) _activeMenu = "Hero";
    if (gui.Button("Detail Debug Menu", {0.0f, 40.0f})) _activeMenu = "Detail";
    if (gui.Button("Hide All Menus", {0.0f, 40.0f})) _showAllMenus = false;
    gui.EndVertical();
    gui.DragWindow();
    gui.EndWindow();
}

void CampDebugMenu::Register(Engine::TypeBuilder<CampDebugMenu> type) {
    type.Field("HeroDebugMenu", &CampDebugMenu::HeroDebugMenu).Field("DetailDebugMenu", &CampDebugMenu::DetailDebugMenu);
}

namespace {
const Engine::TypeRegistration<CampDebugMenu> s_type{"Game::GameDebug::CampDebugMenu"};
// The comma expression runs Add for its effect and gives the static a value.
const bool s_calls = (Engine::UI::UICalls::Add<&CampDebugMenu::ShowAllMenus>("ShowAllMenus"), true);
} // namespace

} // namespace Game::GameDebug

#endif
