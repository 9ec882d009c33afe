/*
 * Declares the level reward whose values come from registered data fields and whose effect is a
 * new inventory size.
 */
#pragma once

#include <string>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampBuildings/Common/IUpgradeReward.h"

namespace Game::Meta {

// Sets the player inventory's entry limit (gameplay key 2) to InventorySize.
class InventoryUpgradeReward : public virtual IUpgradeReward {
public:
    std::string Title;
    // The new total, not an amount added to the present limit.
    int InventorySize = 0;

    void OnLevelUp(int level) override;
    RewardMetaData GetMetaData(int level) override;

    static void Register(Engine::TypeBuilder<InventoryUpgradeReward> type) {
        type.Field("Title", &InventoryUpgradeReward::Title).Field("InventorySize", &InventoryUpgradeReward::InventorySize);
    }
};

} // namespace Game::Meta
