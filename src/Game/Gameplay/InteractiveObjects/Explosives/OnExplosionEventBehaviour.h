/*
 * Passes an explosion on to the scene: OnExplosion invokes the UIEvent that OnExplosionSceneEvent
 * hands out by reference.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

// Raises the level's scene event when the explosive explodes.
class OnExplosionEventBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    // Returns the member itself, not a copy, so listeners added through it are the ones
    // OnExplosion reaches. The reference must not outlive this behaviour.
    Engine::UI::UIEvent<>& OnExplosionSceneEvent() noexcept { return _onExplosionEvent; }

    static void Register(Engine::TypeBuilder<OnExplosionEventBehaviour> type);

private:
    void OnExplosion() { _onExplosionEvent.Invoke(); }

    Engine::UI::UIEvent<> _onExplosionEvent;
    // Shared ownership keeps the event object alive for as long as this pointer holds it.
    std::shared_ptr<Corvel::Elements::IEvent<>> _onExplosion;
};
