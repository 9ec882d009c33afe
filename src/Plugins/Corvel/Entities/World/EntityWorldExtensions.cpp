/*
 * Helpers that fill a world from a span, from the scene or from a prefab, and that remove an
 * entity along with its scene object. They work through IEntityWorld's AddEntity and DelEntity and
 * keep no state.
 */
#include "Plugins/Corvel/Entities/World/EntityWorldExtensions.h"

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Scene/FindObjects.h"

namespace Corvel::Entities::EntityWorldExtensions {

void AddEntities(IEntityWorld& world, std::span<const EntityPtr> entities) {
    for (const EntityPtr& entity : entities) world.AddEntity(entity);
}

void AddAllEntitiesFromScene(IEntityWorld& world, bool includeInactive) {
    for (const auto& entity : Engine::FindObjectsOfType<SceneEntity>(includeInactive)) world.AddEntity(entity);
}

std::shared_ptr<SceneEntity> InstantiateEntity(IEntityWorld& world, const Engine::ObjectTemplate& prefab,
                                               Engine::Vector3 position, Engine::Quaternion rotation,
                                               const std::shared_ptr<Engine::Transform>& parent) {
    std::shared_ptr<Engine::GameObject> copy;
    {
        Engine::ConstructionScope scope; // placed before its scene entity installs itself
        copy = prefab.Instantiate(parent);
        // Null comes back here when no copy was made, and below when the copy has no SceneEntity;
        // such a copy stays but joins no world.
        if (!copy) return nullptr;
        copy->Transform()->SetPosition(position);
        copy->Transform()->SetRotation(rotation);
    }
    auto entity = copy->GetComponent<SceneEntity>();
    if (entity) world.AddEntity(entity);
    return entity;
}

void DestroyEntity(IEntityWorld& world, const std::shared_ptr<SceneEntity>& entity) {
    if (!entity) return;
    // The entity leaves the world before its object is destroyed. The result is ignored, so an
    // entity that was not a member is destroyed too.
    world.DelEntity(entity);
    if (auto object = entity->GameObject()) Engine::Destroy(object);
}

} // namespace Corvel::Entities::EntityWorldExtensions
