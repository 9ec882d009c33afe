#pragma once

#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyDeathBehaviour.h"

namespace Game::Gameplay {

// The same despawn on death as EnemyDeathBehaviour, for templates that list it themselves; a
// second despawn order for one enemy only repeats the destruction order.
class DestroyAfterDeathBehaviour final : public EnemyDeathBehaviour {
public:
    static void Register(Engine::TypeBuilder<DestroyAfterDeathBehaviour>) {}
};

} // namespace Game::Gameplay
