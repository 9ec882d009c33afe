#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Gameplay {

// The boss's multi-shot: a range-attack request when the shot timer has run out winds up
// ("Shoot"); each "multipleRangeAttack" event lobs a ball at a random point of the disc of
// `radius` around the boss and restarts the timer. Data: "radius" (3), "multipleRangeAttackTimer".
class ManticoreMultipleRangeAttackBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                                    public virtual Corvel::Entities::IEntityUpdate {
public:
    static constexpr float DEFAULT_RADIUS = 3.0f;

    void Init(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

    const std::shared_ptr<Corvel::Elements::Timer>& Timer() const noexcept { return _multipleRangeAttackTimer; }

    static void Register(Engine::TypeBuilder<ManticoreMultipleRangeAttackBehaviour> type) {
        type.Field("radius", &ManticoreMultipleRangeAttackBehaviour::_radius)
            .Field("multipleRangeAttackTimer", &ManticoreMultipleRangeAttackBehaviour::_multipleRangeAttackTimer);
    }

private:
    void OnRangeAttack();
    void OnMultipleRangeAttack();

    float _radius = DEFAULT_RADIUS;
    std::shared_ptr<Corvel::Elements::Timer> _multipleRangeAttackTimer = std::make_shared<Corvel::Elements::Timer>();
    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
