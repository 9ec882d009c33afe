#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/UI/Button.h"

namespace Modules::BaseUI {

// Run-time listeners of an engine button's click. Listeners configured in the scene data stay.
class ButtonExtensions {
public:
    static void Subscribe(const std::shared_ptr<Engine::UI::Button>& button, const Engine::Action<>& action);
    static void Unsubscribe(const std::shared_ptr<Engine::UI::Button>& button, const Engine::Action<>& action);
    static void RemoveAllSubscribers(const std::shared_ptr<Engine::UI::Button>& button);
};

} // namespace Modules::BaseUI
