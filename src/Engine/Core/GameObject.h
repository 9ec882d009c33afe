#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/EngineObject.h"

namespace Engine {

class Scene;
class Transform;

// A scene object: a name, an active flag, a layer, a tag, a transform (always the first
// component) and components. Owned by its scene (roots) or by its parent's transform; created
// with Create, which puts it at the root of the scene being loaded, else of the active scene.
class GameObject final : public EngineObject {
    struct Key {
        explicit Key() = default;
    };

public:
    static constexpr int LAYER_COUNT = 32;

    explicit GameObject(Key, std::string name);
    ~GameObject() override = default;

    static std::shared_ptr<GameObject> Create(std::string name = "GameObject");

    const std::string& Name() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const noexcept { return _activeSelf; }
    bool ActiveInHierarchy() const noexcept { return _activeInHierarchy; }
    void SetActive(bool active);

    // 0..31; another value throws ArgumentOutOfRangeException. Names: Engine::Layers.
    int Layer() const noexcept { return _layer; }
    void SetLayer(int layer);
    // Layer changes of all objects so far (wraps; compare for equality only), so a caller that
    // mirrors layers re-reads them only after a change.
    static std::uint32_t LayerChanges() noexcept { return s_layerChanges; }
    // Objects' transforms replaced so far (a rect transform taking a plain one's place; wraps), so
    // a caller that keeps an object's transform takes it again only after a replacement.
    static std::uint32_t TransformReplacements() noexcept { return s_transformReplacements; }

    const std::string& Tag() const noexcept { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const noexcept { return _tag == tag; }

    // Hidden objects are engine or game helpers (updaters, app-wide services) that tools do not list.
    bool IsHidden() const noexcept { return _hidden; }
    void SetHidden(bool hidden) noexcept { _hidden = hidden; }

    const std::shared_ptr<Engine::Transform>& Transform() const noexcept { return _transform; }
    // The scene this object is in; null once destroyed.
    std::shared_ptr<Engine::Scene> Scene() const;

    // Components in the order added; the transform first.
    const std::vector<std::shared_ptr<Component>>& Components() const noexcept { return _components; }

    template <class T>
    std::shared_ptr<T> AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "T must be a Component");
        auto component = std::make_shared<T>();
        AttachComponent(component);
        return component;
    }
    // Attaches a component made elsewhere (the data loader fills fields first). It must not be
    // attached already. A transform subclass replaces the object's plain transform.
    std::shared_ptr<Component> AddComponent(std::shared_ptr<Component> component);

    template <class T>
    std::shared_ptr<T> GetComponent() const {
        for (const auto& c : _components)
            if (auto typed = std::dynamic_pointer_cast<T>(c)) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponents() const {
        std::vector<std::shared_ptr<T>> out;
        CollectComponents(out);
        return out;
    }
    template <class T>
    void CollectComponents(std::vector<std::shared_ptr<T>>& out) const {
        for (const auto& c : _components)
            if (auto typed = std::dynamic_pointer_cast<T>(c)) out.push_back(std::move(typed));
    }

    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto found = GetComponent<T>()) return found;
        for (const auto& child : ChildObjects())
            if (auto found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<std::shared_ptr<T>> out;
        CollectComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    void CollectComponentsInChildren(std::vector<std::shared_ptr<T>>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        CollectComponents(out);
        for (const auto& child : ChildObjects()) child->CollectComponentsInChildren(out, includeInactive);
    }
    // This object first, then its parents up to the root; inactive ones only when asked.
    template <class T>
    std::shared_ptr<T> GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o != nullptr; o = o->ParentObject())
            if (includeInactive || o->_activeInHierarchy)
                if (auto found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    // Hierarchy shortcuts over the transform.
    const std::vector<std::shared_ptr<GameObject>>& ChildObjects() const noexcept;
    GameObject* ParentObject() const noexcept;

protected:
    void DestroyNow() override;

private:
    friend class Runtime;
    friend class Transform;
    friend class Engine::Scene;

    void AttachComponent(const std::shared_ptr<Component>& component);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    static std::uint32_t s_layerChanges;
    static std::uint32_t s_transformReplacements;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _hidden = false;
    bool _destroying = false;
    std::uint64_t _stamp = 0; // scratch mark for batch walks
    Engine::Scene* _scene = nullptr;
    std::shared_ptr<Engine::Transform> _transform;
    std::vector<std::shared_ptr<Component>> _components;
};

template <class T>
std::shared_ptr<T> Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<std::shared_ptr<T>> Component::GetComponents() const {
    return _gameObject ? _gameObject->GetComponents<T>() : std::vector<std::shared_ptr<T>>{};
}
template <class T>
std::shared_ptr<T> Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<std::shared_ptr<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<std::shared_ptr<T>>{};
}
template <class T>
std::shared_ptr<T> Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}

} // namespace Engine
