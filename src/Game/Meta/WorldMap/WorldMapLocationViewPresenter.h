#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

namespace Game::Meta {

// The world map's location card as quests watch it: travelling to a map point raises
// OnMissionMoved with the point's id. The card itself comes with the world map.
class WorldMapLocationViewPresenter : public virtual Engine::Object {
public:
    Engine::Signal<std::string> OnMissionMoved;
};

} // namespace Game::Meta
