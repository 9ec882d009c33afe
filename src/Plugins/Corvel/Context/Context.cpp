/*
 * Keeps the values and systems of one context and runs its lifecycle. A system takes part through
 * the role interfaces it implements, which are found by casting: Init, Enable, Disable and Dispose
 * walk the whole set, while ticks run from separate lists that AddSystem and DelSystem maintain.
 * The two state flags decide which calls are accepted and which callbacks a late-added or removed
 * system still gets. Events are raised last, once the change they report is in place.
 */
#include "Plugins/Corvel/Context/Context.h"

#include "Engine/Core/Log.h"
#include "Plugins/Corvel/Context/Systems/IDisableSystem.h"
#include "Plugins/Corvel/Context/Systems/IDisposeSystem.h"
#include "Plugins/Corvel/Context/Systems/IEnableSystem.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Corvel::Contexts {
namespace {

// Lifecycle passes walk the live set; a system added or removed by a role is the caller's error.
template <class Role, class Call>
void WalkLive(const IContext::SystemSet& systems, Call&& call) {
    // The version is taken once and checked after each role call, so a change to the set shows up
    // right after the system that caused it.
    const auto version = systems.Version();
    for (std::size_t i = 0; i < systems.SlotCount(); ++i) {
        const SystemPtr* slot = systems.SlotAt(i);
        if (!slot) continue;
        const SystemPtr system = *slot; // the slot may move if a role changes the set
        if (auto* role = dynamic_cast<Role*>(system.get())) {
            call(*role);
            systems.CheckVersion(version);
        }
    }
}

} // namespace

// Values

bool Context::AddValue(int key, Engine::ObjectPtr value) {
    // The value is passed on as a copy because the event below still needs it.
    if (!_values.TryAdd(key, value)) return false;
    _onValueAdded.Invoke(key, value);
    return true;
}

void Context::SetValue(int key, Engine::ObjectPtr value) {
    _values.Set(key, value);
    // Raised even when the new value equals the old one; nothing is compared.
    _onValueChanged.Invoke(key, value);
}

bool Context::DelValue(int key) {
    Engine::ObjectPtr removed;
    return DelValue(key, removed);
}

bool Context::DelValue(int key, Engine::ObjectPtr& removed) {
    // The removed object is held in the out parameter, so subscribers can still use it although
    // the key is already gone.
    if (!_values.Remove(key, &removed)) return false;
    _onValueDeleted.Invoke(key, removed);
    return true;
}

Engine::ObjectPtr Context::GetValue(int key) const {
    const Engine::ObjectPtr* value = _values.Find(key);
    // A missing key and a stored null look the same here; TryGetValue tells them apart, returning
    // true for the stored null.
    return value ? *value : nullptr;
}

bool Context::TryGetValue(int id, Engine::ObjectPtr& value) const {
    const Engine::ObjectPtr* stored = _values.Find(id);
    value = stored ? *stored : nullptr;
    return stored != nullptr;
}

// Systems

bool Context::AddSystem(const SystemPtr& system) {
    if (!system || !_systems.Add(system)) return false;
    const SystemPtr keep = system; // the caller's reference may be one a role drops
    // Catches the newcomer up with the context's state: on an initialized but not enabled context
    // only Init runs now, and Enable comes with the later walk. Before Init neither runs.
    if (_initialized)
        if (auto* init = dynamic_cast<IInitSystem*>(keep.get())) init->Init(*this);
    if (_enabled)
        if (auto* enable = dynamic_cast<IEnableSystem*>(keep.get())) enable->Enable(*this);
    // A system with several tick roles joins several lists. This comes after Init and Enable, so a
    // system is not ticked before it is set up.
    if (auto update = std::dynamic_pointer_cast<IUpdateSystem>(keep)) _updates.Add(std::move(update));
    if (auto fixedUpdate = std::dynamic_pointer_cast<IFixedUpdateSystem>(keep)) _fixedUpdates.Add(std::move(fixedUpdate));
    if (auto lateUpdate = std::dynamic_pointer_cast<ILateUpdateSystem>(keep)) _lateUpdates.Add(std::move(lateUpdate));
    _onSystemAdded.Invoke(keep);
    return true;
}

bool Context::DelSystem(const SystemPtr& system) {
    if (!system || !_systems.Remove(system)) return false;
    const SystemPtr keep = system;
    // Leaving the tick lists first means Disable and Dispose run on a system that no longer ticks.
    if (auto* update = dynamic_cast<IUpdateSystem*>(keep.get())) _updates.Remove(update);
    if (auto* fixedUpdate = dynamic_cast<IFixedUpdateSystem*>(keep.get())) _fixedUpdates.Remove(fixedUpdate);
    if (auto* lateUpdate = dynamic_cast<ILateUpdateSystem*>(keep.get())) _lateUpdates.Remove(lateUpdate);
    // Mirrors AddSystem in reverse: Disable before Dispose, each only if the context has reached
    // the matching state.
    if (_enabled)
        if (auto* disable = dynamic_cast<IDisableSystem*>(keep.get())) disable->Disable(*this);
    if (_initialized)
        if (auto* dispose = dynamic_cast<IDisposeSystem*>(keep.get())) dispose->Dispose(*this);
    _onSystemRemoved.Invoke(keep);
    return true;
}

// Lifecycle

void Context::Init() {
    if (_initialized) {
        Engine::Log::Warning("Context with name " + _name + " is already initialized!", this);
        return;
    }
    WalkLive<IInitSystem>(_systems, [this](IInitSystem& s) { s.Init(*this); });
    // Set after the walk, so systems see Initialized() as false during their Init, and an
    // exception from one leaves the context uninitialized.
    _initialized = true;
    _onInitiazized.Invoke();
}

void Context::Enable() {
    if (_enabled) {
        Engine::Log::Warning("Context with name " + _name + " is already enabled!", this);
        return;
    }
    if (!_initialized) {
        Engine::Log::Error("You can enable context only after initialize! Context: " + _name, this);
        return;
    }
    WalkLive<IEnableSystem>(_systems, [this](IEnableSystem& s) { s.Enable(*this); });
    _enabled = true;
    _onEnabled.Invoke();
}

void Context::Disable() {
    if (!_enabled) {
        Engine::Log::Warning("Context with " + _name + " is not enabled!", this);
        return;
    }
    WalkLive<IDisableSystem>(_systems, [this](IDisableSystem& s) { s.Disable(*this); });
    // Cleared after the walk, so Enabled() is still true while systems handle Disable.
    _enabled = false;
    _onDisabled.Invoke();
}

void Context::Dispose() {
    // Only a warning: the dispose walk and the event still run.
    if (!_initialized) Engine::Log::Warning("Context with name " + _name + " is not initialized!", this);
    if (_enabled) Disable();
    WalkLive<IDisposeSystem>(_systems, [this](IDisposeSystem& s) { s.Dispose(*this); });
    // The systems stay in the set and the tick lists, so a later Init walks them again.
    _initialized = false;
    _onDisposed.Invoke();
}

// Ticks

void Context::OnUpdate(float deltaTime) {
    if (!_enabled) {
        Engine::Log::Error("You can update context if it's enabled! Context " + _name, this);
        return;
    }
    // The state is checked once per tick, so a system that disables the context during the run
    // does not hold back the event below.
    _updates.Run([&](IUpdateSystem& s) { s.Update(*this, deltaTime); });
    _onUpdated.Invoke(deltaTime);
}

void Context::OnFixedUpdate(float deltaTime) {
    if (!_enabled) {
        Engine::Log::Error("You can update context if it's enabled! Context " + _name, this);
        return;
    }
    _fixedUpdates.Run([&](IFixedUpdateSystem& s) { s.FixedUpdate(*this, deltaTime); });
    _onFixedUpdated.Invoke(deltaTime);
}

void Context::OnLateUpdate(float deltaTime) {
    if (!_enabled) {
        Engine::Log::Error("You can update context if it's enabled! Context " + _name, this);
        return;
    }
    _lateUpdates.Run([&](ILateUpdateSystem& s) { s.LateUpdate(*this, deltaTime); });
    _onLateUpdated.Invoke(deltaTime);
}

} // namespace Corvel::Contexts
