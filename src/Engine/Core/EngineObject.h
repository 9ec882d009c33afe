#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

// Base of everything the engine can destroy: scene objects and their components. Destroying
// marks the object dead and detaches it; holders keep a valid pointer that tests as none through
// IsAlive. Always owned by shared_ptr (make_shared); never copied.
class EngineObject : public virtual Object, public std::enable_shared_from_this<EngineObject> {
public:
    EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    ~EngineObject() override;

    // Engine objects alive now. A test that leaves more behind than it found leaked them: a
    // reference cycle, or a holder that outlived its scene.
    static std::size_t LiveCount() noexcept;
    // While tracking is on, every object made since can be listed by type (LiveTypeNames); the
    // count is kept either way.
    static void SetTracking(bool on);
    // The id the next object will get: objects made later have this id or a higher one.
    static std::uint64_t NextInstanceId() noexcept;
    // "Type" or "Type ×n" for each type of the tracked objects alive now whose id is madeFrom or
    // higher, sorted by name.
    static std::vector<std::string> LiveTypeNames(std::uint64_t madeFrom = 0);

    // Unique per process run, never reused; increases in creation order.
    std::uint64_t InstanceId() const noexcept { return _instanceId; }
    bool IsDestroyed() const noexcept { return _destroyed; }
    // A deferred Destroy was asked for and has not run yet; the object still lives until then.
    bool IsDestroyPending() const noexcept { return _destroyPending; }

protected:
    // Runs the object's destroy steps and detaches it. Called once by the runtime.
    virtual void DestroyNow() = 0;

    void MarkDestroyed() noexcept { _destroyed = true; }

private:
    friend class Runtime;
    friend class Destruction;

    std::uint64_t _instanceId;
    bool _destroyed = false;
    bool _destroyPending = false;
};

namespace Detail {
template <class T>
const EngineObject* AsEngineObject(const T* object) noexcept {
    if constexpr (std::is_base_of_v<EngineObject, T>)
        return object;
    else if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const EngineObject*>(object);
    else
        return nullptr;
}
void Destroy(const EngineObject* object, bool immediate);
void DontDestroyOnLoad(const EngineObject* object);
} // namespace Detail

// "Destroyed equals none": false for null and for an engine object that was destroyed; any
// other object is alive while it is held.
inline bool IsAlive(const EngineObject* object) noexcept { return object != nullptr && !object->IsDestroyed(); }

template <class T>
bool IsAlive(const std::shared_ptr<T>& object) noexcept {
    if (!object) return false;
    const EngineObject* engineObject = Detail::AsEngineObject(object.get());
    return engineObject == nullptr || !engineObject->IsDestroyed();
}

// The object behind a weak link while it is alive, else null: a destroyed engine object reads as
// none even while something still holds it.
template <class T>
std::shared_ptr<T> AliveOrNull(const std::weak_ptr<T>& reference) {
    std::shared_ptr<T> object = reference.lock();
    return IsAlive(object) ? object : nullptr;
}

// Destroys at the end of the current frame (after late updates); the object lives until then.
// Null, a destroyed object, a second request and objects that are not engine objects are ignored.
template <class T>
void Destroy(const std::shared_ptr<T>& object) {
    Detail::Destroy(Detail::AsEngineObject(object.get()), false);
}

// Destroys now: the disable and destroy steps run before this returns.
template <class T>
void DestroyImmediate(const std::shared_ptr<T>& object) {
    Detail::Destroy(Detail::AsEngineObject(object.get()), true);
}

// Keeps a scene object (or the scene object of a component) across single scene loads. The
// whole hierarchy goes with it: the mark applies to the object's root.
template <class T>
void DontDestroyOnLoad(const std::shared_ptr<T>& object) {
    Detail::DontDestroyOnLoad(Detail::AsEngineObject(object.get()));
}

} // namespace Engine
