/*
 * Hands out copies of templates and takes them back for reuse. SpawnFrom is the common path: it
 * revives a parked copy listed in the template's Entry, or has the Entry's factory make one and
 * files a Record for it under its instance id. Despawn finds that Record and either parks the copy
 * at once or queues its id, and Tick later parks the queued copies that are due. Records point
 * into _entries, so an Entry has to stay in the map while Records refer to it.
 */
#include "Engine/Pool/ObjectPool.h"

#include "Engine/Data/ObjectTemplate.h"

#include <fmt/format.h>

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

namespace Engine {

ObjectPool::ObjectPool() {
    _pending.reserve(64);
    Runtime::Hooks().OnTweens.Subscribe(Action<>::Bind<&ObjectPool::Tick>(this));
}

// Unsubscribing binds the same method and object as the constructor did, so that the hook does not
// call Tick on a destroyed pool.
ObjectPool::~ObjectPool() { Runtime::Hooks().OnTweens.Unsubscribe(Action<>::Bind<&ObjectPool::Tick>(this)); }

std::shared_ptr<GameObject> ObjectPool::SpawnCopy(const std::shared_ptr<GameObject>& original, Vector3 position,
                                                  Quaternion rotation, const std::shared_ptr<Transform>& parent) {
    if (!IsAlive(original)) return nullptr;
    std::weak_ptr<GameObject> weak = original;
    return SpawnFrom(original.get(), original, [weak](const std::shared_ptr<Transform>& p) -> std::shared_ptr<GameObject> {
        const auto source = weak.lock();
        return IsAlive(source) ? ObjectTemplate::Clone(*source, p) : nullptr;
    }, position, rotation, parent);
}

std::shared_ptr<GameObject> ObjectPool::SpawnFrom(const void* key, std::shared_ptr<const void> source, Factory factory,
                                                  Vector3 position, Quaternion rotation,
                                                  const std::shared_ptr<Transform>& parent) {
    // The source and factory are stored only on the first spawn for a key; later calls reuse the
    // stored ones and drop theirs. References to map elements survive a rehash, so both this
    // reference and Record::entry stay valid as other templates are added.
    auto [found, added] = _entries.try_emplace(key);
    Entry& entry = found->second;
    if (added) {
        entry.source = std::move(source);
        entry.instantiate = std::move(factory);
    }

    // The most recently parked copy is tried first, and each one is popped before it is checked,
    // so dead ones leave the list for good. With A alive and B dead in {A, B}, B is dropped, A is
    // returned and nothing is made.
    while (!entry.parked.empty()) {
        std::shared_ptr<GameObject> instance = entry.parked.back().lock();
        entry.parked.pop_back();
        if (!IsAlive(instance) || instance->IsDestroyPending()) continue;
        auto record = _records.find(instance->InstanceId());
        if (record == _records.end()) continue;
        // Cleared before activation: Despawn ignores a parked record, so an OnEnable that despawns
        // its own object would otherwise have no effect.
        record->second.parked = false;
        const auto& transform = instance->Transform();
        transform->SetParent(parent, false);
        transform->SetPosition(position);
        transform->SetRotation(rotation);
        instance->SetActive(true);
        return instance;
    }

    std::shared_ptr<GameObject> instance;
    {
        // Placed before its Awake and OnEnable run, as a copy made in place would be.
        ConstructionScope scope;
        instance = entry.instantiate(parent);
        if (!instance) return nullptr;
        const auto& transform = instance->Transform();
        transform->SetPosition(position);
        transform->SetRotation(rotation);
        instance->SetActive(true);
    }
    ++entry.made;
    // Sweeping only when the map reaches the threshold spares most spawns a walk over the whole
    // map.
    if (_records.size() >= _sweepAt) SweepDead();
    _records[instance->InstanceId()] = Record{instance, &entry, false, false, 0.0f};
    return instance;
}

void ObjectPool::Despawn(const std::shared_ptr<GameObject>& instance, float delay) {
    if (!IsAlive(instance)) return;
    auto found = _records.find(instance->InstanceId());
    if (found == _records.end()) {
        Log::Warning(fmt::format("{0} was not spawned by the object pool; deactivating it", instance->Name()),
                     instance.get());
        instance->SetActive(false);
        return;
    }
    Record& record = found->second;
    if (record.parked) return;
    if (delay > 0.0f) {
        const float due = Time::GameTime() + delay;
        // The id is queued once and only the earliest due time counts. With a despawn due at 105,
        // a call at 102 with delay 1 moves it to 103, while one with delay 10 (112) changes
        // nothing.
        if (!record.pending) {
            record.pending = true;
            record.due = due;
            _pending.push_back(instance->InstanceId());
        } else if (due < record.due) {
            record.due = due;
        }
        return;
    }
    DespawnNow(record, *instance);
}

void ObjectPool::DespawnNow(Record& record, GameObject& instance) {
    // An id still queued from a delayed request is not searched for here; Tick discards it on
    // finding this flag false.
    record.pending = false;
    if (instance.IsDestroyPending()) return; // going away: nothing to park
    // Set before SetActive, so a Despawn of the same object from its OnDisable returns early and
    // the copy is not parked twice.
    record.parked = true;
    instance.SetActive(false);
    // Off its parent, so the parent's destruction does not take the parked copy along.
    instance.Transform()->SetParent(nullptr, false);
    record.entry->parked.push_back(record.instance);
}

void ObjectPool::Tick() {
    if (_pending.empty()) return;
    const float now = Time::GameTime();
    // Goes by index because parking can run component code that appends to _pending. A finished id
    // is overwritten by the last one and i stays put, so the id moved in is examined next; order
    // in the queue is not kept.
    for (std::size_t i = 0; i < _pending.size();) {
        auto found = _records.find(_pending[i]);
        bool keep = false;
        if (found != _records.end() && found->second.pending) {
            Record& record = found->second;
            if (record.due > now) {
                keep = true;
            } else if (auto instance = record.instance.lock(); IsAlive(instance)) {
                DespawnNow(record, *instance);
            } else {
                record.pending = false;
            }
        }
        if (keep) {
            ++i;
        } else {
            _pending[i] = _pending.back();
            _pending.pop_back();
        }
    }
}

// Dead copies stay listed until a spawn pops them, so they are filtered out here instead of
// relying on the list's size.
int ObjectPool::ParkedCount(const void* source) const {
    auto found = _entries.find(source);
    if (found == _entries.end()) return 0;
    int count = 0;
    for (const auto& parked : found->second.parked)
        if (IsAlive(parked.lock())) ++count;
    return count;
}

int ObjectPool::MadeCount(const void* source) const {
    auto found = _entries.find(source);
    return found == _entries.end() ? 0 : found->second.made;
}

void ObjectPool::SweepDead() {
    std::erase_if(_records, [](const auto& pair) {
        auto instance = pair.second.instance.lock();
        return !IsAlive(instance);
    });
    // The next sweep waits until the map has doubled: 100 survivors give 200, while 10 give the
    // minimum of 64.
    _sweepAt = std::max<std::size_t>(64, _records.size() * 2);
}

} // namespace Engine
