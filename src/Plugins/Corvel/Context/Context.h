/*
 * Declares the state behind a context: its values, its systems, their events and two lifecycle
 * flags. Callers read the collections through const references and change them through the Add,
 * Set and Del methods, which raise the matching events. The expected order is Init, Enable, any
 * number of ticks, Disable, Dispose; Dispose disables an enabled context by itself.
 */
#pragma once

#include <string>
#include <utility>

#include "Plugins/Corvel/Context/IContext.h"
#include "Plugins/Corvel/Context/Systems/IFixedUpdateSystem.h"
#include "Plugins/Corvel/Context/Systems/ILateUpdateSystem.h"
#include "Plugins/Corvel/Context/Systems/IUpdateSystem.h"
#include "Plugins/Corvel/Entities/Internal/TickList.h"

namespace Corvel::Contexts {

// The plain context. Systems join the tick lists when added, whatever the state; only an enabled
// context ticks.
class Context : public virtual IContext {
public:
    // With no arguments this gives an unnamed context at the root of a chain.
    explicit Context(std::string name = {}, ContextPtr parent = nullptr)
        : _name(std::move(name)), _parent(std::move(parent)) {}

    using IContext::AddSystem;
    using IContext::DelSystem;
    using IContext::GetValue;
    using IContext::HasSystem;
    using IContext::TryGetValue;

    // The reference sees later SetName calls; copy the string to keep the old name.
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    ContextPtr Parent() const override { return _parent; }
    // The chain must not loop back: ResolveCases follows parents until it meets null, so a key
    // that nobody holds would be searched for without end.
    void SetParent(ContextPtr parent) override { _parent = std::move(parent); }

    // The event accessors return references into this object, so they must not be used after the
    // context is gone.
    LifecycleEvent& OnInitiazized() override { return _onInitiazized; }
    LifecycleEvent& OnEnabled() override { return _onEnabled; }
    LifecycleEvent& OnDisabled() override { return _onDisabled; }
    LifecycleEvent& OnDisposed() override { return _onDisposed; }
    TickEvent& OnUpdated() override { return _onUpdated; }
    TickEvent& OnFixedUpdated() override { return _onFixedUpdated; }
    TickEvent& OnLateUpdated() override { return _onLateUpdated; }

    bool Initialized() const override { return _initialized; }
    bool Enabled() const override { return _enabled; }

    void Init() override;
    void Enable() override;
    void Disable() override;
    void Dispose() override;

    void OnUpdate(float deltaTime) override;
    void OnFixedUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;

    ValueEvent& OnValueAdded() override { return _onValueAdded; }
    ValueEvent& OnValueDeleted() override { return _onValueDeleted; }
    ValueEvent& OnValueChanged() override { return _onValueChanged; }
    // Read-only, so that a change cannot slip past the value events.
    const ValueMap& Values() const override { return _values; }
    bool AddValue(int key, Engine::ObjectPtr value) override;
    void SetValue(int key, Engine::ObjectPtr value) override;
    bool DelValue(int key) override;
    bool DelValue(int key, Engine::ObjectPtr& removed) override;
    // Looks at this context alone; a key held by a parent gives false.
    bool HasValue(int key) const override { return _values.Contains(key); }
    Engine::ObjectPtr GetValue(int key) const override;
    bool TryGetValue(int id, Engine::ObjectPtr& value) const override;

    SystemEvent& OnSystemAdded() override { return _onSystemAdded; }
    SystemEvent& OnSystemRemoved() override { return _onSystemRemoved; }
    const SystemSet& Systems() const override { return _systems; }
    bool AddSystem(const SystemPtr& system) override;
    bool DelSystem(const SystemPtr& system) override;
    bool HasSystem(const SystemPtr& system) const override { return _systems.Contains(system); }

private:
    std::string _name;
    // A strong reference: a child keeps its parent, and through it the rest of the chain, alive.
    ContextPtr _parent;

    ValueEvent _onValueAdded;
    ValueEvent _onValueDeleted;
    ValueEvent _onValueChanged;
    ValueMap _values;

    SystemEvent _onSystemAdded;
    SystemEvent _onSystemRemoved;
    SystemSet _systems;

    LifecycleEvent _onInitiazized;
    LifecycleEvent _onEnabled;
    LifecycleEvent _onDisabled;
    LifecycleEvent _onDisposed;
    TickEvent _onUpdated;
    TickEvent _onFixedUpdated;
    TickEvent _onLateUpdated;

    // Enable refuses to run until this is set, and Dispose calls Disable before clearing it.
    bool _initialized = false;
    bool _enabled = false;

    // The tick lists hold systems that are also in _systems, sorted by role so that a tick need
    // not cast each system. AddSystem and DelSystem have to update both sides together.
    Entities::TickList<IUpdateSystem> _updates;
    Entities::TickList<IFixedUpdateSystem> _fixedUpdates;
    Entities::TickList<ILateUpdateSystem> _lateUpdates;
};

} // namespace Corvel::Contexts
