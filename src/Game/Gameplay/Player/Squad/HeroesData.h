#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"

namespace Game::Gameplay {

// The hero roster; its order is the roster order.
class HeroesData : public virtual Engine::Object {
public:
    std::vector<std::shared_ptr<HeroData>> Data;
};

} // namespace Game::Gameplay
