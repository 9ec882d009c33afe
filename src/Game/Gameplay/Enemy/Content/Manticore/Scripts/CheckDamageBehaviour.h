#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Sums the damage the boss takes while armed, so a step can end once it exceeds a share of its
// hit points.
class CheckDamageBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Activate() {
        _damage = 0.0f;
        _enable = true;
    }
    void Deactivate() { _enable = false; }
    void SetTargetHealth(float health) { _targetHealth = health; }
    bool IsDamageMoreTargetHealth() const { return _targetHealth < _damage; }

    static void Register(Engine::TypeBuilder<CheckDamageBehaviour>) {}

private:
    void OnTakeDamage(std::shared_ptr<DamageData> damage);

    bool _enable = false;
    float _targetHealth = 0.0f;
    float _damage = 0.0f;
};

} // namespace Game::Gameplay
