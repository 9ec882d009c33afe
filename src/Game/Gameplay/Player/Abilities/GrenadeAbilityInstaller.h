#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Abilities/ThrowGrenadeBehaviour.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// The grenade values of a throwing hero (damage and radius left at 0 for the hero stats), then
// the throw. The template is a scene entity the pool copies. Data: "grenadeLaunchPoint",
// "grenadePrefab", "grenadeLaunchForce", "grenadeLaunchAngle", "throwGrenadeBehaviour".
class GrenadeAbilityInstaller : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<GrenadeAbilityInstaller> type) {
        type.Field("grenadeLaunchPoint", &GrenadeAbilityInstaller::_grenadeLaunchPoint)
            .Field("grenadePrefab", &GrenadeAbilityInstaller::_grenadePrefab)
            .Field("grenadeLaunchForce", &GrenadeAbilityInstaller::_grenadeLaunchForce)
            .Field("grenadeLaunchAngle", &GrenadeAbilityInstaller::_grenadeLaunchAngle)
            .Field("throwGrenadeBehaviour", &GrenadeAbilityInstaller::_throwGrenadeBehaviour);
    }

    std::weak_ptr<Engine::Transform> _grenadeLaunchPoint;
    std::weak_ptr<Corvel::Entities::SceneEntity> _grenadePrefab;
    float _grenadeLaunchForce = 0.0f;
    float _grenadeLaunchAngle = 0.0f;
    std::shared_ptr<ThrowGrenadeBehaviour> _throwGrenadeBehaviour;
};

} // namespace Game::Gameplay
