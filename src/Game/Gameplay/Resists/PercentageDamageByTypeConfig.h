#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/Life/EntityType.h"
#include "Game/Utils/SerializedDictionary.h"

namespace Game::Gameplay {

// Explosion damage as a percentage (0 to 100) of an entity's maximum hit points, by entity kind.
// Data: "PercentageDamageData".
class PercentageDamageByTypeConfig : public virtual Engine::Object {
public:
    Game::Utils::SerializedDictionary<EntityType, float> PercentageDamageData;

    static void Register(Engine::TypeBuilder<PercentageDamageByTypeConfig> type);
};

} // namespace Game::Gameplay
