#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

class AnimatorDispatcher;

// At the hero's "deathThrowGun" animation event the gun leaves the hand as a physics body thrown
// forward and up; a revive puts it back in the hand. Data: "force".
class PlayerDeathGunBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    static constexpr float DEFAULT_FORCE = 3.0f;

    void Init(Corvel::Entities::IEntity& hero) override;
    void Dispose(Corvel::Entities::IEntity& hero) override;

    void SetForce(float force) noexcept { _force = force; }

    static void Register(Engine::TypeBuilder<PlayerDeathGunBehaviour> type);

private:
    void OnThrowGun();
    void OnRevive();

    float _force = DEFAULT_FORCE;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<AnimatorDispatcher> _animatorDispatcher;
    std::shared_ptr<Corvel::Elements::IEvent<>> _reviveAction;
};

} // namespace Game::Gameplay
