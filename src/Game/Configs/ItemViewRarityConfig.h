#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Color.h"
#include "Game/Meta/Inventory/Items/ItemRarity.h"
#include "Game/Utils/SerializedDictionary.h"

namespace Game::Gameplay {

// The colours of the item screens: one per rarity, and those of a requirement met or not.
class ItemViewRarityConfig : public virtual Engine::Object {
public:
    Utils::SerializedDictionary<Meta::ItemRarity, Engine::Color> Colors;
    Engine::Color RedNotEnoughColor{244.0f / 255.0f, 103.0f / 255.0f, 78.0f / 255.0f, 1.0f};
    Engine::Color GreenEnoughColor{99.0f / 255.0f, 195.0f / 255.0f, 65.0f / 255.0f, 1.0f};

    static void Register(Engine::TypeBuilder<ItemViewRarityConfig> type);
};

} // namespace Game::Gameplay
