#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/_Dev/Shop/Items/IShopComponent.h"

namespace Game::Shop {

// A chosen number of units of one item, from MinValue to MaxValue in steps of Step; the good's
// price is the price of one unit.
class StepShopComponent : public virtual IShopComponent {
public:
    std::shared_ptr<Meta::InventoryItemConfig> ItemConfig;
    int MinValue = 0;
    int MaxValue = 0;
    int Step = 0;

    static void Register(Engine::TypeBuilder<StepShopComponent> type) {
        type.Field("ItemConfig", &StepShopComponent::ItemConfig)
            .Field("MinValue", &StepShopComponent::MinValue)
            .Field("MaxValue", &StepShopComponent::MaxValue)
            .Field("Step", &StepShopComponent::Step);
    }
};

} // namespace Game::Shop
