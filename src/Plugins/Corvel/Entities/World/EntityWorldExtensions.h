#pragma once

#include <memory>
#include <span>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/World/IEntityWorld.h"

namespace Corvel::Entities::EntityWorldExtensions {

// AddEntity of each, in order.
void AddEntities(IEntityWorld& world, std::span<const EntityPtr> entities);
// Every SceneEntity of the loaded scenes, in the order the engine lists them.
void AddAllEntitiesFromScene(IEntityWorld& world, bool includeInactive);
// A copy of the template (whose root carries a SceneEntity) placed at the position and rotation
// under `parent` before it is created, then added. Null when the copy has no scene entity.
std::shared_ptr<SceneEntity> InstantiateEntity(IEntityWorld& world, const Engine::ObjectTemplate& prefab,
                                               Engine::Vector3 position, Engine::Quaternion rotation,
                                               const std::shared_ptr<Engine::Transform>& parent = nullptr);
// DelEntity of it, then its scene object is destroyed.
void DestroyEntity(IEntityWorld& world, const std::shared_ptr<SceneEntity>& entity);

} // namespace Corvel::Entities::EntityWorldExtensions
