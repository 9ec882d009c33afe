#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "Engine/Core/Object.h"
#include "Plugins/Corvel/Context/Attributes/InjectionRegistry.h"
#include "Plugins/Corvel/Context/IContext.h"

namespace Corvel::Contexts {

// Fills the registered members of objects from context values (resolved through the parents).
// An unresolved key logs one error and leaves the member as it was; a parameter without a key
// throws. Types are walked from the object's own type to its registered bases; the walk stops at
// an unregistered type, at the root object type and at the scene-component base type.
class InjectCases {
public:
    InjectCases() = delete;

    // Injects every system of the context, in set order.
    static void Construct(IContext& context);
    static void InjectAll(IContext& context, const std::vector<Engine::ObjectPtr>& targets);
    static void Inject(IContext& context, Engine::Object& target);
    static void Inject(IContext& context, const Engine::ObjectPtr& target) {
        if (target) Inject(context, *target);
    }

    static void InjectByFields(IContext& context, Engine::Object& target, const InjectionType& targetType);
    static void InjectByProperties(IContext& context, Engine::Object& target, const InjectionType& targetType);
    static void InjectByMethods(IContext& context, Engine::Object& target, const InjectionType& targetType);
    static void InjectByMethod(IContext& context, Engine::Object& target, const InjectionType::Method& method);

    // The arguments of a method or constructor (null for a key that resolves nowhere, which is
    // logged; `resolved` tells whether every key resolved); throws at the first parameter without
    // a key.
    static std::vector<Engine::ObjectPtr> ResolveParameters(IContext& context,
                                                            const std::vector<InjectParameter>& parameters,
                                                            bool& resolved);

    static bool IsStopType(std::type_index type);

private:
    static const std::type_index s_rootType;
    static const std::type_index s_componentType;
};

} // namespace Corvel::Contexts
