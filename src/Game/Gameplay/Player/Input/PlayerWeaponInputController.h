#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Engine {
class Transform;
}
class AutoAimObjectsManager;

namespace Game::Core {

// Decides what a shot request does: kick an aimed target standing close, else fire once the gun
// has turned to the aimed direction. Holds the single-shot / automatic switch (off at start).
// In the auto-aim mode an aim exactly sideways means "no target" unless the scene's auto-aim
// registry (key 67) has one there. An init system of the gameplay context (key 56); data:
// "autoKickDistance".
class PlayerWeaponInputController : public virtual Corvel::Contexts::IInitSystem {
public:
    using PlayerVariable = Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>;

    PlayerWeaponInputController();

    void Init(Corvel::Contexts::IContext& context) override;
    // For owners that hold the player variable themselves (tests, tools).
    void SetPlayer(std::shared_ptr<PlayerVariable> player) { _entity = std::move(player); }

    // Letting go of the aim cancels a single shot being charged.
    void HandleAiming(bool isAiming);
    void HandleShoot();
    void OnSwitchShootModeDown();

    // Whether the gun aim has turned to within `minCompareAngle` degrees of the direction.
    static bool CompareInputRotation(const Engine::Transform& gunAim, Engine::Vector3 rotateDirection,
                                     float minCompareAngle);

    std::shared_ptr<Corvel::Elements::IReactiveConst<bool>> IsSingleMode() const { return _isSingleMode; }
    float AutoKickDistance() const noexcept { return _autoKickDistance; }

    static void Register(Engine::TypeBuilder<PlayerWeaponInputController> type);

private:
    std::shared_ptr<Corvel::Entities::IEntity> Player() const;
    bool HasAutoAimTarget(const Engine::Transform& gunAim);

    float _autoKickDistance = 1.4f;
    std::shared_ptr<Corvel::Elements::ReactiveBool> _isSingleMode;
    std::shared_ptr<PlayerVariable> _entity;
    std::shared_ptr<Engine::Transform> _gunAim;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _rotateDirection;
    std::weak_ptr<AutoAimObjectsManager> _autoAim;
};

} // namespace Game::Core
