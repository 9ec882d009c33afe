/*
 * Passes an entity's push event on to its animator, from the subscription in Init until Dispose
 * removes it.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Each PushEvent sets the animator's "PushedBack" trigger.
class PushAnimationBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                     public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<PushAnimationBehaviour>) {}

private:
    void OnPushed();

    // Not owned. OnPushed dereferences it to find the animator, so the entity must live as long as
    // the subscription.
    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
