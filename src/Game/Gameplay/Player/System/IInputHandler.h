#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Input/InputActionAsset.h"

namespace Game::Core {

// The player input handler: turns the scene's input actions into the player's requests while active.
class IInputHandler : public virtual Engine::Object {
public:
    virtual std::shared_ptr<Engine::Input::InputActionAsset> InputActionAsset() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

} // namespace Game::Core
