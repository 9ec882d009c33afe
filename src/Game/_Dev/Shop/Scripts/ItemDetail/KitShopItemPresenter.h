/*
 * Declares the kit content of the detail view. OnStartGame must run first to fetch the rarity
 * configuration; after that SetupData may run for any number of kits, replacing the cards each
 * time.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/_Dev/Shop/Items/ItemsKitShopComponent.h"
#include "Game/_Dev/Shop/Items/ShopItemConfig.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/BaseShopItemPresenter.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/KitShopItemCard.h"

namespace Game::Meta {

// Declaring the class is enough here, as this header only holds a pointer to it.
class ItemViewRarityConfig;

// The detail view's content for a kit: one pooled card per entry.
class KitShopItemPresenter : public BaseShopItemPresenter {
public:
    void OnStartGame();
    void SetupData(const Shop::ItemsKitShopComponent& kit);
    void ShowDescription(const Shop::ShopItemConfig& good);

    const std::vector<std::shared_ptr<KitShopItemCard>>& Items() const noexcept { return _items; }

    static void Register(Engine::TypeBuilder<KitShopItemPresenter> type);

private:
    std::weak_ptr<Engine::Transform> _container;
    std::weak_ptr<Engine::GameObject> _gradientView;
    std::shared_ptr<Engine::ObjectTemplate> _cardTemplate;
    std::weak_ptr<Engine::UI::Text> _descriptionText;
    // The cards now on show, in kit order; SetupData needs them to give the previous kit's cards
    // back to the pool.
    std::vector<std::shared_ptr<KitShopItemCard>> _items;
    std::shared_ptr<ItemViewRarityConfig> _rarityConfig;
};

} // namespace Game::Meta
