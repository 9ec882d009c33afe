#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Game/Configs/ItemViewRarityConfig.h"
#include "Game/Meta/Inventory/Items/ItemRarity.h"

namespace Game::Meta {

// The rarity colour of a card: a record written in place in the card's data.
class ItemRarityComponent {
public:
    // A rarity without a colour logs an error and leaves the colour.
    void SetRarity(ItemRarity rarity) const;

    void SetRarityImage(const std::shared_ptr<Engine::UI::Image>& image) { _rarityImage = image; }
    void SetConfig(std::shared_ptr<ItemViewRarityConfig> config) { _config = std::move(config); }

    static void Register(Engine::TypeBuilder<ItemRarityComponent> type);

private:
    std::weak_ptr<Engine::UI::Image> _rarityImage;
    std::shared_ptr<ItemViewRarityConfig> _config;
};

} // namespace Game::Meta
