#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/EngineObject.h"
#include "Engine/Tasks/RoutineSet.h"

namespace Engine {

class GameObject;
class Transform;

// A piece of behaviour or data attached to one scene object. The engine calls the lifecycle
// hooks (see docs/architecture.md, "Lifecycle"):
//  - Awake once, when the object is active in its hierarchy (at attach, or at its first activation);
//  - OnEnable / OnDisable whenever "active in hierarchy and enabled" turns on / off;
//  - Start once, before the first Update and after the call that created the component returned;
//  - FixedUpdate, Update, LateUpdate each frame while started, enabled and active;
//  - OnDestroy once when destroyed (after OnDisable), if Awake ran.
// An exception thrown by a hook is logged as an error and the frame goes on.
class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override = default;

    // The owning scene object; null before attach and after destroy.
    std::shared_ptr<Engine::GameObject> GameObject() const;
    std::shared_ptr<Engine::Transform> Transform() const;

    bool Enabled() const noexcept { return _enabled; }
    void SetEnabled(bool enabled);
    // OnEnable ran and OnDisable has not: the object is active in its hierarchy and this is enabled.
    bool IsActiveAndEnabled() const noexcept { return _enabledState; }
    bool HasAwoken() const noexcept { return _awoken; }
    bool HasStarted() const noexcept { return _started; }

    // Frame-stepped routines run on the component and stop when it is disabled, its object
    // deactivated, or it is destroyed. Starting one while the component is not active and
    // enabled logs an error and gives an empty handle; otherwise it runs to its first wait
    // inside the call.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle) { _routines.Stop(handle); }
    void StopAllRoutines() { _routines.StopAll(); }
    std::size_t RoutineCount() const noexcept { return _routines.Count(); }

    // Lower runs first in every tick; equal orders run in creation order. Read once, at attach.
    virtual int ExecutionOrder() const { return 0; }

    // Queries on the owning scene object (null / empty when detached).
    template <class T>
    std::shared_ptr<T> GetComponent() const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponents() const;
    template <class T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    std::shared_ptr<T> GetComponentInParent(bool includeInactive = false) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void DestroyNow() override;

private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;

    RoutineSet _routines;
    Engine::GameObject* _gameObject = nullptr;
    std::uint64_t _sequence = 0; // creation order among components, for ties in execution order
    int _order = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledState = false;
    bool _started = false;
    bool _pendingStart = false;
    bool _ticking = false;      // ticks (its entry in the runtime's tick list is live)
    bool _inTickList = false;   // has an entry, live or waiting to be swept
    bool _constructing = false; // inside a construction batch: no lifecycle yet
    bool _destroying = false;
    bool _ticks = true;         // false for transforms, which never tick
};

} // namespace Engine

#include "Engine/Core/GameObject.h"
