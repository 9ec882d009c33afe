#include "Plugins/Corvel/Entities/Entity/EntityExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Corvel::Entities {

bool EntityExtensions::TryGetEntity(const Engine::GameObject& object, std::shared_ptr<IEntity>& entity) {
    entity = object.GetComponent<IEntity>();
    return entity != nullptr;
}

bool EntityExtensions::TryGetEntity(const Engine::Component& component, std::shared_ptr<IEntity>& entity) {
    const auto object = component.GameObject();
    if (!object) {
        entity = nullptr;
        return false;
    }
    return TryGetEntity(*object, entity);
}

bool EntityExtensions::TryGetEntity(const Engine::Physics::Collision& collision, std::shared_ptr<IEntity>& entity) {
    if (!collision.collider) {
        entity = nullptr;
        return false;
    }
    return TryGetEntity(static_cast<const Engine::Component&>(*collision.collider), entity);
}

bool EntityExtensions::TryGetSceneEntity(const Engine::GameObject& object, std::shared_ptr<SceneEntity>& sceneEntity) {
    sceneEntity = object.GetComponent<SceneEntity>();
    return sceneEntity != nullptr;
}

bool EntityExtensions::TryGetSceneEntity(const Engine::Component& component,
                                         std::shared_ptr<SceneEntity>& sceneEntity) {
    const auto object = component.GameObject();
    if (!object) {
        sceneEntity = nullptr;
        return false;
    }
    return TryGetSceneEntity(*object, sceneEntity);
}

} // namespace Corvel::Entities
