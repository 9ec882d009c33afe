#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/Craft/UI/CraftingSlider.h"
#include "Modules/BaseUI/ProgressBars/SettingsProgressBar.h"

namespace Game::Settings {

// The render-scale option of the Graphics tab: one scale, 0.3 to 1, for every quality level.
class RenderScaleSettingsPresenter {
public:
    static constexpr float MIN_RENDER_SCALE = 0.3f;
    static constexpr float MAX_RENDER_SCALE = 1.0f;
    static constexpr float DEFAULT_RENDER_SCALE = 0.7f;

    // The scale with one decimal, as the bar shows it.
    static std::string FormatScale(float scale);

    RenderScaleSettingsPresenter() = default;
    RenderScaleSettingsPresenter(const RenderScaleSettingsPresenter&) = delete;
    RenderScaleSettingsPresenter& operator=(const RenderScaleSettingsPresenter&) = delete;
    ~RenderScaleSettingsPresenter();

    // Shows and applies the stored scale (0.7 when none was set) and follows the bar (once) until
    // OnFinishGame.
    void OnStartGame();
    void OnFinishGame();
    void ApplyRenderScale(float scale);
    // Clamps, stores and applies a scale without saving.
    void SetupRenderScale(float scale);

    float RenderScale() const noexcept { return _renderScale; }

    static void Register(Engine::TypeBuilder<RenderScaleSettingsPresenter> type);

private:
    void OnBarChanged(float value);

    std::weak_ptr<Modules::BaseUI::SettingsProgressBar> _progressBar;
    std::weak_ptr<Game::Meta::CraftingSlider> _craftingSlider;
    std::weak_ptr<Modules::BaseUI::SettingsProgressBar> _subscribedBar;
    float _renderScale = 0.0f;
};

} // namespace Game::Settings
