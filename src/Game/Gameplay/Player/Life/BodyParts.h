#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Gameplay/Player/Life/BodyPartInfo.h"
#include "Game/Gameplay/Player/Life/BodyType.h"
#include "Game/Utils/SerializedDictionary.h"

namespace Game::Gameplay {

// An enemy's body parts by type, as configured.
class BodyParts : public virtual Engine::Object, public Game::Utils::SerializedDictionary<BodyType, std::shared_ptr<BodyPartInfo>> {};

} // namespace Game::Gameplay
