#pragma once

#include <memory>

#include "Engine/Core/Subscription.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/Weapon/Projectile/ParticleComponents.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Ends an effect object when its particles stop: logs "On particle stop" and raises the entity's
// death request when it has one (a pool-return behaviour then sends it back). Data:
// "particleComponent".
class PoolVfxDestroyBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    PoolVfxDestroyBehaviour() = default;
    explicit PoolVfxDestroyBehaviour(std::shared_ptr<ParticleComponent> particleComponent) : _particleComponent(std::move(particleComponent)) {}

    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<PoolVfxDestroyBehaviour> type);

private:
    void OnStopped();

    std::shared_ptr<ParticleComponent> _particleComponent;
    Corvel::Entities::IEntity* _entity = nullptr;
    Engine::Subscription _onStopped;
};

} // namespace Game::Gameplay
