#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/UI/InventoryItemPresenter.h"
#include "Game/Meta/Inventory/UI/InventoryView.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"

// Most of the game includes this header (through the context accessors): keep it light.
namespace Corvel::Elements {
template <class T>
class IReactiveVariable;
} // namespace Corvel::Elements
namespace Corvel::Entities {
class IEntity;
} // namespace Corvel::Entities
namespace Modules::BaseUI {
class BaseButton;
} // namespace Modules::BaseUI
namespace Game::Gameplay {
class HudView;
} // namespace Game::Gameplay
namespace Game::Meta {
class InventoryItemDescriptionView;
class LootInventoryViewPresenter;
} // namespace Game::Meta

namespace Game::Meta {

// The mission's inventory screen: the player's bag as a fixed grid with a description, use and
// delete, and beside it the loot panel of an opened scene inventory. Opening takes the controls
// away from the player; closing gives them back and raises OnCloseInventory.
class PlayerInventoryViewPresenter : public virtual Engine::Object,
                                     public virtual Modules::Gameplay::IGameStartListener,
                                     public virtual Modules::Gameplay::IGameFinishListener {
public:
    // Raised when the screen closes, by its close button or by emptying a loot object.
    Engine::Signal<> OnCloseInventory;

    PlayerInventoryViewPresenter();
    ~PlayerInventoryViewPresenter() override;

    void OnStartGame() override;
    void OnFinishGame() override {}

    // A scene inventory shows its loot beside the bag and opens the screen.
    void OpenLootObject(InventoryPtr lootObjectInventory, std::string inventoryNameLocalizationKey);

    bool IsUseEmpty() const;
    void InitEmptyViews();
    void OnSizeChanged(int size);
    void OnOpenButtonClicked();
    void OnCloseButtonClicked();
    void HideInventories();
    void HideInventoriesImmediately();
    // Selects the first card that shows an entry of the bag; with none, hides the item buttons
    // and the description.
    void TrySelectFirstItem();
    void OnItemCardClicked(InventoryView::CardPtr card);
    void OnUseButtonClicked();
    void OnDeleteButtonClicked();

    const std::shared_ptr<LootInventoryViewPresenter>& LootPanel() const noexcept { return _transferInventoryViewPresenter; }
    const InventoryPtr& PlayerInventory() const noexcept { return _playerInventory; }
    std::shared_ptr<ItemCard> SelectedItemCard() const { return _selectedItemCard.lock(); }

    struct Parts {
        std::shared_ptr<InventoryView> PlayerInventoryView;
        std::shared_ptr<InventoryItemDescriptionView> DescriptionView;
        std::shared_ptr<Modules::BaseUI::BaseButton> OpenButton, CloseButton, UseButton, DeleteButton;
    };
    // Wiring done in code instead of the scene data (the loot panel is wired on its own).
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<PlayerInventoryViewPresenter> type);

private:
    void OnItemViewAdded(InventoryView::CardPtr card);
    void OnItemRemoved(InventoryItemPtr item);
    void TransferInventoryItemRemoved(InventoryItemPtr item);
    // The card shows an entry the bag still holds (an emptied slot never counts).
    bool HoldsEntry(const std::shared_ptr<ItemCard>& card) const;
    InventoryItemPtr SelectedEntry() const;
    void ClearSelection();
    void Unbind();

    std::weak_ptr<Gameplay::HudView> _hudView;
    std::weak_ptr<InventoryView> _playerInventoryView;
    std::weak_ptr<InventoryItemDescriptionView> _playerInventoryItemDescriptionView;
    std::weak_ptr<Modules::BaseUI::BaseButton> _openButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _closeButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _useButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _deleteButton;
    std::shared_ptr<LootInventoryViewPresenter> _transferInventoryViewPresenter;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>> _playerEntity;
    InventoryPtr _playerInventory;
    std::weak_ptr<ItemCard> _selectedItemCard;
    InventoryItemPresenter _inventoryItemPresenter;
    // What the start bound, so a second start or the end unbinds exactly that.
    std::weak_ptr<InventoryView> _boundView;
    std::weak_ptr<Modules::BaseUI::BaseButton> _boundOpen, _boundClose, _boundUse, _boundDelete;
    std::shared_ptr<LootInventoryViewPresenter> _boundLootPanel;
};

} // namespace Game::Meta
