/*
 * Switches between the pause overlay and the settings screen in answer to two buttons. Click
 * listeners live from OnEnable to OnDisable, and the buttons actually subscribed to are remembered
 * so that the removal reaches the same ones. Each part is optional, and a missing one only drops
 * its own step.
 */
#include "Game/Gameplay/Player/UI/HudSettingsViewPresenter.h"

#include "Engine/Data/TypeRegistration.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Gameplay {

using Modules::BaseUI::AliveOrNull;
using Callback = Engine::Action<>;

void HudSettingsViewPresenter::OnEnable()
{
    if (auto button = AliveOrNull(_openButton)) {
        button->OnClicked.Subscribe(Callback::Bind<&HudSettingsViewPresenter::OnOpenClicked>(this));
        _listenedOpen = button;
    }
    if (auto button = AliveOrNull(_closeButton)) {
        button->OnClicked.Subscribe(Callback::Bind<&HudSettingsViewPresenter::OnCloseClicked>(this));
        _listenedClose = button;
    }
}

void HudSettingsViewPresenter::OnDisable()
{
    // The configured buttons may have been replaced by SetParts since OnEnable, so the remembered
    // ones are used. Binding the same method and object again identifies the listener, and no
    // delegate has to be stored.
    if (auto button = _listenedOpen.lock()) button->OnClicked.Unsubscribe(Callback::Bind<&HudSettingsViewPresenter::OnOpenClicked>(this));
    if (auto button = _listenedClose.lock()) button->OnClicked.Unsubscribe(Callback::Bind<&HudSettingsViewPresenter::OnCloseClicked>(this));
    _listenedOpen.reset();
    _listenedClose.reset();
}

void HudSettingsViewPresenter::OnOpenClicked()
{
    if (auto pause = AliveOrNull(_pauseView)) {
        pause->HideContent();
        pause->HideButton();
    }
    if (auto settings = AliveOrNull(_settingsView)) settings->Show();
}

void HudSettingsViewPresenter::OnCloseClicked()
{
    // Only the overlay's content is brought back here; the pause button that OnOpenClicked hid is
    // not shown by this method.
    if (auto pause = AliveOrNull(_pauseView)) pause->ShowContent();
    if (auto settings = AliveOrNull(_settingsView)) settings->Hide();
}

void HudSettingsViewPresenter::Register(Engine::TypeBuilder<HudSettingsViewPresenter> type)
{
    type.Field("openButton", &HudSettingsViewPresenter::_openButton)
        .Field("closeButton", &HudSettingsViewPresenter::_closeButton)
        .Field("pauseView", &HudSettingsViewPresenter::_pauseView)
        .Field("settingsView", &HudSettingsViewPresenter::_settingsView);
}

static const Engine::TypeRegistration<HudSettingsViewPresenter> s_type{"Game::Gameplay::HudSettingsViewPresenter"};

} // namespace Game::Gameplay
