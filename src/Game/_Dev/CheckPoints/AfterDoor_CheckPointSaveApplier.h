#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/SceneInventory/SceneInventory.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"

namespace Game::Gameplay::CheckPoints {

// Past the door: the player carries exactly the loot of the claim inventories (what was carried
// before is dropped), the exit door goes off and the quest line goes on from the location quest.
class AfterDoor_CheckPointSaveApplier : public Engine::Component {
public:
    void Apply();

    void Wire(std::vector<std::weak_ptr<Meta::SceneInventory>> claimInventories, const std::shared_ptr<Engine::GameObject>& exitDoor,
              std::shared_ptr<Meta::LocationQuestConfig> locationQuestConfig) {
        _claimInventories = std::move(claimInventories);
        _exitDoor = exitDoor;
        _locationQuestConfig = std::move(locationQuestConfig);
    }

    static void Register(Engine::TypeBuilder<AfterDoor_CheckPointSaveApplier> type);

private:
    std::vector<std::weak_ptr<Meta::SceneInventory>> _claimInventories;
    std::weak_ptr<Engine::GameObject> _exitDoor;
    std::shared_ptr<Meta::LocationQuestConfig> _locationQuestConfig;
};

} // namespace Game::Gameplay::CheckPoints
