#pragma once

#include <memory>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Engine::Animation {
class LimbSolver2D;
} // namespace Engine::Animation

namespace Game::Gameplay {

class AnimatorDispatcher;

// The throw: on a request the left hand lets go of the gun, the throw animation plays while
// IsUseAbility is true, and its "throwGrenade" event releases the grenade and starts the cooldown.
// The ability timer spans the clip and both hand moves. Data: "clip", "prepareHandDuration".
class ThrowGrenadeBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    static constexpr const char* THROW_EVENT = "throwGrenade";

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<ThrowGrenadeBehaviour> type) {
        type.Field("clip", &ThrowGrenadeBehaviour::_clip).Field("prepareHandDuration", &ThrowGrenadeBehaviour::_prepareHandDuration);
    }

    std::shared_ptr<Engine::Animation::AnimationClip> _clip;
    float _prepareHandDuration = 0.2f;

private:
    void OnAbilityRequest();
    void OnThrowGrenade();
    void OnAbilityTimerCompleted();
    void OnUseAbilityChanged(bool isUseAbility);
    void TweenHand(float weight, bool useAbilityAtEnd);

    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IEvent<>> _abilityRequest;
    std::shared_ptr<Engine::Animation::LimbSolver2D> _leftHandSolver;
    std::shared_ptr<Corvel::Elements::Timer> _abilityTimer;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isUseAbility;
    std::shared_ptr<AnimatorDispatcher> _dispatcher;
};

} // namespace Game::Gameplay
