/*
 * Turns registered keys into objects and hands them to the setters, methods and constructors
 * recorded in the injection registry. Inject climbs the type chain of an existing object, while
 * Instantiate builds a new one. Both take their arguments from ResolveParameters and their values
 * from ResolveCases, but they differ on an unresolved key: a method is skipped, a constructor
 * still runs.
 */
#include "Plugins/Corvel/Context/Extensions/InjectCases.h"

#include <algorithm>
#include <typeinfo>

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Plugins/Corvel/Context/Debug/DebugUtils.h"
#include "Plugins/Corvel/Context/Extensions/InstatiateCases.h"
#include "Plugins/Corvel/Context/Extensions/ResolveCases.h"

namespace Corvel::Contexts {

const std::type_index InjectCases::s_rootType = typeid(Engine::Object);
const std::type_index InjectCases::s_componentType = typeid(Engine::Component);

bool InjectCases::IsStopType(std::type_index type) { return type == s_rootType || type == s_componentType; }

void InjectCases::Construct(IContext& context) {
    // The systems are copied first, so an injected method may add or remove systems without
    // disturbing this loop.
    std::vector<Engine::ObjectPtr> systems;
    systems.reserve(context.Systems().Count());
    for (const SystemPtr& system : context.Systems()) systems.push_back(system);
    InjectAll(context, systems);
}

void InjectCases::InjectAll(IContext& context, const std::vector<Engine::ObjectPtr>& targets) {
    for (const auto& target : targets) Inject(context, target);
}

void InjectCases::Inject(IContext& context, Engine::Object& target) {
    // This is the dynamic type, so a call through a base reference still starts at the most
    // derived class.
    std::optional<std::type_index> type = std::type_index(typeid(target));
    while (type && !IsStopType(*type)) {
        const InjectionType* info = InjectionRegistry::Find(*type);
        // Ends the whole walk: bases above an unregistered type are not reached, even if they are
        // registered themselves.
        if (!info) return;
        // Fields and properties come before methods, so a method can rely on those of its own
        // type. Base types follow later: with B derived from A, the methods of B run before the
        // fields of A are filled.
        InjectByFields(context, target, *info);
        InjectByProperties(context, target, *info);
        InjectByMethods(context, target, *info);
        type = info->base;
    }
}

void InjectCases::InjectByFields(IContext& context, Engine::Object& target, const InjectionType& targetType) {
    for (const auto& field : targetType.fields) {
        Engine::ObjectPtr value = ResolveCases::ResolveValue(context, field.key);
        // A stored null counts as unresolved. If the context holds null under key 5 and its parent
        // holds an object there, the context's own null is the answer and the error is logged.
        if (!value) {
            Engine::Log::Error("Can't resolve field with key " + DebugUtils::ConvertToName(field.key));
            continue;
        }
        field.set(target, value);
    }
}

void InjectCases::InjectByProperties(IContext& context, Engine::Object& target, const InjectionType& targetType) {
    for (const auto& property : targetType.properties) {
        Engine::ObjectPtr value = ResolveCases::ResolveValue(context, property.key);
        if (!value) {
            Engine::Log::Error("Can't resolve property with key " + DebugUtils::ConvertToName(property.key));
            continue;
        }
        property.set(target, value);
    }
}

void InjectCases::InjectByMethods(IContext& context, Engine::Object& target, const InjectionType& targetType) {
    for (const auto& method : targetType.methods) InjectByMethod(context, target, method);
}

// A method that would get a null service is not called: its unresolved keys are logged instead.
void InjectCases::InjectByMethod(IContext& context, Engine::Object& target, const InjectionType::Method& method) {
    bool resolved = true;
    const std::vector<Engine::ObjectPtr> args = ResolveParameters(context, method.parameters, resolved);
    if (resolved) method.invoke(target, args);
}

std::vector<Engine::ObjectPtr> InjectCases::ResolveParameters(IContext& context,
                                                              const std::vector<InjectParameter>& parameters,
                                                              bool& resolved) {
    resolved = true;
    std::vector<Engine::ObjectPtr> args;
    args.reserve(parameters.size());
    for (const auto& parameter : parameters) {
        // Throwing here ends the whole injection; members set earlier keep their new values.
        if (!parameter.key)
            throw Engine::InvalidOperationException("Exprected parameter " + parameter.name + " with [Inject] attribute!");
        Engine::ObjectPtr value = ResolveCases::ResolveValue(context, *parameter.key);
        if (!value) {
            Engine::Log::Error("Can't resolve parameter with key " + DebugUtils::ConvertToName(*parameter.key));
            // The loop goes on so that each unresolved key is logged, and the null keeps later
            // arguments in position: keys 3, 7 and 9 with 7 missing give value, null, value.
            resolved = false;
        }
        args.push_back(std::move(value));
    }
    return args;
}

Engine::ObjectPtr InstatiateCases::Instantiate(IContext& context, std::type_index type) {
    const InjectionType* info = InjectionRegistry::Find(type);
    // An unregistered type and a registered one without constructors end in the same error.
    if (!info || info->constructors.empty()) throw Engine::InvalidOperationException("Constructor is not found!");
    if (info->constructors.size() > 1)
        throw Engine::InvalidOperationException("There are multiple constructors for type " + info->name +
                                                "! Can't instatiate");
    return Instantiate(context, info->constructors.front());
}

Engine::ObjectPtr InstatiateCases::Instantiate(IContext& context, const InjectionType::Constructor& constructor) {
    bool resolved = true; // a constructor still runs, with null for what did not resolve
    const std::vector<Engine::ObjectPtr> args = InjectCases::ResolveParameters(context, constructor.parameters, resolved);
    // Only constructor arguments are supplied here; filling registered members takes a separate
    // Inject call.
    return constructor.make(args);
}

} // namespace Corvel::Contexts
