/*
 * Creates scene objects, attaches components to them and answers hierarchy questions through the
 * transform. Activation, attachment and destruction are handed to Runtime, while the checks on
 * layers and components are made here before any state changes. The transform is set during
 * Create, and later methods dereference it without a null check.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

GameObject::GameObject(Key, std::string name) : _name(std::move(name)) {}

std::shared_ptr<GameObject> GameObject::Create(std::string name) {
    auto object = std::make_shared<GameObject>(Key{}, std::move(name));
    Engine::Scene* scene = Runtime::CreationScene();
    object->_scene = scene;
    // The scene's root list takes a share of the object before its transform is attached.
    scene->_roots.push_back(object);
    object->_transform = std::make_shared<Engine::Transform>();
    Runtime::Attach(*object, object->_transform);
    return object;
}

void GameObject::SetActive(bool active) { Runtime::SetObjectActive(*this, active); }

std::uint32_t GameObject::s_layerChanges = 0;
std::uint32_t GameObject::s_transformReplacements = 0;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) throw ArgumentOutOfRangeException("layer");
    // Setting the same layer again leaves the counter alone, so callers that mirror layers do not
    // re-read them for nothing.
    if (layer == _layer) return;
    _layer = layer;
    ++s_layerChanges;
}

std::shared_ptr<Scene> GameObject::Scene() const { return _scene != nullptr ? _scene->shared_from_this() : nullptr; }

std::shared_ptr<Component> GameObject::AddComponent(std::shared_ptr<Component> component) {
    if (!component) throw ArgumentNullException("component");
    AttachComponent(component);
    return component;
}

// All checks come before the hand-over to Runtime, so a refused component leaves the object as it
// was.
void GameObject::AttachComponent(const std::shared_ptr<Component>& component) {
    if (IsDestroyed()) throw InvalidOperationException("Cannot add a component to a destroyed object.");
    if (component->_gameObject != nullptr || component->IsDestroyed())
        throw InvalidOperationException("The component is attached to an object already.");
    if (auto* transform = dynamic_cast<Engine::Transform*>(component.get())) {
        // Only a rect transform may come in, and only over a plain one: plain over plain, plain
        // over rect and rect over rect all throw.
        if (!transform->IsRectTransform() || _transform->IsRectTransform())
            throw InvalidOperationException("The object has a transform already.");
        Runtime::ReplaceTransform(*this, std::static_pointer_cast<Engine::Transform>(component));
        return;
    }
    Runtime::Attach(*this, component);
}

const std::vector<std::shared_ptr<GameObject>>& GameObject::ChildObjects() const noexcept {
    return _transform->_children;
}

// Null for a root, whose transform has no parent.
GameObject* GameObject::ParentObject() const noexcept {
    return _transform->_parent != nullptr ? _transform->_parent->_gameObject : nullptr;
}

void GameObject::DestroyNow() { Runtime::DestroyObjectNow(*this); }

} // namespace Engine
