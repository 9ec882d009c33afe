/*
 * Connects a reactive fire-mode flag to an icon image, picking sprites from a config. Init and
 * Dispose bound the time it works for a context, and changes arrive in OnValueChanged through a
 * callback bound to the presenter.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/UI/Image.h"
#include "Game/Gameplay/Player/UI/SwitchShootModeConfig.h"
#include "Plugins/Corvel/Context/Systems/IDisposeSystem.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"
#include "Plugins/Corvel/Elements/Reactive/IReactiveConst.h"

namespace Game::Gameplay {

// Shows the weapon input's fire mode on the HUD's fire-mode icon at every change (the scene's
// first sprite stands until then).
class SwitchShootModePresenter : public virtual Corvel::Contexts::IInitSystem, public virtual Corvel::Contexts::IDisposeSystem {
public:
    void Init(Corvel::Contexts::IContext& context) override;
    void Dispose(Corvel::Contexts::IContext& context) override;
    void OnValueChanged(bool isSingleMode);

    void SetConfig(std::shared_ptr<SwitchShootModeConfig> config) { _config = std::move(config); }

    static void Register(Engine::TypeBuilder<SwitchShootModePresenter> type) { type.Field("config", &SwitchShootModePresenter::_config); }

private:
    // Bound to a bare this, so it must be unsubscribed before the presenter is destroyed.
    Engine::Action<bool> Callback() { return Engine::Action<bool>::Bind<&SwitchShootModePresenter::OnValueChanged>(this); }

    // The config is owned jointly, while the icon and the flag below are only observed and may
    // vanish first.
    std::shared_ptr<SwitchShootModeConfig> _config;
    std::weak_ptr<Engine::UI::Image> _switchShootModeIcon;
    std::weak_ptr<Corvel::Elements::IReactiveConst<bool>> _isSingleMode;
};

} // namespace Game::Gameplay
