#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/App/Settings/RenderScaleSettingsPresenter.h"
#include "Game/App/Settings/ScreenResolutionSettingsPresenter.h"
#include "Game/App/Settings/TargetFpsSettingsPresenter.h"
#include "Modules/BaseUI/ProgressBars/SettingsProgressBar.h"

namespace Game::Settings {

// The Graphics tab: quality level (a bar over the engine's levels, named by localisation keys),
// render scale, frame rate and the switched-off resolution option.
class GraphicsSettingsPresenter {
public:
    GraphicsSettingsPresenter() = default;
    GraphicsSettingsPresenter(const GraphicsSettingsPresenter&) = delete;
    GraphicsSettingsPresenter& operator=(const GraphicsSettingsPresenter&) = delete;
    ~GraphicsSettingsPresenter();

    void Show();
    void Hide();
    void Enable();
    void Disable();
    // The frame rate first, then the resolution.
    void OnInitGame();
    void OnStartGame();
    // Lets go of the quality and render-scale bars and the frame-rate dropdown.
    void OnFinishGame();

    // Clamps the level to the engine's levels and the names, stores it, applies it to the
    // engine (with the expensive changes) and labels it.
    void SetupQuality(int level);
    void SetupQualityLevel(int level) { SetupQuality(level); }

    int QualityLevel() const noexcept { return _qualityLevel; }
    Game::Settings::RenderScaleSettingsPresenter& RenderScaleSettingsPresenter() noexcept { return _renderScaleSettingsPresenter; }
    Game::Settings::TargetFpsSettingsPresenter& TargetFpsSettingsPresenter() noexcept { return _targetFpsSettingsPresenter; }
    Game::Settings::ScreenResolutionSettingsPresenter& ScreenResolutionSettingsPresenter() noexcept {
        return _screenResolutionSettingsPresenter;
    }

    static void Register(Engine::TypeBuilder<GraphicsSettingsPresenter> type);

private:
    void SetQualityText(int level);
    void OnQualityBarChanged(float value);
    void OnLanguageChanged(const std::string& language);

    std::weak_ptr<Engine::GameObject> _content;
    std::vector<std::string> _qualityNames;
    std::weak_ptr<Modules::BaseUI::SettingsProgressBar> _qualityProgressBar;
    Game::Settings::RenderScaleSettingsPresenter _renderScaleSettingsPresenter;
    Game::Settings::TargetFpsSettingsPresenter _targetFpsSettingsPresenter;
    Game::Settings::ScreenResolutionSettingsPresenter _screenResolutionSettingsPresenter;
    int _qualityLevel = 0;
    std::weak_ptr<Modules::BaseUI::SettingsProgressBar> _subscribedBar;
    bool _enabled = false;
};

} // namespace Game::Settings
