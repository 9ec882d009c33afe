#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/IPointerDownHandler.h"
#include "Engine/UI/IPointerUpHandler.h"
#include "Game/Gameplay/Player/UI/JoystickView.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"

namespace Game::Gameplay {

// The touch area of a stick: a press on it presses the stick's view, and the view's presses
// select and unselect the highlight.
class JoystickFieldHandler : public Engine::Component,
                             public virtual Engine::UI::IPointerDownHandler,
                             public virtual Engine::UI::IPointerUpHandler {
public:
    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

    void SetJoystickView(const std::shared_ptr<JoystickView>& view) { _joystickView = view; }
    void SetActiveComponent(const std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent>& component) {
        _activeComponent = component;
    }

    static void Register(Engine::TypeBuilder<JoystickFieldHandler> type);

protected:
    // Releases the stick, unselects, then follows the view's presses.
    void Awake() override;
    void OnDestroy() override;

private:
    void Select();
    void Unselect();

    std::weak_ptr<JoystickView> _joystickView;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _activeComponent;
    std::weak_ptr<JoystickView> _listened;
};

} // namespace Game::Gameplay
