#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The range attack without a projectile: the request starts the range-attack timer and the
// "RangeAttack" animation; on "rangeAttack" a target nearer the attack point than the range
// distance takes the range damage (source Enemy).
class ThugRangeAttackBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

private:
    void OnRangeAttackRequested();
    void OnRangeAttack();

    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
