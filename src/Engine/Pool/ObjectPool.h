#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// What the pool can make copies of: an object template (Engine::ObjectTemplate) or anything with
// its Instantiate(parent).
template <class T>
concept PoolTemplate = requires(const T& t, const std::shared_ptr<Transform>& parent) {
    { t.Instantiate(parent) } -> std::convertible_to<std::shared_ptr<GameObject>>;
};

// The engine service that keeps spawned copies of templates for reuse (game code goes through
// Pool). Spawn takes a parked copy of the template, or makes one, places it and activates it;
// Despawn deactivates a copy and parks it at the root of its scene for the next Spawn. Copies are
// not reset on reuse: their components keep their state and see OnDisable / OnEnable only.
// Parked copies belong to their scene and die with it; the pool skips dead ones.
class ObjectPool {
public:
    ObjectPool();
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // At the world position and rotation, under `parent` when one is given (null: a scene root).
    // Null when the template is null or its instantiation fails.
    template <PoolTemplate T>
    std::shared_ptr<GameObject> Spawn(const std::shared_ptr<T>& source, Vector3 position, Quaternion rotation,
                                      const std::shared_ptr<Transform>& parent = nullptr) {
        if (!source) return nullptr;
        return SpawnFrom(source.get(), source, [source](const std::shared_ptr<Transform>& p) {
            return std::shared_ptr<GameObject>(source->Instantiate(p));
        }, position, rotation, parent);
    }

    // Copies of a live scene object used as a template (an inactive prefab object in the scene),
    // made by ObjectTemplate::Clone and keyed by that object.
    std::shared_ptr<GameObject> SpawnCopy(const std::shared_ptr<GameObject>& original, Vector3 position,
                                          Quaternion rotation, const std::shared_ptr<Transform>& parent = nullptr);

    // Now (delay 0 or less), or after `delay` seconds of game time; an earlier despawn already
    // asked for holds. A parked copy and a destroyed one are ignored; an object the pool did not
    // make is deactivated with a warning.
    void Despawn(const std::shared_ptr<GameObject>& instance, float delay = 0.0f);

    // Copies of the template parked now, and copies made in all (for tests and tools).
    int ParkedCount(const void* source) const;
    int MadeCount(const void* source) const;

    // Runs the delayed despawns that are due; called in the frame's tween phase.
    void Tick();

private:
    using Factory = std::function<std::shared_ptr<GameObject>(const std::shared_ptr<Transform>&)>;

    struct Entry {
        std::shared_ptr<const void> source; // keeps the key's address from being reused
        Factory instantiate;
        std::vector<std::weak_ptr<GameObject>> parked;
        int made = 0;
    };

    struct Record {
        std::weak_ptr<GameObject> instance;
        Entry* entry = nullptr;
        bool parked = false;
        bool pending = false;
        float due = 0.0f;
    };

    std::shared_ptr<GameObject> SpawnFrom(const void* key, std::shared_ptr<const void> source, Factory factory,
                                          Vector3 position, Quaternion rotation,
                                          const std::shared_ptr<Transform>& parent);
    void DespawnNow(Record& record, GameObject& instance);
    void SweepDead();

    std::unordered_map<const void*, Entry> _entries;
    std::unordered_map<std::uint64_t, Record> _records; // by instance id
    std::vector<std::uint64_t> _pending;
    std::size_t _sweepAt = 64;
};

} // namespace Engine
