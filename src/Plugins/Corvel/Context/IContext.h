#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Plugins/Corvel/Context/Systems/ISystem.h"
#include "Plugins/Corvel/Entities/Internal/TypedValueMap.h"
#include "Plugins/Corvel/Entities/Internal/TypedValueReads.h"
#include "Plugins/Corvel/Entities/Internal/IndexedSet.h"

namespace Corvel::Contexts {

class IContext;
using ContextPtr = std::shared_ptr<IContext>;
using SystemPtr = std::shared_ptr<ISystem>;

// A service container: values under integer keys, systems, a name and a parent. It answers only
// from its own values; ResolveCases searches the parents. Events are reached through accessors
// (`context.OnValueAdded().Subscribe(...)`) so forwarding implementations hand out the owned
// context's events. Lifecycle misuse is logged and refused.
class IContext : public virtual Engine::Object, public Entities::TypedValueReads<IContext> {
public:
    using ValueMap = Entities::TypedValueMap;
    using SystemSet = Entities::IndexedSet<SystemPtr>;

    using LifecycleEvent = Engine::Signal<>;
    using TickEvent = Engine::Signal<float>;
    using ValueEvent = Engine::Signal<int, const Engine::ObjectPtr&>;
    using SystemEvent = Engine::Signal<const SystemPtr&>;

    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual ContextPtr Parent() const = 0;
    virtual void SetParent(ContextPtr parent) = 0;

    // (The name is OnInitiazized.)
    virtual LifecycleEvent& OnInitiazized() = 0;
    virtual LifecycleEvent& OnEnabled() = 0;
    virtual LifecycleEvent& OnDisabled() = 0;
    virtual LifecycleEvent& OnDisposed() = 0;
    virtual TickEvent& OnUpdated() = 0;
    virtual TickEvent& OnFixedUpdated() = 0;
    virtual TickEvent& OnLateUpdated() = 0;

    virtual bool Initialized() const = 0;
    virtual bool Enabled() const = 0;

    virtual void Init() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void Dispose() = 0;

    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnFixedUpdate(float deltaTime) = 0;
    virtual void OnLateUpdate(float deltaTime) = 0;

    // Values.
    virtual ValueEvent& OnValueAdded() = 0;
    virtual ValueEvent& OnValueDeleted() = 0;
    virtual ValueEvent& OnValueChanged() = 0;
    virtual const ValueMap& Values() const = 0;

    // Adds only when the key is absent; never overwrites.
    virtual bool AddValue(int key, Engine::ObjectPtr value) = 0;
    // Adds or replaces; always raises OnValueChanged (never OnValueAdded).
    virtual void SetValue(int key, Engine::ObjectPtr value) = 0;
    virtual bool DelValue(int key) = 0;
    virtual bool DelValue(int key, Engine::ObjectPtr& removed) = 0;
    virtual bool HasValue(int key) const = 0;

    using Entities::TypedValueReads<IContext>::GetValue;
    using Entities::TypedValueReads<IContext>::TryGetValue;
    // The value, or null for a missing key.
    virtual Engine::ObjectPtr GetValue(int key) const = 0;
    virtual bool TryGetValue(int id, Engine::ObjectPtr& value) const = 0;

    // Systems.
    virtual SystemEvent& OnSystemAdded() = 0;
    virtual SystemEvent& OnSystemRemoved() = 0;
    virtual const SystemSet& Systems() const = 0;

    // The first system (in set order) that is a T, else null.
    template <class T>
    std::shared_ptr<T> GetSystem() const {
        for (const SystemPtr& system : Systems())
            if (auto typed = std::dynamic_pointer_cast<T>(system)) return typed;
        return nullptr;
    }
    template <class T>
    bool TryGetSystem(std::shared_ptr<T>& result) const {
        result = GetSystem<T>();
        return result != nullptr;
    }

    virtual bool AddSystem(const SystemPtr& system) = 0;
    template <class T>
    bool AddSystem() {
        return AddSystem(SystemPtr(std::make_shared<T>()));
    }
    virtual bool DelSystem(const SystemPtr& system) = 0;
    template <class T>
    bool DelSystem() {
        auto found = GetSystem<T>();
        if (!found) return false;
        return DelSystem(std::dynamic_pointer_cast<ISystem>(found));
    }
    virtual bool HasSystem(const SystemPtr& system) const = 0;
    template <class T>
    bool HasSystem() const {
        for (const SystemPtr& system : Systems())
            if (dynamic_cast<T*>(system.get())) return true;
        return false;
    }
};

} // namespace Corvel::Contexts
