#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Meta/Inventory/Items/ItemRarity.h"

namespace Game::Meta {
class InventoryItemConfig;
} // namespace Game::Meta

namespace Game::Gameplay {

// The icons and colours that the camp buildings' build and upgrade marks share, and the rare
// building materials.
class CampBuildingConfigService : public virtual Engine::Object {
public:
    std::shared_ptr<Engine::Sprite> BuildIcon;
    std::shared_ptr<Engine::Sprite> BuildProcessIcon;
    std::shared_ptr<Engine::Sprite> UpgradeIcon;
    std::shared_ptr<Engine::Sprite> UpgradeProcessIcon;
    Engine::Color IconDefaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color IconUpgradeColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<std::shared_ptr<Meta::InventoryItemConfig>> AllRareMaterials;

    // The first material of that rarity, or null.
    std::shared_ptr<Meta::InventoryItemConfig> GetMaterial(Meta::ItemRarity rarity) const;

    static void Register(Engine::TypeBuilder<CampBuildingConfigService> type);
};

} // namespace Game::Gameplay
