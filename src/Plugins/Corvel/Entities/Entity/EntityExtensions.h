#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Engine {
class Component;
class GameObject;
namespace Physics {
struct Collision;
} // namespace Physics
} // namespace Engine

namespace Corvel::Entities {

class SceneEntity;

// Free operations over an entity.
class EntityExtensions {
public:
    EntityExtensions() = delete;

    // AddTag / AddValue / AddBehaviour for each member, in order.
    template <class Tags>
    static void AddTags(IEntity& entity, const Tags& tags) {
        for (int tag : tags) entity.AddTag(tag);
    }
    static void AddTags(IEntity& entity, std::initializer_list<int> tags) {
        for (int tag : tags) entity.AddTag(tag);
    }
    // Any range of (key, value) pairs, another entity's Values() among them.
    template <class Values>
    static void AddValues(IEntity& entity, const Values& values) {
        for (const auto& [key, value] : values) entity.AddValue(key, value);
    }
    template <class Behaviours>
    static void AddBehaviours(IEntity& entity, const Behaviours& behaviours) {
        for (const auto& behaviour : behaviours) entity.AddBehaviour(behaviour);
    }

    static void Clear(IEntity& entity) {
        entity.ClearTags();
        entity.ClearValues();
        entity.ClearBehaviours();
    }

    // True when the entity has every tag (an empty list gives true).
    static bool HasAllTags(const IEntity& entity, std::span<const int> tags) {
        for (int tag : tags)
            if (!entity.HasTag(tag)) return false;
        return true;
    }
    // True when the entity has at least one tag (an empty list gives false).
    static bool HasAnyTag(const IEntity& entity, std::span<const int> tags) {
        for (int tag : tags)
            if (entity.HasTag(tag)) return true;
        return false;
    }
    // Configuration may leave a tag array out; asking with none is the caller's error.
    static bool HasAllTags(const IEntity& entity, const std::vector<int>* tags) {
        if (!tags) throw Engine::ArgumentNullException("tags");
        return HasAllTags(entity, std::span<const int>(*tags));
    }
    static bool HasAnyTag(const IEntity& entity, const std::vector<int>* tags) {
        if (!tags) throw Engine::ArgumentNullException("tags");
        return HasAnyTag(entity, std::span<const int>(*tags));
    }

    // The element as a value and, only when that value was added, as a behaviour.
    static void AddComponent(IEntity& entity, int id, const BehaviourPtr& element) {
        if (entity.AddValue(id, element)) entity.AddBehaviour(element);
    }
    // Removes the value and, when it was a behaviour, that behaviour.
    static void DelComponent(IEntity& entity, int id) {
        Engine::ObjectPtr removed;
        if (entity.DelValue(id, removed))
            if (auto behaviour = std::dynamic_pointer_cast<IEntityBehaviour>(removed)) entity.DelBehaviour(behaviour);
    }
    // A replaced element leaves the behaviours (as DelComponent lets it go), the new one joins.
    static void SetComponent(IEntity& entity, int id, const BehaviourPtr& element) {
        Engine::ObjectPtr previous;
        entity.SetValue(id, element, previous);
        if (auto replaced = std::dynamic_pointer_cast<IEntityBehaviour>(previous); replaced && replaced != element)
            entity.DelBehaviour(replaced);
        entity.AddBehaviour(element);
    }

    static IEntity& Install(IEntity& entity, IEntityInstaller& installer) {
        installer.Install(entity);
        return entity;
    }

    // The component of the scene object that is an entity (a scene entity or a proxy); false and
    // null when there is none. The component forms look at the object that carries it.
    static bool TryGetEntity(const Engine::GameObject& object, std::shared_ptr<IEntity>& entity);
    static bool TryGetEntity(const Engine::Component& component, std::shared_ptr<IEntity>& entity);
    // The entity of the collision's other collider.
    static bool TryGetEntity(const Engine::Physics::Collision& collision, std::shared_ptr<IEntity>& entity);
    static bool TryGetSceneEntity(const Engine::GameObject& object, std::shared_ptr<SceneEntity>& sceneEntity);
    static bool TryGetSceneEntity(const Engine::Component& component, std::shared_ptr<SceneEntity>& sceneEntity);

    template <class T>
    static void AddBehaviour(IEntity& entity) {
        entity.AddBehaviour(std::make_shared<T>());
    }

    // The first behaviour (in the order of Behaviours()) that is a T, else null.
    template <class T>
    static std::shared_ptr<T> GetBehaviour(const IEntity& entity) {
        for (const BehaviourPtr& behaviour : entity.Behaviours())
            if (auto typed = std::dynamic_pointer_cast<T>(behaviour)) return typed;
        return nullptr;
    }
    template <class T>
    static bool TryGetBehaviour(const IEntity& entity, std::shared_ptr<T>& behaviour) {
        behaviour = GetBehaviour<T>(entity);
        return behaviour != nullptr;
    }
    template <class T>
    static bool HasBehaviour(const IEntity& entity) {
        for (const BehaviourPtr& behaviour : entity.Behaviours())
            if (dynamic_cast<T*>(behaviour.get())) return true;
        return false;
    }
    template <class T>
    static bool DelBehaviour(IEntity& entity) {
        auto found = GetBehaviour<T>(entity);
        if (!found) return false;
        return entity.DelBehaviour(std::dynamic_pointer_cast<IEntityBehaviour>(found));
    }
};

} // namespace Corvel::Entities
