#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/LayerMask.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The landing strike on "mantisJumpAttack": damage and a push for every other entity on the mask
// within ExplosionBoxSize of the attack point. The end of the jump-attack timer starts its reload;
// one second after each change of IsJumping the push-player collider goes off (jump begun) or on
// (jump ended). Data: "layerMask", "attackPoint", "pushPlayerCollider".
class MantisJumpAttackBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnIsJumping(bool isJumping);
    void ActivatePushPlayerCollider();
    void DeactivatePushPlayerCollider();

    void SetParts(Engine::LayerMask layerMask, std::weak_ptr<Engine::Transform> attackPoint, std::weak_ptr<Engine::GameObject> pushPlayerCollider) {
        _layerMask = layerMask;
        _attackPoint = std::move(attackPoint);
        _pushPlayerCollider = std::move(pushPlayerCollider);
    }

    static void Register(Engine::TypeBuilder<MantisJumpAttackBehaviour> type) {
        type.Field("layerMask", &MantisJumpAttackBehaviour::_layerMask)
            .Field("attackPoint", &MantisJumpAttackBehaviour::_attackPoint)
            .Field("pushPlayerCollider", &MantisJumpAttackBehaviour::_pushPlayerCollider);
    }

private:
    void OnJumpAttack();
    void OnJumpAttackTimerCompleted();

    Engine::LayerMask _layerMask;
    std::weak_ptr<Engine::Transform> _attackPoint;
    std::weak_ptr<Engine::GameObject> _pushPlayerCollider;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::Timer> _reloadTimer;
};

} // namespace Game::Gameplay
