#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

class AnimatorDispatcher;

// The burst's look: on "explosion" the effect from the pool at the spawn point, played.
// Data: "explosionSpawnPoint", "explosionVfxTemplate".
class BarferVfxBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<BarferVfxBehaviour> type) {
        type.Field("explosionSpawnPoint", &BarferVfxBehaviour::_explosionSpawnPoint)
            .Field("explosionVfxTemplate", &BarferVfxBehaviour::_explosionVfxTemplate);
    }

private:
    void OnExplosion();

    std::weak_ptr<Engine::Transform> _explosionSpawnPoint;
    std::shared_ptr<Engine::ObjectTemplate> _explosionVfxTemplate;
    std::weak_ptr<AnimatorDispatcher> _animatorDispatcher;
};

} // namespace Game::Gameplay
