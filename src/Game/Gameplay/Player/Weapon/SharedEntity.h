#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

// The shared pointer of an entity a behaviour received by reference: its scene entity when it
// has one, else a pointer that does not own it (a plain entity lives as long as its owner).
Corvel::Entities::EntityPtr SharedEntity(Corvel::Entities::IEntity& entity);

} // namespace Game::Gameplay
