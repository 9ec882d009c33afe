#pragma once

#include <memory>

#include "Game/Gameplay/Player/Life/DamageType.h"
#include "Game/Utils/SerializedDictionary.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"

namespace Game::Gameplay {

// Resist by damage type: 0 takes nothing away, 0.25 a quarter, 1 or more makes the entity immune,
// a negative value adds damage. Reactive, so stats can change a resist while the game runs.
class ResistDictionary : public Game::Utils::SerializedDictionary<DamageType, std::shared_ptr<Corvel::Elements::ReactiveFloat>> {};

} // namespace Game::Gameplay
