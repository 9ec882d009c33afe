#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailConfig.h"
#include "Game/_Dev/Shop/Items/IShopComponent.h"

namespace Game::Shop {

// A gun detail whose stats the detail view can show; buying it grants nothing.
class UnlockDetailShopComponent : public virtual IShopComponent {
public:
    std::shared_ptr<Meta::DetailConfig> DetailConfig;

    static void Register(Engine::TypeBuilder<UnlockDetailShopComponent> type) {
        type.Field("DetailConfig", &UnlockDetailShopComponent::DetailConfig);
    }
};

} // namespace Game::Shop
