#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Dropdown.h"

namespace Game::Settings {

// The frame-rate option of the Graphics tab: 30 and 60, plus 90 and 120 where the display's
// refresh rate reaches them. The stored index is kept as given until the options are built.
class TargetFpsSettingsPresenter {
public:
    static const std::vector<int> s_baseFpsOptions;

    TargetFpsSettingsPresenter() = default;
    TargetFpsSettingsPresenter(const TargetFpsSettingsPresenter&) = delete;
    TargetFpsSettingsPresenter& operator=(const TargetFpsSettingsPresenter&) = delete;
    ~TargetFpsSettingsPresenter();

    // Lists the rates afresh and follows the dropdown once, however often it runs; OnFinishGame
    // lets go of it.
    void OnInitGame();
    void OnFinishGame();
    void SetFpsIndex(int index);
    // SetFpsIndex, and the dropdown follows without raising its change.
    void SetupFpsIndex(int index);

    int FpsIndex() const noexcept { return _fpsIndex; }
    // The option at the index (ArgumentOutOfRangeException before the options exist).
    int TargetFps() const;
    const std::vector<int>& AvailableFpsOptions() const noexcept { return _availableFpsOptions; }

    void SetFpsDropdown(const std::shared_ptr<Engine::UI::Dropdown>& dropdown) { _fpsDropdown = dropdown; }

    static void Register(Engine::TypeBuilder<TargetFpsSettingsPresenter> type);

private:
    void OnDropdownChanged(int index);

    std::weak_ptr<Engine::UI::Dropdown> _fpsDropdown;
    std::weak_ptr<Engine::UI::Dropdown> _subscribedDropdown;
    std::vector<int> _availableFpsOptions;
    int _fpsIndex = 0;
};

} // namespace Game::Settings
