#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/Input/PlayerInputManager.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"

// The aim stick's highlight while the shoot input is held: selected once when it goes down,
// unselected once when it is released. Until the gameplay context's input handler is found it
// looks again every frame.
class JoystickByMagnitudeSelector : public Engine::Component {
public:
    void SetActiveComponent(const std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent>& component) {
        _activeComponent = component;
    }
    bool IsActive() const noexcept { return _isActive; }

    static void Register(Engine::TypeBuilder<JoystickByMagnitudeSelector> type);

protected:
    void Update() override;

private:
    std::weak_ptr<Game::Core::PlayerInputManager> _playerInputManager;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _activeComponent;
    bool _isActive = false;
    bool _init = false;
};
