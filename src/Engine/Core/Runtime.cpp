#include "Engine/Core/Runtime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <exception>
#include <iterator>

#include "Engine/Core/Component.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/RuntimeData.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Layers.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/MainLoopQueue.h"

namespace Engine {
namespace {

class SystemClock final : public IClock {
public:
    double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

// Counts walks and hook calls in progress; destroyed objects are only freed when it is zero.
struct Busy {
    explicit Busy(RuntimeData& data) : _data(data) { ++_data.hookDepth; }
    ~Busy() { --_data.hookDepth; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    RuntimeData& _data;
};

template <class T>
std::shared_ptr<T> SharedOf(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

constexpr std::size_t TICKS = 3;

} // namespace

// The tick hooks, each with its list in RuntimeData::tickers.
template <void (Component::*Hook)()>
struct TickOf;
template <>
struct TickOf<&Component::FixedUpdate> {
    static constexpr std::size_t index = 0;
};
template <>
struct TickOf<&Component::Update> {
    static constexpr std::size_t index = 1;
};
template <>
struct TickOf<&Component::LateUpdate> {
    static constexpr std::size_t index = 2;
};

namespace {

// Completions of file, web and resource operations resume their awaiters here.
void PumpMainLoop() {
    try {
        MainLoopQueue::Main().Pump();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("Unknown exception in a main-loop action.");
    }
}

} // namespace

// ---------------------------------------------------------------- state

void Runtime::InitDefaults(RuntimeData& data) {
    data.clock = std::make_shared<SystemClock>();
    data.time.clockOrigin = data.clock->Now();
    auto untitled = Scene::Make("Untitled", -1, "");
    untitled->_loaded = true;
    data.scenes.loaded.push_back(untitled);
    data.scenes.active = untitled;
    data.scenes.dontDestroyOnLoad = Scene::Make("DontDestroyOnLoad", -1, "");
    data.scenes.dontDestroyOnLoad->_loaded = true;
}

RuntimeData& Runtime::Data() {
    static RuntimeData data = [] {
        RuntimeData fresh;
        InitDefaults(fresh);
        return fresh;
    }();
    return data;
}

std::shared_ptr<void>& Runtime::ServiceSlot(std::type_index type) { return Data().services[type]; }

FrameHooks& Runtime::Hooks() { return Data().hooks; }

void Runtime::SetClock(std::shared_ptr<IClock> clock) {
    RuntimeData& d = Data();
    d.clock = clock ? std::move(clock) : std::make_shared<SystemClock>();
    d.time.clockOrigin = d.clock->Now();
}

const IClock& Runtime::Clock() { return *Data().clock; }

bool Runtime::InFrame() noexcept { return Data().inStep; }

void Runtime::Reset() {
    RuntimeData& d = Data();
    if (d.inStep) throw InvalidOperationException("Runtime::Reset called inside a frame.");
    d.constructionDepth = 0;
    // Destroy steps first, while services and hooks still exist.
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        auto scenes = d.scenes.loaded;
        scenes.push_back(d.scenes.dontDestroyOnLoad);
        for (const auto& scene : scenes) {
            if (!scene || scene->_roots.empty()) continue;
            any = true;
            DestroyAllIn(*scene);
        }
        if (!any) break;
    }
    d.destroyQueue.clear();
    d.pendingStarts.clear();
    d.batch.clear();
    ReleaseGraveyard();
    // Services may unsubscribe from hooks as they go.
    auto services = std::move(d.services);
    d.services.clear();
    services.clear();
    SceneManager::ResetState();
    d = RuntimeData{};
    InitDefaults(d);
    Layers::Reset();
}

// ---------------------------------------------------------------- hooks and tick lists

template <void (Component::*Hook)()>
void Runtime::Invoke(Component& component) {
    Busy busy(Data());
    try {
        (component.*Hook)();
    } catch (const std::exception& e) {
        Log::Error(e.what(), &component);
    } catch (...) {
        Log::Error("Unknown exception in a component hook.", &component);
    }
}

bool Runtime::TicksBefore(const Component* a, const Component* b) {
    return a->_order != b->_order ? a->_order < b->_order : a->_sequence < b->_sequence;
}

// A class that does not override a tick hook is left out of that tick: the function the hook runs
// for a component (GCC's bound member pointer extension) is compared with the base's own, once,
// when the component enters the tick list. Other compilers call every hook.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#endif
void Runtime::AddTicking(Component& component) {
    if (component._ticking) return;
    RuntimeData& d = Data();
    component._ticking = true;
    d.tickListDirty = true;
    if (!component._inTickList) {
        component._inTickList = true;
#if defined(__GNUC__) && !defined(__clang__)
        using Hook = void (Component::*)();
        using HookFunction = void (*)(Component*);
        static const std::array<Hook, TICKS> hooks{&Component::FixedUpdate, &Component::Update,
                                                   &Component::LateUpdate};
        static const std::array<HookFunction, TICKS> base{reinterpret_cast<HookFunction>(&Component::FixedUpdate),
                                                          reinterpret_cast<HookFunction>(&Component::Update),
                                                          reinterpret_cast<HookFunction>(&Component::LateUpdate)};
        std::uint8_t overridden = 0;
        for (std::size_t i = 0; i < TICKS; ++i)
            if (reinterpret_cast<HookFunction>(component.*hooks[i]) != base[i]) overridden |= std::uint8_t(1u << i);
#else
        const std::uint8_t overridden = (1u << TICKS) - 1;
#endif
        d.tickAdds.push_back({&component, overridden});
    }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void Runtime::RemoveTicking(Component& component) {
    if (!component._ticking) return;
    component._ticking = false;
    Data().tickListDirty = true;
}

void Runtime::ForgetTicking(Component& component) {
    RemoveTicking(component);
    if (!component._inTickList) return;
    component._inTickList = false;
    RuntimeData& d = Data();
    // The entry must go before the component can be freed.
    auto it = std::lower_bound(d.ticking.begin(), d.ticking.end(), &component,
                               [](const RuntimeData::TickEntry& e, const Component* c) { return TicksBefore(e.component, c); });
    if (it != d.ticking.end() && it->component == &component) {
        d.ticking.erase(it);
        // The per-tick lists drop it at the sweep before the next walk.
        d.tickListDirty = true;
        return;
    }
    auto added = std::find_if(d.tickAdds.begin(), d.tickAdds.end(),
                              [&](const RuntimeData::TickEntry& e) { return e.component == &component; });
    if (added != d.tickAdds.end()) d.tickAdds.erase(added);
}

void Runtime::SweepTickList() {
    RuntimeData& d = Data();
    if (!d.tickListDirty) return;
    d.tickListDirty = false;
    auto before = [](const RuntimeData::TickEntry& a, const RuntimeData::TickEntry& b) {
        return TicksBefore(a.component, b.component);
    };
    std::sort(d.tickAdds.begin(), d.tickAdds.end(), before);
    d.tickMerge.clear();
    for (auto& list : d.tickers) list.clear();
    auto keep = [&](const RuntimeData::TickEntry& e) {
        if (!e.component->_ticking) {
            e.component->_inTickList = false;
            return;
        }
        d.tickMerge.push_back(e);
        for (std::size_t i = 0; i < TICKS; ++i)
            if ((e.hooks >> i) & 1u) d.tickers[i].push_back(e.component);
    };
    auto a = d.ticking.begin();
    auto b = d.tickAdds.begin();
    while (a != d.ticking.end() || b != d.tickAdds.end()) {
        if (b == d.tickAdds.end() || (a != d.ticking.end() && before(*a, *b)))
            keep(*a++);
        else
            keep(*b++);
    }
    d.ticking.swap(d.tickMerge);
    // The spare becomes the next sweep's output: as large as this one, so it does not grow then.
    if (d.tickMerge.capacity() < d.ticking.capacity()) d.tickMerge.reserve(d.ticking.capacity());
    d.tickAdds.clear();
}

template <void (Component::*Hook)()>
void Runtime::Walk() {
    RuntimeData& d = Data();
    SweepTickList();
    const std::vector<Component*>& tickers = d.tickers[TickOf<Hook>::index];
    d.snapshot.assign(tickers.begin(), tickers.end());
    Busy busy(d);
    for (Component* component : d.snapshot) {
        if (component->IsDestroyed()) continue;
        try {
            (component->*Hook)();
        } catch (const std::exception& e) {
            Log::Error(e.what(), component);
        } catch (...) {
            Log::Error("Unknown exception in a component hook.", component);
        }
    }
}

void Runtime::FlushStarts() {
    RuntimeData& d = Data();
    if (d.pendingStarts.empty()) return;
    Busy busy(d);
    std::sort(d.pendingStarts.begin(), d.pendingStarts.end(),
              [](const auto& a, const auto& b) { return TicksBefore(a.get(), b.get()); });
    // Starts asked for by a Start run in this same pass.
    for (std::size_t i = 0; i < d.pendingStarts.size(); ++i) {
        Component* c = d.pendingStarts[i].get();
        c->_pendingStart = false;
        if (c->IsDestroyed() || c->_started || !c->_enabledState) continue;
        c->_started = true;
        Invoke<&Component::Start>(*c);
        if (!c->IsDestroyed() && c->_enabledState) AddTicking(*c);
    }
    d.pendingStarts.clear();
}

// ---------------------------------------------------------------- lifecycle

void Runtime::AwakeComponent(Component& c) {
    if (c._awoken || c._constructing || c.IsDestroyed()) return;
    c._awoken = true;
    Invoke<&Component::Awake>(c);
}

void Runtime::EnableComponent(Component& c) {
    c._enabledState = true;
    Invoke<&Component::OnEnable>(c);
    if (!c._enabledState || c.IsDestroyed() || !c._ticks) return;
    if (c._started) {
        AddTicking(c);
    } else if (!c._pendingStart) {
        c._pendingStart = true;
        Data().pendingStarts.push_back(SharedOf(c));
    }
}

void Runtime::DisableComponent(Component& c) {
    if (!c._enabledState) return;
    c._enabledState = false;
    RemoveTicking(c);
    c._routines.StopAll();
    Invoke<&Component::OnDisable>(c);
}

void Runtime::RunAttachLifecycle(GameObject& object, Component& component) {
    if (!object._activeInHierarchy) return;
    AwakeComponent(component);
    if (object._activeInHierarchy && component._gameObject == &object && component._awoken && component._enabled &&
        !component._enabledState)
        EnableComponent(component);
}

void Runtime::Attach(GameObject& object, const std::shared_ptr<Component>& component) {
    RuntimeData& d = Data();
    component->_gameObject = &object;
    component->_sequence = d.nextSequence++;
    component->_order = component->ExecutionOrder();
    object._components.push_back(component);
    if (d.constructionDepth > 0) {
        component->_constructing = true;
        d.batch.push_back(component);
        return;
    }
    {
        Busy busy(d);
        RunAttachLifecycle(object, *component);
    }
    ReleaseGraveyard();
}

void Runtime::ReplaceTransform(GameObject& object, const std::shared_ptr<Transform>& transform) {
    RuntimeData& d = Data();
    std::shared_ptr<Transform> old = object._transform;
    transform->_parent = old->_parent;
    transform->_children = std::move(old->_children);
    old->_children.clear();
    transform->_childTransforms = std::move(old->_childTransforms);
    old->_childTransforms.clear();
    if (Transform* parent = old->_parent)
        std::replace(parent->_childTransforms.begin(), parent->_childTransforms.end(), old.get(), transform.get());
    for (const auto& child : transform->_children) {
        child->_transform->_parent = transform.get();
        child->_transform->WorldChanged();
    }
    old->_parent = nullptr;
    old->WorldChanged();
    old->MarkDestroyed();
    old->_gameObject = nullptr;
    d.graveyard.push_back(old);

    transform->_gameObject = &object;
    transform->_sequence = d.nextSequence++;
    transform->_order = transform->ExecutionOrder();
    object._transform = transform;
    object._components[0] = transform;
    ++GameObject::s_transformReplacements;
    if (transform->_isRect) static_cast<RectTransform*>(transform.get())->ApplyLayout();
    if (d.constructionDepth > 0) {
        transform->_constructing = true;
        d.batch.push_back(transform);
        return;
    }
    {
        Busy busy(d);
        RunAttachLifecycle(object, *transform);
    }
    ReleaseGraveyard();
}

void Runtime::UpdateActiveFlags(GameObject& object, bool parentActive) {
    object._activeInHierarchy = object._activeSelf && parentActive;
    for (const auto& child : object._transform->_children) UpdateActiveFlags(*child, object._activeInHierarchy);
}

void Runtime::ActivateHierarchy(GameObject& object) {
    RuntimeData& d = Data();
    const std::size_t base = d.scratch.size();
    for (const auto& c : object._components) d.scratch.push_back(c.get());
    const std::size_t end = d.scratch.size();
    // Creation for every component first, then enabling: both in the order added.
    for (std::size_t i = base; i < end; ++i) {
        if (!object._activeInHierarchy || object.IsDestroyed()) break;
        auto* c = static_cast<Component*>(d.scratch[i]);
        if (c->_gameObject == &object) AwakeComponent(*c);
    }
    for (std::size_t i = base; i < end; ++i) {
        if (!object._activeInHierarchy || object.IsDestroyed()) break;
        auto* c = static_cast<Component*>(d.scratch[i]);
        if (c->_gameObject == &object && c->_awoken && c->_enabled && !c->_enabledState && !c->_constructing)
            EnableComponent(*c);
    }
    d.scratch.resize(base);
    for (const auto& child : object._transform->_children) d.scratch.push_back(child.get());
    const std::size_t childEnd = d.scratch.size();
    for (std::size_t i = base; i < childEnd; ++i) {
        auto* child = static_cast<GameObject*>(d.scratch[i]);
        if (!object._activeInHierarchy || object.IsDestroyed()) break;
        if (!child->IsDestroyed() && child->_activeInHierarchy && child->ParentObject() == &object)
            ActivateHierarchy(*child);
    }
    d.scratch.resize(base);
}

void Runtime::DeactivateHierarchy(GameObject& object) {
    RuntimeData& d = Data();
    const std::size_t base = d.scratch.size();
    for (const auto& c : object._components) d.scratch.push_back(c.get());
    const std::size_t end = d.scratch.size();
    for (std::size_t i = base; i < end; ++i) {
        if (object._activeInHierarchy) break;
        auto* c = static_cast<Component*>(d.scratch[i]);
        if (c->_gameObject == &object) DisableComponent(*c);
    }
    d.scratch.resize(base);
    for (const auto& child : object._transform->_children) d.scratch.push_back(child.get());
    const std::size_t childEnd = d.scratch.size();
    for (std::size_t i = base; i < childEnd; ++i) {
        auto* child = static_cast<GameObject*>(d.scratch[i]);
        if (object._activeInHierarchy) break;
        if (!child->IsDestroyed() && !child->_activeInHierarchy && child->ParentObject() == &object)
            DeactivateHierarchy(*child);
    }
    d.scratch.resize(base);
}

void Runtime::HierarchyChanged(GameObject& object, bool wasActiveInHierarchy) {
    GameObject* parent = object.ParentObject();
    UpdateActiveFlags(object, parent == nullptr || parent->_activeInHierarchy);
    if (object._activeInHierarchy == wasActiveInHierarchy) return;
    {
        Busy busy(Data());
        if (object._activeInHierarchy)
            ActivateHierarchy(object);
        else
            DeactivateHierarchy(object);
    }
    ReleaseGraveyard();
}

void Runtime::SetObjectActive(GameObject& object, bool active) {
    if (object.IsDestroyed() || object._activeSelf == active) return;
    const bool was = object._activeInHierarchy;
    object._activeSelf = active;
    HierarchyChanged(object, was);
}

void Runtime::SetComponentEnabled(Component& c, bool enabled) {
    if (c._enabled == enabled) return;
    c._enabled = enabled;
    if (c._gameObject == nullptr || c.IsDestroyed() || c._constructing || c._destroying) return;
    {
        Busy busy(Data());
        if (enabled) {
            if (c._gameObject->_activeInHierarchy && c._awoken && !c._enabledState) EnableComponent(c);
        } else {
            DisableComponent(c);
        }
    }
    ReleaseGraveyard();
}

// ---------------------------------------------------------------- destroy

void Runtime::Detach(GameObject& object) {
    RuntimeData& d = Data();
    Transform& t = *object._transform;
    std::vector<std::shared_ptr<GameObject>>* list = nullptr;
    if (t._parent != nullptr)
        list = &t._parent->_children;
    else if (object._scene != nullptr)
        list = &object._scene->_roots;
    if (list != nullptr) {
        // From the back: a hierarchy detaches its children last first, and a scene's teardown
        // keeps its next root at the back, so each erase moves nothing.
        auto it = std::find_if(list->rbegin(), list->rend(), [&](const auto& o) { return o.get() == &object; });
        if (it != list->rend()) {
            const auto at = std::next(it).base() - list->begin();
            d.graveyard.push_back(std::move(*it));
            list->erase(list->begin() + at);
            if (t._parent != nullptr) t._parent->_childTransforms.erase(t._parent->_childTransforms.begin() + at);
        }
    }
    t._parent = nullptr;
    t.WorldChanged();
    object._scene = nullptr;
}

void Runtime::DestroyComponentNow(Component& c) {
    if (c.IsDestroyed() || c._destroying) return;
    RuntimeData& d = Data();
    Busy busy(d);
    c._destroying = true;
    GameObject* object = c._gameObject;
    if (object != nullptr && !c._constructing) {
        DisableComponent(c);
        if (c._awoken) Invoke<&Component::OnDestroy>(c);
    }
    c.MarkDestroyed();
    ForgetTicking(c);
    if (object != nullptr) {
        auto& list = object->_components;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == &c; });
        if (it != list.end()) {
            d.graveyard.push_back(std::move(*it));
            list.erase(it);
        }
    }
    c._gameObject = nullptr;
}

void Runtime::DestroyObjectNow(GameObject& object) {
    if (object.IsDestroyed() || object._destroying) return;
    RuntimeData& d = Data();
    Busy busy(d);
    // Keep the root alive while its steps run, whoever drops it.
    d.graveyard.push_back(SharedOf(object));

    // The hierarchy, parents before children.
    const std::size_t base = d.scratch.size();
    d.scratch.push_back(&object);
    for (std::size_t i = base; i < d.scratch.size(); ++i) {
        auto* o = static_cast<GameObject*>(d.scratch[i]);
        o->_destroying = true;
        for (const auto& child : o->_transform->_children)
            if (!child->_destroying && !child->IsDestroyed()) d.scratch.push_back(child.get());
    }
    const std::size_t objectsEnd = d.scratch.size();
    for (std::size_t i = base; i < objectsEnd; ++i)
        for (const auto& c : static_cast<GameObject*>(d.scratch[i])->_components) d.scratch.push_back(c.get());
    const std::size_t componentsEnd = d.scratch.size();

    // Every disable step, then every destroy step.
    for (std::size_t i = objectsEnd; i < componentsEnd; ++i) {
        auto* c = static_cast<Component*>(d.scratch[i]);
        if (c->_gameObject != nullptr && !c->_constructing) DisableComponent(*c);
    }
    for (std::size_t i = objectsEnd; i < componentsEnd; ++i) {
        auto* c = static_cast<Component*>(d.scratch[i]);
        if (c->IsDestroyed() || c->_destroying || c->_gameObject == nullptr || c->_constructing || !c->_awoken) continue;
        c->_destroying = true;
        Invoke<&Component::OnDestroy>(*c);
    }
    // Children a destroy step attached meanwhile go too.
    for (std::size_t i = base; i < objectsEnd; ++i) {
        auto& children = static_cast<GameObject*>(d.scratch[i])->_transform->_children;
        for (std::size_t k = children.size(); k-- > 0;) {
            if (k >= children.size()) continue;
            GameObject& child = *children[k];
            if (!child._destroying && !child.IsDestroyed()) DestroyObjectNow(child);
        }
    }
    // Detach, children first.
    for (std::size_t i = objectsEnd; i-- > base;) {
        auto* o = static_cast<GameObject*>(d.scratch[i]);
        Detach(*o);
        o->MarkDestroyed();
        for (auto& c : o->_components) {
            c->MarkDestroyed();
            ForgetTicking(*c);
            c->_gameObject = nullptr;
            d.graveyard.push_back(std::move(c));
        }
        o->_components.clear();
        o->_transform->_children.clear();
        o->_transform->_childTransforms.clear();
    }
    d.scratch.resize(base);
}

void Runtime::RequestDestroy(const EngineObject& target, bool immediate) {
    if (target.IsDestroyed()) return;
    if (const auto* t = dynamic_cast<const Transform*>(&target); t != nullptr && t->_gameObject != nullptr)
        throw InvalidOperationException("A transform cannot be destroyed on its own; destroy its scene object.");
    auto& object = const_cast<EngineObject&>(target);
    RuntimeData& d = Data();
    if (!immediate) {
        if (object._destroyPending) return;
        object._destroyPending = true;
        d.destroyQueue.push_back(object.shared_from_this());
        return;
    }
    {
        Busy busy(d);
        object.DestroyNow();
    }
    ReleaseGraveyard();
}

void Runtime::ProcessDestroyQueue() {
    RuntimeData& d = Data();
    // Destroys asked for by destroy steps run in this same pass.
    for (std::size_t i = 0; i < d.destroyQueue.size(); ++i) {
        EngineObject* object = d.destroyQueue[i].get();
        if (object->IsDestroyed()) continue;
        Busy busy(d);
        object->DestroyNow();
    }
    d.destroyQueue.clear();
}

void Runtime::DestroyAllIn(Scene& scene) {
    // In order, first root first, taken from the back of the reversed list so that removing
    // each is constant time. Roots made by destroy steps in this scene go too (next, as they
    // land at the back); a bound keeps a runaway spawner finite.
    auto& roots = scene._roots;
    std::reverse(roots.begin(), roots.end());
    const std::size_t bound = roots.size() + 1000000;
    for (std::size_t guard = 0; !roots.empty() && guard < bound; ++guard) {
        std::shared_ptr<GameObject> root = roots.back();
        DestroyObjectNow(*root);
        if (!roots.empty() && roots.back() == root) roots.pop_back();
    }
    ReleaseGraveyard();
}

void Runtime::ReleaseGraveyard() {
    RuntimeData& d = Data();
    if (d.hookDepth > 0) return;
    // A destructor may drop more objects; pop one at a time.
    while (!d.graveyard.empty()) {
        std::shared_ptr<EngineObject> last = std::move(d.graveyard.back());
        d.graveyard.pop_back();
        last.reset();
    }
}

void Runtime::KeepAcrossLoads(GameObject& object) {
    if (object.IsDestroyed()) return;
    GameObject* root = &object;
    while (GameObject* parent = root->ParentObject()) root = parent;
    RuntimeData& d = Data();
    Scene* target = d.scenes.dontDestroyOnLoad.get();
    Scene* from = root->_scene;
    if (from == target) return;
    if (from != nullptr) {
        auto& roots = from->_roots;
        auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& o) { return o.get() == root; });
        if (it != roots.end()) {
            target->_roots.push_back(std::move(*it));
            roots.erase(it);
        }
    }
    root->_transform->WalkDepthFirst([&](Transform& t) { t._gameObject->_scene = target; });
}

Scene* Runtime::CreationScene() {
    RuntimeData& d = Data();
    if (d.scenes.populating) return d.scenes.populating.get();
    if (d.scenes.active) return d.scenes.active.get();
    return d.scenes.dontDestroyOnLoad.get();
}

// ---------------------------------------------------------------- construction batches

void Runtime::EndConstruction() {
    RuntimeData& d = Data();
    const std::size_t start = d.batchStart;
    const std::size_t end = d.batch.size();
    {
        Busy busy(d);
        for (std::size_t i = start; i < end; ++i) d.batch[i]->_constructing = false;
        const std::uint64_t stamp = d.nextStamp++;
        const std::size_t base = d.scratch.size();
        for (std::size_t i = start; i < end; ++i) {
            GameObject* object = d.batch[i]->_gameObject;
            if (object == nullptr || object->IsDestroyed() || object->_stamp == stamp) continue;
            object->_stamp = stamp;
            d.scratch.push_back(object);
        }
        const std::size_t objectsEnd = d.scratch.size();
        for (std::size_t i = base; i < objectsEnd; ++i) {
            auto* object = static_cast<GameObject*>(d.scratch[i]);
            bool isRoot = true;
            for (GameObject* p = object->ParentObject(); p != nullptr; p = p->ParentObject())
                if (p->_stamp == stamp) {
                    isRoot = false;
                    break;
                }
            if (isRoot && !object->IsDestroyed() && object->_activeInHierarchy) ActivateHierarchy(*object);
        }
        d.scratch.resize(base);
    }
    d.batch.resize(start);
    ReleaseGraveyard();
}

// ---------------------------------------------------------------- the frame

void Runtime::Step(float deltaTime) {
    RuntimeData& d = Data();
    if (d.inStep) throw InvalidOperationException("Runtime::Step called inside a frame.");
    if (!(deltaTime >= 0.0f) || !std::isfinite(deltaTime)) throw ArgumentOutOfRangeException("deltaTime");
    struct FrameGuard {
        RuntimeData& d;
        explicit FrameGuard(RuntimeData& data) : d(data) { d.inStep = true; }
        ~FrameGuard() {
            d.inStep = false;
            d.time.inFixedStep = false;
        }
    } guard(d);

    TimeData& t = d.time;
    ++t.frameCount;
    t.unscaledDeltaTime = deltaTime;
    const float capped =
        t.maximumDeltaTime > 0.0f && deltaTime > t.maximumDeltaTime ? t.maximumDeltaTime : deltaTime;
    t.deltaTime = capped * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += deltaTime;

    FlushStarts();

    // 1. Fixed steps from the scaled time accumulated.
    if (t.fixedDeltaTime > 0.0f) {
        t.accumulator = std::min(t.accumulator + t.deltaTime, std::max(MAXIMUM_CATCH_UP, double{t.fixedDeltaTime}));
        while (t.fixedDeltaTime > 0.0f) {
            const double step = t.fixedDeltaTime;
            // Sums of float deltas fall a hair short of a whole step; a step within 1e-5 of one counts.
            if (t.accumulator + step * 1e-5 < step) break;
            t.accumulator = std::max(0.0, t.accumulator - step);
            t.fixedTime += step;
            FlushStarts();
            t.inFixedStep = true;
            Walk<&Component::FixedUpdate>();
            d.hooks.OnPhysics(t.fixedDeltaTime);
            d.hooks.OnPhysicsCallbacks();
            t.inFixedStep = false;
        }
    }
    // 2. Input.
    d.hooks.OnInput();
    // 3. Updates.
    FlushStarts();
    Walk<&Component::Update>();
    // 4. Routines, task continuations, tweens.
    d.hooks.OnRoutines();
    PumpMainLoop();
    d.hooks.OnTasks();
    d.hooks.OnTweens();
    // 5. Late updates.
    Walk<&Component::LateUpdate>();
    // 6. Deferred destroys and scene operations; then rendering.
    ProcessDestroyQueue();
    SceneManager::ProcessOperations();
    ProcessDestroyQueue();
    ReleaseGraveyard();
    d.hooks.OnRender();
}

// ---------------------------------------------------------------- free functions

namespace Detail {

void Destroy(const EngineObject* object, bool immediate) {
    if (object == nullptr) return;
    Runtime::RequestDestroy(*object, immediate);
}

void DontDestroyOnLoad(const EngineObject* object) {
    if (object == nullptr) return;
    GameObject* target = nullptr;
    if (const auto* go = dynamic_cast<const GameObject*>(object))
        target = const_cast<GameObject*>(go);
    else if (const auto* c = dynamic_cast<const Component*>(object))
        target = c->GameObject().get();
    if (target != nullptr) Runtime::KeepAcrossLoads(*target);
}

} // namespace Detail

} // namespace Engine
