#pragma once

#include <memory>
#include <typeindex>

#include "Engine/Core/EngineObject.h"
#include "Engine/Core/FrameHooks.h"
#include "Engine/Core/IClock.h"

namespace Engine {

class Component;
class EngineObject;
class GameObject;
class Scene;
class Transform;
struct RuntimeData;

// The engine's process-wide state in one place: scene objects and their lifecycle, scenes, time,
// frame hooks, layer names, services. Step drives one frame; Reset gives a fresh runtime (tests).
class Runtime {
public:
    // Runs the destroy steps of every live scene object, then drops all state: scenes, build list,
    // scene source, time, hooks, layer names (Layers::Reset), services, clock (back to the system clock).
    static void Reset();

    // One frame of `deltaTime` real seconds (not negative, finite); see docs/architecture.md for the
    // order. Calling it from inside a frame throws InvalidOperationException.
    static void Step(float deltaTime);
    static bool InFrame() noexcept;

    static FrameHooks& Hooks();

    // Source of RealtimeSinceStartup; null restores the system clock. Restarts the real-time origin.
    static void SetClock(std::shared_ptr<IClock> clock);
    static const IClock& Clock();

    // A process-wide service of type T (default constructible), made on first use and dropped by
    // Reset. A service plugs into the frame by subscribing to Hooks() in its constructor.
    template <class T>
    static std::shared_ptr<T> GetService() {
        std::shared_ptr<void>& slot = ServiceSlot(std::type_index(typeid(T)));
        if (!slot) slot = std::make_shared<T>();
        return std::static_pointer_cast<T>(slot);
    }

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;
    friend class ConstructionScope;
    friend class SceneManager;
    friend class Time;
    friend class RectTransform;
    friend void Detail::Destroy(const EngineObject* object, bool immediate);
    friend void Detail::DontDestroyOnLoad(const EngineObject* object);

    static RuntimeData& Data();
    static std::shared_ptr<void>& ServiceSlot(std::type_index type);

    // Lifecycle, used by the scene-object classes.
    static void Attach(GameObject& object, const std::shared_ptr<Component>& component);
    static void ReplaceTransform(GameObject& object, const std::shared_ptr<Transform>& transform);
    static void RunAttachLifecycle(GameObject& object, Component& component);
    template <void (Component::*Hook)()>
    static void Invoke(Component& component);
    static void AwakeComponent(Component& component);
    static void EnableComponent(Component& component);
    static void DisableComponent(Component& component);
    static void AddTicking(Component& component);
    static void RemoveTicking(Component& component);
    static void ForgetTicking(Component& component);
    static void SweepTickList();
    static bool TicksBefore(const Component* a, const Component* b);
    static void ActivateHierarchy(GameObject& object);
    static void DeactivateHierarchy(GameObject& object);
    static void UpdateActiveFlags(GameObject& object, bool parentActive);
    static void Detach(GameObject& object);
    static void FlushStarts();
    template <void (Component::*Hook)()>
    static void Walk();
    static void ProcessDestroyQueue();
    static void InitDefaults(RuntimeData& data);
    static void SetComponentEnabled(Component& component, bool enabled);
    static void SetObjectActive(GameObject& object, bool active);
    static void HierarchyChanged(GameObject& object, bool wasActiveInHierarchy);
    static void DestroyComponentNow(Component& component);
    static void DestroyObjectNow(GameObject& object);
    static void RequestDestroy(const EngineObject& object, bool immediate);
    static void KeepAcrossLoads(GameObject& object);
    static void EndConstruction();
    static Scene* CreationScene();
    static void DestroyAllIn(Scene& scene);
    static void ReleaseGraveyard(); // only when nothing is walking
};

} // namespace Engine
