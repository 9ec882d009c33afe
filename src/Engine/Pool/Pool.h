#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Pool/ObjectPool.h"

namespace Engine {

// The game's calls into the object pool (see ObjectPool).
class Pool {
public:
    template <PoolTemplate T>
    static std::shared_ptr<GameObject> Spawn(const std::shared_ptr<T>& source, Vector3 position,
                                             Quaternion rotation, const std::shared_ptr<Transform>& parent = nullptr) {
        return Runtime::GetService<ObjectPool>()->Spawn(source, position, rotation, parent);
    }

    // The copy's component C (null when it has none).
    template <class C, PoolTemplate T>
    static std::shared_ptr<C> Spawn(const std::shared_ptr<T>& source, Vector3 position, Quaternion rotation,
                                    const std::shared_ptr<Transform>& parent = nullptr) {
        std::shared_ptr<GameObject> instance = Runtime::GetService<ObjectPool>()->Spawn(source, position, rotation, parent);
        return instance ? instance->GetComponent<C>() : nullptr;
    }

    // A copy of a live scene object kept as a template (see ObjectPool::SpawnCopy).
    static std::shared_ptr<GameObject> SpawnCopy(const std::shared_ptr<GameObject>& original, Vector3 position,
                                                 Quaternion rotation, const std::shared_ptr<Transform>& parent = nullptr) {
        return Runtime::GetService<ObjectPool>()->SpawnCopy(original, position, rotation, parent);
    }

    static void Despawn(const std::shared_ptr<GameObject>& instance, float delay = 0.0f) {
        Runtime::GetService<ObjectPool>()->Despawn(instance, delay);
    }
    // The component's scene object.
    static void Despawn(const std::shared_ptr<Component>& component, float delay = 0.0f) {
        if (component) Despawn(component->GameObject(), delay);
    }
};

} // namespace Engine
