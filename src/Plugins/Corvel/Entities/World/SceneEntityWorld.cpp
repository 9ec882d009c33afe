/*
 * Carries out the component's lifecycle steps on the wrapped world: naming comes first, in Awake,
 * and the scene scan follows in Start.
 */
#include "Plugins/Corvel/Entities/World/SceneEntityWorld.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Entities/World/EntityWorldExtensions.h"

namespace Corvel::Entities {

static const Engine::TypeRegistration<SceneEntityWorld> s_type{"Corvel::Entities::SceneEntityWorld"};

void SceneEntityWorld::Awake() {
    if (_nameFromObject) _world->SetName(GameObject()->Name());
}

void SceneEntityWorld::Start() {
    if (_scanEntities) EntityWorldExtensions::AddAllEntitiesFromScene(*this, _includeInactiveOnScan);
}

void SceneEntityWorld::Refresh() {
    // No setting is consulted here; without a scene object the old name stays and the scan still
    // runs.
    if (auto object = GameObject()) _world->SetName(object->Name());
    EntityWorldExtensions::AddAllEntitiesFromScene(*this, true);
}

} // namespace Corvel::Entities
