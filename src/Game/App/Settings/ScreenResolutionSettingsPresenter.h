#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Dropdown.h"

namespace Game::Settings {

// The screen-resolution option of the Graphics tab. It is switched off: initialisation hides
// its object and nothing changes the index, which settings.save still writes.
class ScreenResolutionSettingsPresenter {
public:
    void OnInitGame();
    void SetupResolutionIndex(int) {}
    void SetResolutionIndex(int) {}

    int ResolutionIndex() const noexcept { return _resolutionIndex; }

    static void Register(Engine::TypeBuilder<ScreenResolutionSettingsPresenter> type);

private:
    std::weak_ptr<Engine::GameObject> _settingsView;
    std::weak_ptr<Engine::UI::Dropdown> _resolutionDropdown;
    int _resolutionIndex = 0;
};

} // namespace Game::Settings
