#pragma once

#include <memory>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

class AnimatorDispatcher;

// The Barfer's burst on the death animation's "explosion" event: explosion damage (source None,
// type Default) to everything on the explosion mask in the radius, then the puddle template from the
// pool where it stood. Data: "puddleTemplate".
class DeathExplosionBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    void SetPuddleTemplate(std::shared_ptr<Engine::ObjectTemplate> puddle) { _puddleTemplate = std::move(puddle); }

    static void Register(Engine::TypeBuilder<DeathExplosionBehaviour> type) {
        type.Field("puddleTemplate", &DeathExplosionBehaviour::_puddleTemplate);
    }

private:
    void OnExplosion();

    std::shared_ptr<Engine::ObjectTemplate> _puddleTemplate;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::weak_ptr<AnimatorDispatcher> _animatorDispatcher;
};

} // namespace Game::Gameplay
