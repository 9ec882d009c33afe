#pragma once

#include <memory>

#include "Game/Meta/Quests/FindItemLocationQuestConfig.h"

namespace Game::Meta {

// The item quest of the infirmary's materials, which highlights the infirmary's item piles.
class FindInfirmaryMaterialsLocationQuestConfig : public FindItemLocationQuestConfig {
public:
    std::shared_ptr<LocationQuest> CreateQuest() override;
};

} // namespace Game::Meta
