#pragma once

#include "Engine/Collections/Dictionary.h"
#include "Engine/Physics/Collider.h"
#include "Game/Gameplay/Player/Life/BodyType.h"

namespace Game::Gameplay {

// Body-part type by collider, filled at init from the parts' colliders.
class RevertedBodyParts : public Engine::Dictionary<const Engine::Physics::Collider*, BodyType> {};

} // namespace Game::Gameplay
