#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Meta/Inventory/Items/ItemRarity.h"
#include "Game/Utils/SerializedDictionary.h"

namespace Game::Meta {

// The colours and sprites by item rarity that the item screens share, and the colours of a
// requirement that is met or not.
class ItemViewRarityConfig : public virtual Engine::Object {
public:
    using ColorDictionary = Utils::SerializedDictionary<ItemRarity, Engine::Color>;
    using SpriteDictionary = Utils::SerializedDictionary<ItemRarity, std::shared_ptr<Engine::Sprite>>;

    ColorDictionary Colors;
    SpriteDictionary ShopLineSpites;
    ColorDictionary ShopSeparateLineColors;
    // The defaults are these four numbers as they stand, not scaled to 0..1; the asset supplies
    // the colours in use.
    Engine::Color RedNotEnoughColor{244.0f, 103.0f, 78.0f, 255.0f};
    Engine::Color GreenEnoughColor{99.0f, 195.0f, 65.0f, 255.0f};

    // The localised name of a rarity ("Item.Rarity." + its name).
    static std::string GetLocalizationText(ItemRarity rarity);

    static void Register(Engine::TypeBuilder<ItemViewRarityConfig> type);
};

} // namespace Game::Meta
