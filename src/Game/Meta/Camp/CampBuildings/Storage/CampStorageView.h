#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Camp/CampScreenView.h"
#include "Game/Meta/Inventory/Items/InventoryItemType.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

class CampInventoryViewPresenter;
class CampStorageDetailItemView;
class ItemTabsView;

// The storage screen: the camp storage by item type, sorted, with the selected item's details.
// It rebuilds when it opens and on every tab change, not on storage changes while open.
class CampStorageView : public CampScreenView {
public:
    ~CampStorageView() override;

    void ShowItems(InventoryItemType itemType);
    void OnItemTypeSelected(InventoryItemType itemType) { ShowItems(itemType); }
    void HideStorageView();

    struct Parts {
        std::shared_ptr<Engine::UI::Text> NoItemTypeText;
        std::shared_ptr<Modules::BaseUI::SimpleButton> CloseButton;
        std::shared_ptr<CampInventoryViewPresenter> InventoryViewPresenter;
        std::shared_ptr<Meta::ItemTabsView> Tabs;
        std::shared_ptr<CampStorageDetailItemView> StorageDetailItemView;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<CampStorageView> type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unbind();

    std::weak_ptr<Engine::UI::Text> _noItemTypeText;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _closeButton;
    std::weak_ptr<CampInventoryViewPresenter> _inventoryViewPresenter;
    std::weak_ptr<ItemTabsView> _itemTabsView;
    std::weak_ptr<CampStorageDetailItemView> _storageDetailItemView;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _boundClose;
    std::weak_ptr<ItemTabsView> _boundTabs;
};

} // namespace Game::Meta
