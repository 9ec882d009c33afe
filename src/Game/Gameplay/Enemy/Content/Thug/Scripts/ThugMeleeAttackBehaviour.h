#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// On "meleeAttack": a target nearer the attack point than the melee distance takes the melee damage
// (source Enemy) and is pushed away from the Thug with its force. Data: "attackPoint".
class ThugMeleeAttackBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    void SetAttackPoint(std::weak_ptr<Engine::Transform> point) { _attackPoint = std::move(point); }

    static void Register(Engine::TypeBuilder<ThugMeleeAttackBehaviour> type) {
        type.Field("attackPoint", &ThugMeleeAttackBehaviour::_attackPoint);
    }

private:
    void OnMeleeAttack();

    std::weak_ptr<Engine::Transform> _attackPoint;
    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
