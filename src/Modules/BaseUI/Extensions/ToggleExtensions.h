#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/UI/Toggle.h"

namespace Modules::BaseUI {

// Run-time listeners of an engine toggle's value change. Listeners configured in the scene data stay.
class ToggleExtensions {
public:
    static void Subscribe(const std::shared_ptr<Engine::UI::Toggle>& toggle, const Engine::Action<bool>& action);
    static void Unsubscribe(const std::shared_ptr<Engine::UI::Toggle>& toggle, const Engine::Action<bool>& action);
    static void RemoveAllSubscribers(const std::shared_ptr<Engine::UI::Toggle>& toggle);
};

} // namespace Modules::BaseUI
