#pragma once

#include <memory>

#include "Game/Gameplay/Player/Abilities/PeriodEffectBehaviour.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"

namespace Game::Gameplay {

// A burn: IsBurning while it lasts, and the burn damage fixed at its start after every second of
// ticking (source Effect, type Fire).
class FireEffectBehaviour : public PeriodEffectBehaviour {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Construct(float damagePerSecond, float duration);
    void OnSecondPassed() override;
    void Delete() override;

private:
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isBurning;
    float _damagePerSecond = 0.0f;
};

} // namespace Game::Gameplay
