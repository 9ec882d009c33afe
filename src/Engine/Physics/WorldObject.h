#pragma once

#include <cstdint>

namespace Engine::Physics {

class PhysicsWorld;
namespace Detail {
struct Native;
}

// A stable reference to a world object that survives its destruction: Resolve gives null then.
struct ObjectRef {
    std::uint32_t slot = 0;
    std::uint32_t id = 0;
};

// Base of what a PhysicsWorld holds: a collider seen by queries, or a body moved by the simulation.
// Owned by the world; create and destroy through it.
class WorldObject {
public:
    enum class Kind { Collider, Body };

    WorldObject(const WorldObject&) = delete;
    WorldObject& operator=(const WorldObject&) = delete;
    virtual ~WorldObject();

    // Unique in its world and increasing in creation order; ties in query results fall to the lower id.
    std::uint32_t Id() const { return _id; }
    ObjectRef Ref() const { return {_slot, _id}; }
    Kind GetKind() const { return _kind; }
    PhysicsWorld& World() const { return *_world; }

    // Objects of one non-zero group never meet: no contacts, no trigger pairs, controllers pass.
    std::uint64_t Group() const { return _group; }
    void SetGroup(std::uint64_t group) { _group = group; }

    // The owner's pointer (the component), not owned.
    void* UserData() const { return _userData; }
    void SetUserData(void* data) { _userData = data; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    // The Bullet side, for the physics sources only.
    Detail::Native* NativeData() const { return _native; }

protected:
    WorldObject(PhysicsWorld& world, Kind kind, std::uint32_t slot, std::uint32_t id);

    friend class PhysicsWorld;
    // Widest first, so a collider's own flags and layer share the object's first cache line.
    PhysicsWorld* _world;
    std::uint64_t _group = 0;
    void* _userData = nullptr;
    Detail::Native* _native = nullptr;
    Kind _kind;
    std::uint32_t _slot;
    std::uint32_t _id;
    bool _enabled = true;
    bool _inWorld = false;
};

} // namespace Engine::Physics
