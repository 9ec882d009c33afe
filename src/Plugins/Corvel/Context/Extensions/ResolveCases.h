#pragma once

#include <memory>

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Context/IContext.h"

namespace Corvel::Contexts {

// Reads a value by key from a context and, where the context lacks the key, from its parent
// chain. The typed forms answer with the first T in the chain, the context's own entry first: an
// entry of another type (or null) is passed over, the context's own included. The object form
// answers with the context's own entry whatever it holds, else the first non-null parent entry.
// Nobody holding the key gives null, without a log line. The pointer forms throw
// NullReferenceException for an absent context.
class ResolveCases {
public:
    ResolveCases() = delete;

    static Engine::ObjectPtr ResolveValue(const IContext& context, int key) {
        Engine::ObjectPtr value;
        if (context.TryGetValue(key, value)) return value;
        for (const IContext* parent = context.Parent().get(); parent; parent = parent->Parent().get())
            if (const Engine::ObjectPtr* found = parent->Values().Find(key); found && *found) return *found;
        return nullptr;
    }

    template <class T>
    static std::shared_ptr<T> ResolveValue(const IContext& context, int key) {
        std::shared_ptr<T> value;
        TryResolveValue<T>(context, key, value);
        return value;
    }

    template <class T>
    static bool TryResolveValue(const IContext& context, int key, std::shared_ptr<T>& value) {
        if (context.TryGetValue<T>(key, value)) return true;
        for (const IContext* parent = context.Parent().get(); parent; parent = parent->Parent().get()) {
            value = parent->GetValue<T>(key);
            if (value) return true;
        }
        value = nullptr;
        return false;
    }

    static Engine::ObjectPtr ResolveValue(const IContext* context, int key) { return ResolveValue(Require(context), key); }
    template <class T>
    static std::shared_ptr<T> ResolveValue(const IContext* context, int key) {
        return ResolveValue<T>(Require(context), key);
    }
    template <class T>
    static bool TryResolveValue(const IContext* context, int key, std::shared_ptr<T>& value) {
        return TryResolveValue<T>(Require(context), key, value);
    }

private:
    static const IContext& Require(const IContext* context) {
        if (!context) throw Engine::NullReferenceException();
        return *context;
    }
};

} // namespace Corvel::Contexts
