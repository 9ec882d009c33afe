/*
 * Draws a window of hero rows whose buttons change heroes through the scene's upgrades controller,
 * compiled only when GAME_DEBUG_CONSOLE is on. A routine begun in Start waits, then takes the
 * shared hero list from the context; until then the window has no rows. The list is kept from then
 * on, but the upgrades controller is looked up again for each button press.
 */
#include "Game/Gameplay/GameDebug/DebugConsoleBuild.h"

#if GAME_DEBUG_CONSOLE

#include "Game/Meta/HeroUpgrades/Debug/HeroDebugMenu.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesData.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Utils/P.h"

namespace Game::Meta::HeroUpgrades {
namespace {

// A scene without a controller logs an error and gives null, which the button handlers take as
// nothing to do.
std::shared_ptr<HeroUpgradesController> Upgrades() {
    std::shared_ptr<HeroUpgradesController> controller;
    if (auto context = Core::Player::GameContext::Instance())
        Corvel::Contexts::HeroesContextAPI::TryGetHeroUpgradesController(*context, controller);
    if (!controller) P::LogError("HeroDebugMenu: the scene has no HeroUpgradesController");
    return controller;
}

} // namespace

void HeroDebugMenu::Start() { StartRoutine(TakeHeroes()); }

Engine::Routine HeroDebugMenu::TakeHeroes() {
    co_await Engine::WaitForSeconds(START_DELAY);
    std::shared_ptr<Gameplay::HeroesController> controller;
    if (auto context = Core::Player::GameContext::Instance())
        Corvel::Contexts::HeroesContextAPI::TryGetHeroesController(*context, controller);
    // The controller's own list: heroes it gains later show as well.
    _heroes = controller ? controller->HeroesData() : nullptr;
    _windowRect = Engine::Rect{50.0f, 200.0f, 700.0f, 400.0f};
    // Set even when no list was found: ready means that the wait is over, not that there are
    // heroes to show.
    _isReady = true;
}

void HeroDebugMenu::RenderGUI(Engine::UI::IDebugGui& gui) {
    gui.BeginWindow(WINDOW_ID, _windowRect, "Hero Debug Menu");
    gui.BeginVertical("box");
    gui.Label("Hero Debug Menu", {0.0f, 30.0f});
    _scrollPosition = gui.BeginScrollView(_scrollPosition, {680.0f, 300.0f});
    // By index: a button's work may change the list.
    for (std::size_t i = 0; _heroes && i < _heroes->Data.size(); ++i) {
        // A copy of the pointer rather than a reference into the list, so the hero and its Id
        // outlive a change that a button makes to the list in the middle of the row.
        const std::shared_ptr<Gameplay::HeroData> hero = _heroes->Data[i];
        // Skipped before the row is begun, so BeginHorizontal and EndHorizontal stay paired.
        if (!hero) continue;
        gui.BeginHorizontal("box");
        gui.Label("Hero ID: " + hero->Id, {150.0f, 0.0f});
        if (gui.Button("Open", {100.0f, 40.0f})) OpenHero(hero->Id);
        if (gui.Button("Add 10 Exp", {100.0f, 40.0f})) AddHeroExp(hero->Id, 10);
        if (gui.Button("Add 100 Exp", {100.0f, 40.0f})) AddHeroExp(hero->Id, 100);
        if (gui.Button("Add 10 Cards", {100.0f, 40.0f})) AddHeroCards(hero->Id, 10);
        if (gui.Button("Add 100 Cards", {100.0f, 40.0f})) AddHeroCards(hero->Id, 100);
        gui.EndHorizontal();
    }
    gui.EndScrollView();
    gui.EndVertical();
    gui.DragWindow();
    gui.EndWindow();
}

void HeroDebugMenu::OpenHero(const std::string& heroId) {
    if (auto controller = Upgrades()) controller->OpenHero(heroId);
}

void HeroDebugMenu::AddHeroExp(const std::string& heroId, int amount) {
    if (auto controller = Upgrades()) controller->AddHeroExpAndTryLevelUp(heroId, amount);
}

void HeroDebugMenu::AddHeroCards(const std::string& heroId, int amount) {
    if (auto controller = Upgrades()) controller->AddHeroCardsAndTryRankUp(heroId, amount);
}

namespace {
const Engine::TypeRegistration<HeroDebugMenu> s_type{"Game::Meta::HeroUpgrades::HeroDebugMenu"};
} // namespace

} // namespace Game::Meta::HeroUpgrades

#endif
