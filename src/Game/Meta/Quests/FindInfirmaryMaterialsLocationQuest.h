#pragma once

#include <memory>

#include "Game/Meta/Quests/FindInfirmaryMaterialsLocationQuestConfig.h"
#include "Game/Meta/Quests/FindItemLocationQuest.h"

namespace Game::Meta {

// The item quest that lights the infirmary's item piles while it runs. Completing it hides the
// piles instead of the pointer and fires no completion scene event.
class FindInfirmaryMaterialsLocationQuest : public FindItemLocationQuest {
public:
    explicit FindInfirmaryMaterialsLocationQuest(std::shared_ptr<FindInfirmaryMaterialsLocationQuestConfig> config);

protected:
    void OnStart() override;
    void OnComplete() override;
};

} // namespace Game::Meta
