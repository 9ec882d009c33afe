#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The registry of quest track points by key.
class QuestTrackPointsService : public virtual Engine::Object {};

} // namespace Game::Meta
