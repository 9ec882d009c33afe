#pragma once

#include <memory>

#include "Game/Gameplay/Player/Abilities/IEffectBehaviour.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Gameplay {

// A timed effect on its target: the entity's update ticks the timer, each accumulated second runs
// OnSecondPassed, and completion removes the effect. A restart keeps the seconds' rhythm.
class PeriodEffectBehaviour : public virtual IEffectBehaviour,
                              public virtual Corvel::Entities::IEntityInit,
                              public virtual Corvel::Entities::IEntityUpdate {
public:
    std::shared_ptr<Corvel::Elements::Timer> Timer = std::make_shared<Corvel::Elements::Timer>();
    Corvel::Entities::IEntity* Entity = nullptr;

    void Init(Corvel::Entities::IEntity& entity) override { Entity = &entity; }
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;
    virtual void OnFinished();
    virtual void OnSecondPassed() = 0;
    // Takes this effect off its entity.
    void Delete() override;

    void ConstructTimer(float duration);
    // Sets the duration and restarts the timer.
    void UpdateTime(float duration);
    const std::shared_ptr<Corvel::Elements::Timer>& GetTimer() const noexcept { return Timer; }

protected:
    // Raises the entity's take-damage request, when it has one, with the effect's own record,
    // refilled for each hit, so a tick allocates nothing.
    void TakeDamage(float damage, DamageSource source, DamageType type);

private:
    void SecondPassed() { OnSecondPassed(); }
    void Finished() { OnFinished(); }

    std::shared_ptr<DamageData> _damageRecord = std::make_shared<DamageData>();
};

} // namespace Game::Gameplay
