#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

namespace Game::Meta {

// Passes a dialog's event key on to whoever listens (called from scene events).
class DialogEventDispatcher : public virtual Engine::Object {
public:
    Engine::Signal<std::string> OnEventReceived;

    void ReceiveEvent(const std::string& key) { OnEventReceived.Invoke(key); }
};

} // namespace Game::Meta
