/*
 * Plain data: the weapon content of the detail view draws cards and damage from this list.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailConfig.h"
#include "Game/_Dev/Shop/Items/IShopComponent.h"

namespace Game::Shop {

// One blueprint of each listed gun detail.
class WeaponShopComponent : public virtual IShopComponent {
public:
    // Entries may be null; the weapon content skips those when it matches a detail by id.
    std::vector<std::shared_ptr<Meta::DetailConfig>> DetailConfigs;

    static void Register(Engine::TypeBuilder<WeaponShopComponent> type) {
        type.Field("DetailConfigs", &WeaponShopComponent::DetailConfigs);
    }
};

} // namespace Game::Shop
