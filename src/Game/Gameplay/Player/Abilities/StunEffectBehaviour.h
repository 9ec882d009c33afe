#pragma once

#include <memory>

#include "Game/Gameplay/Player/Abilities/PeriodEffectBehaviour.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"

namespace Game::Gameplay {

// The electric field's stun: IsStunning while it lasts, and the field's live damage value at once
// and after every second of ticking (source None, type Default: electric resistances do not
// apply).
class StunEffectBehaviour : public PeriodEffectBehaviour {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Construct(std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> damagePerSecond, float duration);
    void OnSecondPassed() override;
    void Delete() override;

private:
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _damagePerSecond;
};

} // namespace Game::Gameplay
