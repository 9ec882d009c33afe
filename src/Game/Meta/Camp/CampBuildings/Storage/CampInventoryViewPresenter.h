/*
 * Keeps the state of a storage grid: the inventory items, their card views, the sort type and the
 * selected card. The grid shares ownership of its cards and card template, while the other scene
 * parts and the selection are weak references that may expire and must be locked before use.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampItemView.h"
#include "Game/Meta/Camp/CampBuildings/Storage/SortItemView.h"
#include "Game/Meta/Inventory/UseCases/ItemsSortType.h"
#include "Game/Tweens/ITween.h"

namespace Game::Meta {

class CampStorageDetailItemView;

// The storage screen's card grid: sorted by rarity or quantity, one card selected with its
// details shown.
class CampInventoryViewPresenter : public Engine::Component {
public:
    ~CampInventoryViewPresenter() override;

    // Returns the live list, not a copy, so copy it before doing anything that adds or removes
    // cards while looping.
    const std::vector<std::shared_ptr<CampItemView>>& ItemItemViews() const noexcept { return _itemViews; }
    ItemsSortType SortType() const noexcept { return _itemsSortType; }

    void OnSortViewSelected(ItemsSortType sortType);
    void UpdateViews();
    void AddNewViews(const std::vector<InventoryItemPtr>& items);
    void AddViews(const std::vector<InventoryItemPtr>& items);
    void AddView(const InventoryItemPtr& item);
    void SetView(CampItemView& card, const InventoryItemPtr& item);
    void RemoveView(const std::shared_ptr<CampItemView>& card);
    void RemoveAllViews();
    bool TryGetView(const InventoryItemPtr& item, std::shared_ptr<CampItemView>& card) const;
    // Takes the card by value, so the call holds its own reference and the card outlives its
    // removal from _itemViews until the call returns.
    void OnViewClicked(std::shared_ptr<CampItemView> card);
    void SelectItemView(const std::shared_ptr<CampItemView>& card);
    void SelectFirstView();
    void ShowUpItems();
    // Stores only a weak reference; something else must keep the detail view alive.
    void Construct(const std::shared_ptr<CampStorageDetailItemView>& detailItemView) { _detailItemView = detailItemView; }

    // Holds strong pointers, unlike most of the matching members, so keeping a Parts object around
    // also keeps its scene objects alive.
    struct Parts {
        std::shared_ptr<Engine::Transform> Container;
        std::shared_ptr<Engine::UI::ScrollRect> ScrollRect;
        std::shared_ptr<Engine::ObjectTemplate> ItemViewTemplate;
        std::vector<std::shared_ptr<ITween>> SelectedUITweens;
        std::vector<std::shared_ptr<SortItemView>> SortItemViews;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<CampInventoryViewPresenter> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<Engine::Transform> _container;
    std::weak_ptr<Engine::UI::ScrollRect> _scrollRect;
    std::vector<std::shared_ptr<CampItemView>> _itemViews;
    std::shared_ptr<Engine::ObjectTemplate> _itemViewTemplate;
    std::vector<std::weak_ptr<ITween>> _selectedUITweens;
    std::vector<std::weak_ptr<SortItemView>> _sortItemViews;
    std::weak_ptr<CampStorageDetailItemView> _detailItemView;
    // Weak, so a removed card is not kept alive just by having been selected.
    std::weak_ptr<CampItemView> _selectedCampItemView;
    std::vector<InventoryItemPtr> _inventoryItems;
    ItemsSortType _itemsSortType = ItemsSortType::Rarity;
};

} // namespace Game::Meta
