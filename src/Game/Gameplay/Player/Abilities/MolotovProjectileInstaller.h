/*
 * Declares the installer that sets up a thrown molotov entity. Register ties the data keys to the
 * fields, and Install receives the entity to be equipped. The collider and sensor are held weakly,
 * so the installer does not keep them alive, while the behaviours are shared and stay alive as
 * long as it does. The molotov numbers come from a nested installer that the data does not reach.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Physics/Collider.h"
#include "Game/Gameplay/Player/Abilities/DeathMolotovPuddleSpawnBehaviour.h"
#include "Game/Gameplay/Player/Abilities/MolotovValueInstaller.h"
#include "Game/Gameplay/Player/Life/AudioDeathBehaviour.h"
#include "Game/Gameplay/Player/Life/PhysicsSphereProjectileBehaviour.h"
#include "Game/Gameplay/Player/Life/TriggerSensor.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// The thrown molotov: it flies until it meets the ground or anything but an enemy, then dies,
// leaves a puddle and goes back to the pool. Data: "triggerSensor", "movementSurface",
// "collider", "deathPuddleSpawnBehaviour", "physicsSphereProjectileBehaviour", "audioDeathBehaviour".
class MolotovProjectileInstaller : public Corvel::Entities::SceneEntityInstallerBase {
public:
    static constexpr float EXPLOSION_RADIUS = 3.0f;
    static constexpr float PERIOD_DAMAGE = 1.0f;

    void Install(Corvel::Entities::IEntity& entity) override;

    // The strings are the keys the data is written with: a member can be renamed freely, but a
    // changed key no longer matches existing data.
    static void Register(Engine::TypeBuilder<MolotovProjectileInstaller> type) {
        type.Field("triggerSensor", &MolotovProjectileInstaller::_triggerSensor)
            .Field("movementSurface", &MolotovProjectileInstaller::_movementSurface)
            .Field("collider", &MolotovProjectileInstaller::_collider)
            .Field("deathPuddleSpawnBehaviour", &MolotovProjectileInstaller::_deathPuddleSpawnBehaviour)
            .Field("physicsSphereProjectileBehaviour", &MolotovProjectileInstaller::_physicsSphereProjectileBehaviour)
            .Field("audioDeathBehaviour", &MolotovProjectileInstaller::_audioDeathBehaviour);
    }

    std::weak_ptr<TriggerSensor> _triggerSensor;
    Engine::LayerMask _movementSurface;
    std::weak_ptr<Engine::Physics::Collider> _collider;
    std::shared_ptr<DeathMolotovPuddleSpawnBehaviour> _deathPuddleSpawnBehaviour;
    std::shared_ptr<PhysicsSphereProjectileBehaviour> _physicsSphereProjectileBehaviour;
    std::shared_ptr<AudioDeathBehaviour> _audioDeathBehaviour;

private:
    // Made together with the installer and absent from Register, so it starts non-null without any
    // data, unlike the behaviours above, which start null.
    std::shared_ptr<MolotovValueInstaller> _molotovValueInstaller = std::make_shared<MolotovValueInstaller>();
};

} // namespace Game::Gameplay
