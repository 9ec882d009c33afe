#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>

#include "Engine/Core/Object.h"
#include "Plugins/Corvel/Context/Attributes/InjectionRegistry.h"
#include "Plugins/Corvel/Context/IContext.h"

namespace Corvel::Contexts {

// Constructs objects through their one public constructor, with arguments resolved by key.
class InstatiateCases {
public:
    InstatiateCases() = delete;

    // An unregistered T is constructed with its parameterless constructor when it has one.
    template <class T>
    static std::shared_ptr<T> Instantiate(IContext& context) {
        if (!InjectionRegistry::Find(typeid(T))) {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                return std::make_shared<T>();
        }
        return std::dynamic_pointer_cast<T>(Instantiate(context, std::type_index(typeid(T))));
    }

    static Engine::ObjectPtr Instantiate(IContext& context, std::type_index type);
    static Engine::ObjectPtr Instantiate(IContext& context, const InjectionType::Constructor& constructor);
};

} // namespace Corvel::Contexts
