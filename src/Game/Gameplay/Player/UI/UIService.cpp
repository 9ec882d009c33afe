/*
 * Keeps a map from screen type to view and switches the views through it. FindScreens has to run
 * first, since the other methods see just what it stored. The map holds weak references, so a view
 * destroyed with its scene is skipped rather than kept alive.
 */
#include "Game/Gameplay/Player/UI/UIService.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Scene/FindObjects.h"

namespace Game::Gameplay {

void UIService::FindScreens()
{
    _screenViews.clear();
    for (const auto& view : Engine::FindObjectsOfType<ScreenView>(false)) _screenViews[view->ScreenType()] = view;
}

void UIService::ShowScreen(ScreenType screenType)
{
    // Hiding comes first, so a type with no live view leaves no screen shown.
    HideAll();
    if (auto view = GetScreen(screenType)) view->Show();
}

void UIService::HideAll()
{
    for (const auto& [type, held] : _screenViews)
        if (auto view = held.lock(); Engine::IsAlive(view)) view->Hide();
}

void UIService::ShowAll()
{
    for (const auto& [type, held] : _screenViews)
        if (auto view = held.lock(); Engine::IsAlive(view)) view->Show();
}

std::shared_ptr<ScreenView> UIService::GetScreen(ScreenType screenType) const
{
    auto found = _screenViews.find(screenType);
    if (found == _screenViews.end()) return nullptr;
    return Engine::AliveOrNull(found->second);
}

static const Engine::TypeRegistration<ScreenView> s_screenView{"Game::Gameplay::ScreenView"};

} // namespace Game::Gameplay
