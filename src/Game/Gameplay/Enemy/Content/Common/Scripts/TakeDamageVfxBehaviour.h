#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Blood on every hit: the particle template from the pool at the spawn point, played. Without a
// template nothing is subscribed. Data: "bloodSpawnPoint", "bloodParticleTemplate".
class TakeDamageVfxBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    void SetBloodSpawnPoint(std::weak_ptr<Engine::Transform> point) { _bloodSpawnPoint = std::move(point); }
    void SetBloodParticleTemplate(std::shared_ptr<Engine::ObjectTemplate> particle) { _bloodParticleTemplate = std::move(particle); }

    static void Register(Engine::TypeBuilder<TakeDamageVfxBehaviour> type) {
        type.Field("bloodSpawnPoint", &TakeDamageVfxBehaviour::_bloodSpawnPoint)
            .Field("bloodParticleTemplate", &TakeDamageVfxBehaviour::_bloodParticleTemplate);
    }

private:
    void OnTakeDamage(std::shared_ptr<DamageData> damage);

    std::weak_ptr<Engine::Transform> _bloodSpawnPoint;
    std::shared_ptr<Engine::ObjectTemplate> _bloodParticleTemplate;
};

} // namespace Game::Gameplay
