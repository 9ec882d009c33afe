/*
 * Turns an inventory into a list of pooled item cards under a container; PostCombatView owns one
 * presenter and calls ShowItems from Construct.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/UI/ItemCard.h"
#include "Game/Meta/Inventory/Inventory.h"

namespace Game::Meta {

// The items of the result screen: one pooled card per inventory entry, in order.
class PostCombatInventoryViewPresenter : public virtual Engine::Object {
public:
    void ShowItems(const Inventory& inventory);

    const std::vector<std::shared_ptr<ItemCard>>& ItemViews() const noexcept { return _itemViews; }

    void Wire(const std::shared_ptr<Engine::Transform>& container, std::shared_ptr<Engine::ObjectTemplate> itemCardTemplate) {
        _container = container;
        _itemCardTemplate = std::move(itemCardTemplate);
    }

    static void Register(Engine::TypeBuilder<PostCombatInventoryViewPresenter> type);

private:
    std::weak_ptr<Engine::Transform> _container;
    std::shared_ptr<Engine::ObjectTemplate> _itemCardTemplate;
    // The cards now on screen, held so that the next ShowItems can return them to the pool. A card
    // whose spawn failed is not in the list.
    std::vector<std::shared_ptr<ItemCard>> _itemViews;
};

} // namespace Game::Meta
