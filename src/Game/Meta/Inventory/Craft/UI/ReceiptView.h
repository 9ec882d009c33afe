#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/UpgradeMaterialView.h"
#include "Game/Meta/Inventory/Craft/CraftCheckInfo.h"
#include "Game/Meta/Inventory/Craft/CraftSlot.h"
#include "Game/Meta/Inventory/Craft/CraftSlotsController.h"
#include "Game/Meta/Inventory/Craft/UI/ConfirmRemoveCraftView.h"
#include "Game/Meta/Inventory/Craft/UI/CraftNotifyView.h"
#include "Game/Meta/Inventory/Craft/UI/CraftingSlider.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/SimpleTextButton.h"
#include "Modules/BaseUI/TextView/TextBaseUIView.h"

namespace Game::Meta {

// The workshop's recipe panel. On the Recipes tab (start mode) it shows the selected recipe,
// held/needed counts for the chosen amount and starts that many crafts; on the Queue tab
// (remove mode) it shows the first running craft and cancels it after a confirmation.
class ReceiptView : public Modules::BaseUI::BaseUIView {
public:
    using TextView = Modules::BaseUI::TextView::TextBaseUIView;

    const InventoryItemReceiptPtr& ItemReceipt() const noexcept { return _itemReceipt; }
    // The slot whose craft the panel shows in remove mode.
    CraftSlotPtr CraftSlot() const { return _craftSlot.lock(); }
    int ItemCraftCount() const noexcept { return _itemCraftCount; }
    bool IsCraft() const noexcept { return _isCraft; }
    const std::vector<std::shared_ptr<UpgradeMaterialView>>& MaterialViews() const noexcept { return _upgradeMaterialViews; }
    const std::vector<std::shared_ptr<TextView>>& DescriptionViews() const noexcept { return _descriptionViews; }

    void Construct(const std::shared_ptr<CraftSlotsController>& controller) { _craftSlotsController = controller; }
    // The amount back to 1; the camp storage from the camp context.
    void OnStartGame();
    void OnStartGame(InventoryPtr campStorage);

    void ShowReceipt(const InventoryItemReceiptPtr& receipt);
    // Remove mode for the craft running in this slot.
    void ShowCraftingReceipt(const CraftSlotPtr& slot);
    void ClearReceipt();
    void CheckCraft();
    void StartReceiptCraft();
    // Cancels the craft the confirmation showed, only while its slot still holds it.
    void StopReceiptCraft();
    void ShowSlider();
    void HideSlider();

    void OnSliderValueChanged(float value);
    void OnSubmitCraftButtonClicked();
    void OnConfirmRemoveButtonClicked();

    static void Register(Engine::TypeBuilder<ReceiptView> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetItem(const InventoryItemConfig& itemConfig);
    void AddCraftTime(const InventoryItemReceipt& receipt);
    void AddDescriptionLine(const std::string& text);
    void SetupRemoveText();
    void ShowCheckInfo(const CraftCheckInfo& checkInfo);
    void UpdateCardInfo(UpgradeMaterialView& card, const CraftCheckItemInfo& info);
    void ClearMaterialViews();
    void ClearViews();
    void Unbind();

    std::weak_ptr<CraftingSlider> _craftingSlider;
    std::weak_ptr<Modules::BaseUI::SimpleTextButton> _submitCraftButton;
    std::weak_ptr<Engine::Transform> _container;
    std::shared_ptr<Engine::ObjectTemplate> _upgradeMaterialViewTemplate;
    std::weak_ptr<Engine::UI::Text> _itemName;
    std::weak_ptr<Engine::UI::Text> _itemRareText;
    std::shared_ptr<Engine::ObjectTemplate> _descriptionTemplate;
    std::weak_ptr<Engine::Transform> _descriptionContainer;
    std::weak_ptr<Engine::UI::Text> _titleText;
    std::weak_ptr<Engine::UI::Text> _tooltipText;
    std::weak_ptr<Engine::UI::Image> _itemIcon;
    std::weak_ptr<CraftNotifyView> _notifyView;
    std::weak_ptr<TextView> _warningView;
    std::weak_ptr<ConfirmRemoveCraftView> _confirmRemoveCraftView;
    std::vector<std::shared_ptr<UpgradeMaterialView>> _upgradeMaterialViews;
    std::vector<std::shared_ptr<TextView>> _descriptionViews;
    InventoryPtr _campStorage;
    InventoryItemReceiptPtr _itemReceipt;
    std::weak_ptr<Meta::CraftSlot> _craftSlot;
    std::weak_ptr<CraftSlotsController> _craftSlotsController;
    int _itemCraftCount = 1;
    bool _isCraft = false;
    // What the open confirmation lists: that slot and that recipe, fixed when it opened.
    std::weak_ptr<Meta::CraftSlot> _confirmSlot;
    InventoryItemReceiptPtr _confirmReceipt;
    std::weak_ptr<CraftingSlider> _boundSlider;
    std::weak_ptr<Modules::BaseUI::SimpleTextButton> _boundSubmit;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _boundConfirm;
};

} // namespace Game::Meta
