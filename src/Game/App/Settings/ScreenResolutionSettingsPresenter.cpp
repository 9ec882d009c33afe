/*
 * Hides the resolution option at initialisation, provided its object still exists, and registers
 * the presenter's two scene references under the names used for them in data.
 */
#include "Game/App/Settings/ScreenResolutionSettingsPresenter.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Settings {

void ScreenResolutionSettingsPresenter::OnInitGame() {
    if (auto option = _settingsView.lock()) option->SetActive(false);
}

void ScreenResolutionSettingsPresenter::Register(Engine::TypeBuilder<ScreenResolutionSettingsPresenter> type) {
    type.Field("settingsView", &ScreenResolutionSettingsPresenter::_settingsView)
        .Field("resolutionDropdown", &ScreenResolutionSettingsPresenter::_resolutionDropdown);
}

static const Engine::TypeRegistration<ScreenResolutionSettingsPresenter> s_type{
    "Game::Settings::ScreenResolutionSettingsPresenter"};

} // namespace Game::Settings
