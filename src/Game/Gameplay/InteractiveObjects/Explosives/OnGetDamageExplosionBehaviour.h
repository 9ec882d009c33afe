/*
 * Funnels two separate events, damage and explosion, into the single Activate call, with
 * StopListening as the shared way out on Dispose.
 */
#pragma once

#include <memory>

#include "Game/Gameplay/Player/Abilities/ExplosionInfo.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

// Lights the fuse on the first hit or blast, whatever its amount.
class OnGetDamageExplosionBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    using DamagePtr = std::shared_ptr<Game::Gameplay::DamageData>;

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity&) override { StopListening(); }

    // Public, so other code can trigger it directly without any damage or explosion event.
    void Activate();

private:
    // The pointer is never read, so a null one activates just the same.
    void OnDamage(DamagePtr) { Activate(); }
    void OnExplosion(Game::Gameplay::ExplosionInfo) { Activate(); }
    void StopListening();

    // Does not own the entity, which must outlive any use made of it here.
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IEvent<DamagePtr>> _takeDamage;
    std::shared_ptr<Corvel::Elements::IEvent<Game::Gameplay::ExplosionInfo>> _takeExplosion;
};
