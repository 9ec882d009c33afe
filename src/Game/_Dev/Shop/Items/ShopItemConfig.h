#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Meta/Inventory/Items/ItemRarity.h"
#include "Game/_Dev/Shop/Items/IShopComponent.h"
#include "Game/_Dev/Shop/Scripts/ShopItemCategory.h"

namespace Game::Shop {

// One good of the shop. ProductId is its identity everywhere (timers, saves, purchases); Price
// is in hard currency (per unit for a step good). The discount is shown only: it never changes
// what is charged. Only the first component of each kind counts.
class ShopItemConfig : public virtual Engine::Object {
public:
    std::string ProductId;
    int Price = 0;
    bool IsDiscount = false;
    float Discount = 0.0f;
    float LimitTime = 1000.0f;
    std::vector<std::shared_ptr<IShopComponent>> Components;
    std::string NameLocalizationKey;
    std::string DescriptionLocalizationKey;
    ShopItemCategory Category = ShopItemCategory::Characters;
    Meta::ItemRarity Rarity = Meta::ItemRarity::Common;
    std::shared_ptr<Engine::Sprite> Icon;

    template <class T>
    std::shared_ptr<T> GetComponent() const {
        for (const auto& component : Components)
            if (auto typed = std::dynamic_pointer_cast<T>(component)) return typed;
        return nullptr;
    }

    template <class T>
    bool TryGetComponent(std::shared_ptr<T>& component) const {
        component = GetComponent<T>();
        return component != nullptr;
    }

    // Whether buying it gives anything (a detail unlock alone gives nothing).
    bool HasGrantingComponent() const;

    static void Register(Engine::TypeBuilder<ShopItemConfig> type);
};

using ShopItemConfigPtr = std::shared_ptr<ShopItemConfig>;

} // namespace Game::Shop
