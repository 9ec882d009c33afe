#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tweens/Tween.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// A hero's death camera: shown on the death request, hidden on the revive request. A delay after
// the death request it raises OnDelayedDeath. The hero's death event stays the death behaviour's
// alone, so its listeners (sounds and the rest) run once per death.
class PlayerDeathBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    static constexpr float DEFAULT_DEATH_EVENT_DELAY = 1.5f;

    Engine::Signal<> OnDelayedDeath;

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    void SetDeathEventDelay(float seconds) noexcept { _deathEventDelay = seconds; }
    float DeathEventDelay() const noexcept { return _deathEventDelay; }
    void SetDeathCamera(const std::shared_ptr<Engine::GameObject>& camera) { _deathCamera = camera; }

    static void Register(Engine::TypeBuilder<PlayerDeathBehaviour> type);

private:
    void OnDeathAction();
    void OnReviveAction();
    void RaiseDelayedDeath() { OnDelayedDeath.Invoke(); }
    void SetCameraActive(bool active) const;

    std::weak_ptr<Engine::GameObject> _deathCamera;
    float _deathEventDelay = DEFAULT_DEATH_EVENT_DELAY;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IEvent<>> _deathAction;
    std::shared_ptr<Corvel::Elements::IEvent<>> _reviveAction;
    Engine::Tween _timer;
};

} // namespace Game::Gameplay
