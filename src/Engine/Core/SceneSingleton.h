#pragma once

#include <memory>

#include "Engine/Core/EngineObject.h"

namespace Engine {

// The registered instance of a component the game keeps one of (a manager that registers itself
// when it wakes). The link is weak: the scene owns the component, and a destroyed one reads as
// none. Which instance wins when two wake is the component's own rule (Register or Claim).
template <class T>
class SceneSingleton {
public:
    static std::shared_ptr<T> Get() { return AliveOrNull(s_instance); }
    // The newest wins.
    static void Register(const std::shared_ptr<T>& instance) { s_instance = instance; }
    // The first live one wins; true when `instance` is the registered one now.
    static bool Claim(const std::shared_ptr<T>& instance) {
        if (const auto current = Get(); current && current != instance) return false;
        s_instance = instance;
        return true;
    }
    // Drops the registration only while it is still `instance`'s (a newer one stays).
    static void Unregister(const T* instance) {
        if (s_instance.lock().get() == instance) s_instance.reset();
    }
    static void Reset() { s_instance.reset(); }

private:
    static inline std::weak_ptr<T> s_instance;
};

} // namespace Engine
