#pragma once

#include <memory>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Vector3.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

class AnimatorDispatcher;

// The Barfer's burst on the death animation's "explosion" event: explosion damage (source None,
// type Default) to everything on the explosion mask in the radius, then the puddle template from the
// pool where it stood. Data: "puddleTemplate".
class DeathExplosionBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    // The damage of an explosion (position, radius, mask, record) to every entity in the sphere. The
    // grenade's explosion operation is wired in here; until then it is set by whoever provides it
    // (a runtime service: a runtime reset clears it). Without one the burst deals nothing.
    using ExplosionDamage = Engine::Delegate<void(Engine::Vector3, float, Engine::LayerMask, const DamageData&)>;
    static void SetExplosionDamage(ExplosionDamage damage);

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
