/*
 * Declares the behaviour that listens to the accepted-push event between Init and Dispose.
 */
#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Corvel::Entities {
// A declaration is enough, as the entity is used here only by pointer and reference.
class IEntity;
} // namespace Corvel::Entities

namespace Game::Core::Player {

// Plays the pushed-back animation when a push is accepted.
class PlayerPushedBackAnimationBehaviour : public virtual Corvel::Entities::IEntityInit,
                                           public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnPushEvent();

    // Not owned; the entity must outlive the subscription, whose callback reads it.
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IEvent<>> _pushEvent;
};

} // namespace Game::Core::Player
