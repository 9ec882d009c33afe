/*
 * Numbers engine objects, counts the living ones and, while tracking is on, keeps their addresses
 * so that leftovers can be listed by type. The constructor and destructor change the count each
 * time, but take the lock and touch the set only while the flag is on. Objects made before
 * tracking was switched on are therefore counted but not listed.
 */
#include "Engine/Core/EngineObject.h"

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <typeinfo>
#include <unordered_set>

#include <cxxabi.h>

namespace Engine {
namespace {
std::uint64_t s_nextInstanceId = 1;
std::atomic<std::size_t> s_live{0};

struct Tracking {
    std::mutex mutex;
    std::atomic<bool> on{false};
    std::unordered_set<const EngineObject*> objects;
};

Tracking& Tracked() {
    static Tracking* tracking = new Tracking(); // outlives every static object that may hold engine objects
    return *tracking;
}

std::string Demangled(const char* name) {
    int status = 0;
    // The returned buffer comes from malloc, hence the free below; if demangling fails, the raw
    // name is used.
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && readable ? readable : name;
    std::free(readable);
    return result;
}
} // namespace

EngineObject::EngineObject() : _instanceId(s_nextInstanceId++) {
    s_live.fetch_add(1, std::memory_order_relaxed);
    Tracking& tracking = Tracked();
    if (tracking.on.load(std::memory_order_relaxed)) {
        std::lock_guard lock(tracking.mutex);
        tracking.objects.insert(this);
    }
}

EngineObject::~EngineObject() {
    s_live.fetch_sub(1, std::memory_order_relaxed);
    Tracking& tracking = Tracked();
    if (tracking.on.load(std::memory_order_relaxed)) {
        std::lock_guard lock(tracking.mutex);
        // Erasing an address that was never inserted does nothing, so objects older than the
        // tracking are fine here.
        tracking.objects.erase(this);
    }
}

std::size_t EngineObject::LiveCount() noexcept { return s_live.load(std::memory_order_relaxed); }

void EngineObject::SetTracking(bool on) {
    Tracking& tracking = Tracked();
    std::lock_guard lock(tracking.mutex);
    tracking.on.store(on, std::memory_order_relaxed);
    // Destructors skip the set while tracking is off, so entries left in it would dangle.
    if (!on) tracking.objects.clear();
}

std::uint64_t EngineObject::NextInstanceId() noexcept { return s_nextInstanceId; }

std::vector<std::string> EngineObject::LiveTypeNames(std::uint64_t madeFrom) {
    Tracking& tracking = Tracked();
    std::map<std::string, std::size_t> counts;
    {
        std::lock_guard lock(tracking.mutex);
        // EngineObject is polymorphic, so typeid of the dereferenced pointer names the most
        // derived type.
        for (const EngineObject* object : tracking.objects)
            if (object->InstanceId() >= madeFrom) ++counts[Demangled(typeid(*object).name())];
    }
    std::vector<std::string> names;
    for (const auto& [name, count] : counts)
        names.push_back(count == 1 ? name : name + " \u00d7" + std::to_string(count));
    return names;
}

} // namespace Engine
