#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"

namespace Engine::UI {

// A listener configured in data: a method, by its registered name, of a scene object or
// component, and the text a method that takes one is given. The target is not owned; a call
// whose target is gone does nothing.
struct PersistentCall {
    PersistentCall() = default;
    PersistentCall(std::weak_ptr<Engine::Object> target_, std::string method_, std::string stringArgument_ = {})
        : target(std::move(target_)), method(std::move(method_)), stringArgument(std::move(stringArgument_)) {}

    std::weak_ptr<Engine::Object> target;
    std::string method;
    std::string stringArgument;

    static void Register(Engine::TypeBuilder<PersistentCall> type) {
        type.Field("target", &PersistentCall::target)
            .Field("method", &PersistentCall::method)
            .Field("stringArgument", &PersistentCall::stringArgument);
    }
};

} // namespace Engine::UI
