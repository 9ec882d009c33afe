/*
 * Declares an entity behaviour that holds shared references to the body parts and to the event
 * that carries their types, so both stay alive while it keeps them.
 */
#pragma once

#include <memory>

#include "Game/Gameplay/Player/Life/BodyParts.h"
#include "Game/Gameplay/Player/Life/BodyType.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Raises the entity's part-destroyed event for every part that reports itself destroyed.
class BodyTypeDeathBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    // Takes the same argument as the parts' own signal, the type of the destroyed part.
    void OnBodyTypeDestroy(BodyType type);

    std::shared_ptr<Corvel::Elements::IEvent<BodyType>> _bodyTypeDestroy;
    std::shared_ptr<BodyParts> _bodyParts;
};

} // namespace Game::Gameplay
