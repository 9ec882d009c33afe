#pragma once

#include <memory>

#include "Game/Gameplay/Player/Abilities/PeriodEffectBehaviour.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"

namespace Game::Gameplay {

// Standing in a fire puddle: IsPuddleBurning while it lasts, and the puddle's damage value as it
// is at each tick, after every second of ticking (source Effect, type Fire).
class FirePuddleEffectBehaviour : public PeriodEffectBehaviour {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Construct(std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> damagePerSecond, float duration);
    void OnSecondPassed() override;
    void Delete() override;

private:
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isPuddleBurning;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _damagePerSecond;
};

} // namespace Game::Gameplay
