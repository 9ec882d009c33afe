/*
 * Switches between a lookout camera and the button that opens it, raising an event each way.
 * Activate registers the object with EyeObjectsController, whose closing calls Deactivate.
 */
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"

// A lookout point: its button hands the view to its own camera until the overlay is closed.
class EyeObject : public Engine::Component {
public:
    void Activate();
    void Deactivate();

    void Set(const std::shared_ptr<Engine::GameObject>& camera, const std::shared_ptr<Engine::GameObject>& button) {
        _camera = camera;
        _button = button;
    }
    Engine::UI::UIEvent<>& OnActivateEvent() noexcept { return _onActivate_Event; }
    Engine::UI::UIEvent<>& OnDeactivateEvent() noexcept { return _onDeactivate_Event; }

    static void Register(Engine::TypeBuilder<EyeObject> type);

private:
    // Both references are weak and checked before use, so either one may be absent.
    std::weak_ptr<Engine::GameObject> _camera;
    std::weak_ptr<Engine::GameObject> _button;
    Engine::UI::UIEvent<> _onActivate_Event;
    Engine::UI::UIEvent<> _onDeactivate_Event;
};
