#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

// Forwards the entity's after-damage event to a configured scene event; with "invokeOnce" (the
// default) only the first damage after init. Data: "invokeOnce", "onTakeDamageEvent".
class OnTakeDamageEventBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    Engine::UI::UIEvent<>& TakeDamageSceneEvent() noexcept { return _onTakeDamageEvent; }
    void SetInvokeOnce(bool invokeOnce) noexcept { _invokeOnce = invokeOnce; }

    static void Register(Engine::TypeBuilder<OnTakeDamageEventBehaviour> type);

private:
    using DamageEvent = Corvel::Elements::IEvent<std::shared_ptr<Game::Gameplay::DamageData>>;

    void OnTakeDamage(std::shared_ptr<Game::Gameplay::DamageData> damageData);

    bool _invokeOnce = true;
    Engine::UI::UIEvent<> _onTakeDamageEvent;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<DamageEvent> _takeDamageEvent;
};
