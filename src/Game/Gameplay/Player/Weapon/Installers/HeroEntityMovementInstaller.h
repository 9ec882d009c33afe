/*
 * Sets up how a hero moves: tuning numbers, run-time state, the condition for moving and the
 * behaviours that work on them. Install adds the values first, then the behaviours, and last the
 * jump and slope installers. Tuning numbers are copied into reactive variables, so the entity's
 * speed can change while the installer's field keeps its configured number.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Physics/CharacterController.h"
#include "Game/Gameplay/Player/Weapon/Installers/AndExpressionInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/HeroEntityJumpInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/SlopeMovementInstaller.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// A hero's movement values and behaviours, then its jump and slope installers.
class HeroEntityMovementInstaller final : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<HeroEntityMovementInstaller> type) {
        type.Field("maxSpeed", &HeroEntityMovementInstaller::_maxSpeed)
            .Field("airAcceleration", &HeroEntityMovementInstaller::_airAcceleration)
            .Field("deceleration", &HeroEntityMovementInstaller::_deceleration)
            .Field("gravityMultiplier", &HeroEntityMovementInstaller::_gravityMultiplier)
            .Field("rotationRate", &HeroEntityMovementInstaller::_rotationRate)
            .Field("characterController", &HeroEntityMovementInstaller::_characterController)
            .Field("canMove", &HeroEntityMovementInstaller::_canMove)
            .Field("movementBehaviour", &HeroEntityMovementInstaller::_movementBehaviour)
            .Field("aimRotationBehaviour", &HeroEntityMovementInstaller::_aimRotationBehaviour)
            .Field("aimMaxSpeedBehaviour", &HeroEntityMovementInstaller::_aimMaxSpeedBehaviour)
            .Field("runBehaviour", &HeroEntityMovementInstaller::_runBehaviour)
            .Field("jumpInstaller", &HeroEntityMovementInstaller::_jumpInstaller)
            .Field("slopeMovementInstaller", &HeroEntityMovementInstaller::_slopeMovementInstaller);
    }

    // Starting value of the entity's MaxSpeed; with the default, the variable begins at 1.6.
    float _maxSpeed = 1.6f;
    float _airAcceleration = 5.0f;
    float _deceleration = 5.0f;
    float _gravityMultiplier = 1.0f;
    float _rotationRate = 2.0f;
    // Weak: the controller is not owned here and is locked during Install.
    std::weak_ptr<Engine::Physics::CharacterController> _characterController;
    // Its conditions are created for the hero during Install; a null installer leaves CanMove
    // unadded.
    std::shared_ptr<AndExpressionInstaller> _canMove = std::make_shared<AndExpressionInstaller>();
    // Behaviours of the movement subsystem, configured on the hero.
    std::shared_ptr<Corvel::Entities::IEntityBehaviour> _movementBehaviour;
    // Like the other behaviour fields here, this has no default and is left out when null.
    std::shared_ptr<Corvel::Entities::IEntityBehaviour> _aimRotationBehaviour;
    std::shared_ptr<Corvel::Entities::IEntityBehaviour> _aimMaxSpeedBehaviour;
    std::shared_ptr<Corvel::Entities::IEntityBehaviour> _runBehaviour;
    // Runs after the behaviours have been added, so they cannot count on this installer's jump
    // values at that moment.
    std::shared_ptr<HeroEntityJumpInstaller> _jumpInstaller = std::make_shared<HeroEntityJumpInstaller>();
    std::shared_ptr<SlopeMovementInstaller> _slopeMovementInstaller = std::make_shared<SlopeMovementInstaller>();
};

} // namespace Game::Gameplay
