#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Quests/FindItemLocationQuestConfig.h"
#include "Game/Meta/Quests/LocationQuest.h"

namespace Game::Meta {

// Waits for items in the player inventory; items held already complete the quest at its start.
class FindItemLocationQuest : public LocationQuest {
public:
    explicit FindItemLocationQuest(std::shared_ptr<FindItemLocationQuestConfig> config);

    bool CanCompleteQuest() override;
    void OnShowTrackText() override;
    void OnStopTrack() override;

    // Every loot entry is held in at least its count (an empty list passes).
    static bool HasLoot(const Inventory& inventory, const std::vector<Loot>& loot);

protected:
    void OnStart() override;
    void OnComplete() override;
    void Unsubscribe();

private:
    void OnItemAdded(int count);

    std::shared_ptr<FindItemLocationQuestConfig> _config;
    // The inventory belongs to the scene's context.
    std::weak_ptr<Inventory> _playerInventory;
    Engine::Action<int> _onItemAdded;
};

} // namespace Game::Meta
