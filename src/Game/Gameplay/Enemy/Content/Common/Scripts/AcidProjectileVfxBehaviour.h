#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Tweens/Tween.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// An acid ball's end: on its death request the body stops, its particle systems stop emitting and
// stop looping, and once the longest start lifetime has passed they loop again and the ball goes
// back to the pool (asked once). Data: "particles".
class AcidProjectileVfxBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<AcidProjectileVfxBehaviour> type) {
        type.Field("particles", &AcidProjectileVfxBehaviour::_particles);
    }

private:
    void OnDeath();
    void OnFaded();

    std::vector<std::weak_ptr<Engine::Rendering::ParticleSystem>> _particles;
    Corvel::Entities::IEntity* _entity = nullptr;
    Engine::Tween _fade;
};

} // namespace Game::Gameplay
