#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Inventory/UI/InventoryView.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"

namespace Game::Meta {

// Finishes its tips when a card of its item is clicked on its inventory screen after one of the
// tips was shown.
class TutorialCheckInventoryItemSelected : public Engine::Component {
public:
    void SetTargets(std::vector<std::weak_ptr<StartTutorialTip>> tips, const std::shared_ptr<InventoryView>& inventoryView,
                    InventoryItemConfigPtr itemToCheck) {
        _tutorialTips = std::move(tips);
        _inventoryView = inventoryView;
        _itemToCheck = std::move(itemToCheck);
    }

    static void Register(Engine::TypeBuilder<TutorialCheckInventoryItemSelected> type);

protected:
    void Start() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void OnItemViewClicked(InventoryView::CardPtr card);
    void Unsubscribe();

    std::vector<std::weak_ptr<StartTutorialTip>> _tutorialTips;
    std::weak_ptr<InventoryView> _inventoryView;
    InventoryItemConfigPtr _itemToCheck;
    std::weak_ptr<InventoryView> _subscribed;
};

} // namespace Game::Meta
