#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Utils/SerializedDictionary.h"
#include "Game/_Dev/Shop/Scripts/ShopItemCategory.h"

namespace Game::Gameplay {

// Localisation keys of the texts that code picks by a value.
class GameLocalizeConfig : public virtual Engine::Object {
public:
    using CategoryKeys = Utils::SerializedDictionary<Shop::ShopItemCategory, std::string>;

    // The key of each shop category's text.
    CategoryKeys ShopItemCategoryKeys;

    static void Register(Engine::TypeBuilder<GameLocalizeConfig> type) {
        type.Field("ShopItemCategoryKeys", &GameLocalizeConfig::ShopItemCategoryKeys);
    }
};

} // namespace Game::Gameplay
