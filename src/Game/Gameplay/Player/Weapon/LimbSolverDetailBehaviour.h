/*
 * Connects to an event carrying an entity pointer, between Init and Dispose of the weapon, with a
 * handler whose body is empty.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

// On the weapon: listens to detail set-ups and does nothing with them.
class LimbSolverDetailBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                        public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& weapon) override;
    void Dispose(Corvel::Entities::IEntity& weapon) override;

private:
    // The parameter is unnamed because it is unused; the signature still has to fit the event's
    // payload.
    void OnSetupDetail(Corvel::Entities::EntityPtr) {}

    // Shared ownership keeps the event object alive for as long as this member holds it.
    std::shared_ptr<Corvel::Elements::IEvent<Corvel::Entities::EntityPtr>> _setupDetailAction;
};

} // namespace Game::Gameplay
