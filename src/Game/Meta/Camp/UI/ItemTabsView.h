#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/UI/SelectResourceStorageView.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// The item-type tabs of the storage screens.
class ItemTabsView : public Modules::BaseUI::BaseUIView {
public:
    Engine::Signal<InventoryItemType> OnItemTypeSelected;

    // The first tab switched on; Resources when none is.
    InventoryItemType GetSelectedType() const;

    void SetTabs(std::vector<std::weak_ptr<SelectResourceStorageView>> tabs) { _selectResourceStorageViews = std::move(tabs); }

    static void Register(Engine::TypeBuilder<ItemTabsView> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnViewSelected(InventoryItemType type);

    std::vector<std::weak_ptr<SelectResourceStorageView>> _selectResourceStorageViews;
};

} // namespace Game::Meta
