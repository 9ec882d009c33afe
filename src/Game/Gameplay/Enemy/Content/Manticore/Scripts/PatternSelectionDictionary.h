#pragma once

#include "Engine/Core/Object.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/PatternCondition.h"
#include "Game/Utils/SerializedDictionary.h"

namespace Game::Gameplay {

// The boss's attack patterns by index (0 or greater) with how often each may run in a row.
class PatternSelectionDictionary : public virtual Engine::Object, public Game::Utils::SerializedDictionary<int, PatternCondition> {};

} // namespace Game::Gameplay
