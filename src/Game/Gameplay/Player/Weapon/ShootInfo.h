#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/RaycastHit.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/Life/DamageSource.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

// The record of one ray that hit an entity, shared by the body-part and push paths. Source stays
// None: damage code reads the source from the damage record. The target keeps its last shot, so the
// shot holds the target weakly.
class ShootInfo : public virtual Engine::Object {
public:
    ShootInfo() = default;
    ShootInfo(std::shared_ptr<Game::Gameplay::DamageData> damageData, Corvel::Entities::EntityPtr target, Engine::Physics::RaycastHit hit,
              Engine::Vector3 direction)
        : Target(std::move(target)), DamageData(std::move(damageData)), Hit(std::move(hit)), Direction(direction) {}

    const std::shared_ptr<Engine::Physics::Collider>& HitCollider() const noexcept { return Hit.collider; }
    Corvel::Entities::EntityPtr TargetEntity() const noexcept { return Target.lock(); }

    DamageSource Source = DamageSource::None;
    std::weak_ptr<Corvel::Entities::IEntity> Target;
    std::shared_ptr<Game::Gameplay::DamageData> DamageData;
    Engine::Physics::RaycastHit Hit;
    Engine::Vector3 Direction;
};

} // namespace Game::Gameplay
