/*
 * Implements the crafting screen: tabs and categories pick a list of recipe cards or craft slots,
 * and a side panel shows the chosen entry. Toggle and card events flow up to CraftingView, which
 * spawns and selects cards and tells ReceiptView what to display. ReceiptView works in two modes,
 * starting a craft or cancelling a running one, and asks ConfirmRemoveCraftView before it cancels.
 * CraftingView needs Construct before OnStartGame, and OnFinishGame drops what OnStartGame
 * subscribed. Views are reached through weak references that are checked at each use, so a missing
 * widget mostly means a skipped update.
 */
#include <fmt/format.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Pool/Pool.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/UI/CampEnumNames.h"
#include "Game/Meta/Inventory/Craft/CraftingBuilding.h"
#include "Game/Meta/Inventory/Craft/ItemCraftUseCases.h"
#include "Game/Meta/Inventory/Craft/UI/CardView.h"
#include "Game/Meta/Inventory/Craft/UI/CheckCardView.h"
#include "Game/Meta/Inventory/Craft/UI/ConfirmRemoveCraftView.h"
#include "Game/Meta/Inventory/Craft/UI/CraftSlotView.h"
#include "Game/Meta/Inventory/Craft/UI/CraftTabView.h"
#include "Game/Meta/Inventory/Craft/UI/CraftingCategoryView.h"
#include "Game/Meta/Inventory/Craft/UI/CraftingView.h"
#include "Game/Meta/Inventory/Craft/UI/ItemRarityComponent.h"
#include "Game/Meta/Inventory/Craft/UI/ReceiptCardView.h"
#include "Game/Meta/Inventory/Craft/UI/ReceiptView.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/IDescriptionItemComponent.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::Wired;

namespace {

std::string Localize(std::string_view key) { return Engine::Localization::Instance().GetText(key); }

// Does nothing when the label is gone, so callers can pass optional text fields without checking
// them first.
void SetText(const std::weak_ptr<Engine::UI::Text>& text, const std::string& value) {
    if (auto alive = AliveOrNull(text)) alive->SetText(value);
}

void SetSelected(const std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent>& component, bool selected) {
    if (auto alive = AliveOrNull(component)) alive->SetSelectState(selected);
}

// Takes a view from the pool and parents it to the container. Template and result both pass
// through Wired with the same field name, and callers use the returned view without a null check.
// A pooled view can carry state from its last use, so callers set all they rely on.
template <class T>
std::shared_ptr<T> Spawn(const std::shared_ptr<Engine::ObjectTemplate>& from, const std::shared_ptr<Engine::Transform>& container,
                         const char* field) {
    auto view = Engine::Pool::Spawn<T>(Wired(from, field), Engine::Vector3::Zero(), Engine::Quaternion::Identity(), container);
    return Wired(view, field);
}

// Looks the config up through the current GameContext on each call. Returns null when there is no
// such context or it yields no config service, so callers must check the result.
std::shared_ptr<ItemViewRarityConfig> SceneRarityConfig() {
    std::shared_ptr<Gameplay::GameConfigService> configs;
    if (auto scene = Core::Player::GameContext::Instance()) Corvel::Contexts::GameContextAPI::TryGetGameConfigService(*scene, configs);
    return configs ? configs->ItemViewRarityConfig : nullptr;
}

} // namespace

// ---- rarity colour, plain cards

void ItemRarityComponent::SetRarity(ItemRarity rarity) const {
    // The error at the end covers two cases: no config, and a config without an entry for this
    // rarity. A found colour with a dead image returns quietly.
    if (_config) {
        const auto found = _config->Colors.find(rarity);
        if (found != _config->Colors.end()) {
            if (auto image = AliveOrNull(_rarityImage)) image->SetColor(found->second);
            return;
        }
    }
    P::LogError(fmt::format("Don't exist color from rarity = {0}", Name(rarity)));
}

// The strings are the field keys for the type system and are separate from the C++ names; renaming
// a member must leave its key as it is.
void ItemRarityComponent::Register(Engine::TypeBuilder<ItemRarityComponent> type) {
    type.Field("rarityImage", &ItemRarityComponent::_rarityImage).Field("config", &ItemRarityComponent::_config);
}

void CardView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (auto icon = AliveOrNull(_icon)) icon->SetSprite(std::move(sprite));
}

// The Meta:: qualifier is needed: a plain SetText here would find this member function and not the
// helper above.
void CardView::SetText(const std::string& text) { Meta::SetText(_text, text); }

void CardView::Register(Engine::TypeBuilder<CardView> type) {
    type.Base<Modules::BaseUI::BaseUIView>().Field("Text", &CardView::_text).Field("Icon", &CardView::_icon);
}

// Green when there is enough, red when not; a card without a text label is left alone.
void CheckCardView::SetEnoughState(bool isEnough) {
    if (auto text = Text()) text->SetColor(isEnough ? Engine::Color{0.0f, 1.0f, 0.0f, 1.0f} : Engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
}

// Adds no fields of its own; the text and icon keys come with the CardView base.
void CheckCardView::Register(Engine::TypeBuilder<CheckCardView> type) { type.Base<CardView>(); }

// ---- toggles

bool CraftTabView::IsSelected() const {
    // A missing toggle counts as not selected.
    auto toggle = AliveOrNull(_toggle);
    return toggle && toggle->IsOn();
}

// Goes through the toggle and does not raise OnSelected itself; listeners hear of it through
// OnToggleChanged when the toggle reports a change.
void CraftTabView::SetActiveValue(bool isOn) {
    if (auto toggle = AliveOrNull(_toggle)) toggle->SetIsOn(isOn);
}

void CraftTabView::Awake() {
    TextBaseUIView::Awake();
    // Without a key the label keeps the text it already has.
    if (!_localizationTitleKey.empty()) SetText(Localize(_localizationTitleKey));
}

void CraftTabView::OnEnable() {
    TextBaseUIView::OnEnable();
    if (auto toggle = AliveOrNull(_toggle)) {
        // The handler is bound to a raw this pointer, so it has to be removed before the view goes
        // away; OnDisable does that.
        toggle->OnValueChanged().AddListener(Engine::Action<bool>::Bind<&CraftTabView::OnToggleChanged>(this));
        _listened = toggle;
    }
}

void CraftTabView::OnDisable() {
    // The action must name the same method and object as the one added in OnEnable, or the toggle
    // would keep calling this view after it is disabled.
    if (auto toggle = AliveOrNull(_listened)) toggle->OnValueChanged().RemoveListener(Engine::Action<bool>::Bind<&CraftTabView::OnToggleChanged>(this));
    _listened.reset();
    TextBaseUIView::OnDisable();
}

void CraftTabView::OnToggleChanged(bool isOn) {
    // Switching from one tab to another can report both an off and an on change; passing on just
    // the second gives listeners one selection per switch.
    if (isOn) OnSelected.Invoke(_state);
}

void CraftTabView::Register(Engine::TypeBuilder<CraftTabView> type) {
    type.Base<Modules::BaseUI::TextView::TextBaseUIView>()
        .Field("toggle", &CraftTabView::_toggle)
        .Field("state", &CraftTabView::_state)
        .Field("localizationTitleKey", &CraftTabView::_localizationTitleKey);
}

void CraftingCategoryView::SetActiveValue(bool isOn) {
    if (auto toggle = AliveOrNull(_toggle)) toggle->SetIsOn(isOn);
}

void CraftingCategoryView::OnEnable() {
    BaseUIView::OnEnable();
    if (auto toggle = AliveOrNull(_toggle)) {
        toggle->OnValueChanged().AddListener(Engine::Action<bool>::Bind<&CraftingCategoryView::OnToggleChanged>(this));
        // Remembered apart from _toggle so that removal reaches the very object the handler was
        // added to.
        _listened = toggle;
    }
}

void CraftingCategoryView::OnDisable() {
    if (auto toggle = AliveOrNull(_listened))
        toggle->OnValueChanged().RemoveListener(Engine::Action<bool>::Bind<&CraftingCategoryView::OnToggleChanged>(this));
    _listened.reset();
    BaseUIView::OnDisable();
}

void CraftingCategoryView::OnToggleChanged(bool isOn) {
    // The dimmed object is the inverse of the toggle and follows both directions, while the signal
    // below is raised for switching on alone.
    if (auto dimmed = AliveOrNull(_disableView)) dimmed->SetActive(!isOn);
    if (isOn) OnViewSelected.Invoke(_receiptType);
}

void CraftingCategoryView::Register(Engine::TypeBuilder<CraftingCategoryView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("toggle", &CraftingCategoryView::_toggle)
        .Field("disableView", &CraftingCategoryView::_disableView)
        .Field("receiptType", &CraftingCategoryView::_receiptType);
}

// ---- recipe card

void ReceiptCardView::SetReceipt(const InventoryItemReceiptPtr& receipt) {
    _itemReceipt = receipt;
    // Any link of the chain may be null: the receipt, its result config or the item inside it.
    const InventoryItemPtr item = receipt && receipt->ItemResult ? receipt->ItemResult->Item() : nullptr;
    // The receipt is already stored at this point; without an item, name, icon and rarity colour
    // stay as they were.
    if (!item) return;
    SetIcon(item->MetaData().Icon);
    SetNameText(Localize(item->MetaData().Name_LocalizationKey));
    _itemRarityComponent.SetRarity(item->Rarity());
}

// Sets the flag and the look of this card alone. Deselecting the previous card is up to the owner,
// as CraftingView::SelectView does.
void ReceiptCardView::Select() {
    _isSelected = true;
    SetSelected(_selectableComponent, true);
}

void ReceiptCardView::Unselect() {
    _isSelected = false;
    SetSelected(_selectableComponent, false);
}

void ReceiptCardView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (auto icon = AliveOrNull(_icon)) icon->SetSprite(std::move(sprite));
}

void ReceiptCardView::SetNameText(const std::string& text) { Meta::SetText(_nameText, text); }

// Listeners get a shared pointer to this card, so the card must be owned by a shared_ptr when
// clicked. The cast brings the base-typed pointer back to the card type.
void ReceiptCardView::OnButtonClick() { OnViewClicked.Invoke(std::dynamic_pointer_cast<ReceiptCardView>(shared_from_this())); }

void ReceiptCardView::Register(Engine::TypeBuilder<ReceiptCardView> type) {
    type.Base<Modules::BaseUI::SimpleButton>()
        .Field("nameText", &ReceiptCardView::_nameText)
        .Field("icon", &ReceiptCardView::_icon)
        .Field("selectableComponent", &ReceiptCardView::_selectableComponent)
        .Field("itemRarityComponent", &ReceiptCardView::_itemRarityComponent);
}

// ---- slot card

std::shared_ptr<CraftSlotView> CraftSlotView::Self() { return std::dynamic_pointer_cast<CraftSlotView>(shared_from_this()); }

void CraftSlotView::OnEnable() {
    SimpleButton::OnEnable();
    if (auto button = AliveOrNull(_speedUpButton)) {
        button->OnClicked.Subscribe(Engine::Action<>::Bind<&CraftSlotView::OnSpeedUpButtonClicked>(this));
        // The button is kept as a weak reference: it does not prolong the button's life, and
        // OnDisable can tell whether there is still something to unsubscribe from.
        _listenedSpeedUp = button;
    }
}

void CraftSlotView::OnDisable() {
    if (auto button = _listenedSpeedUp.lock()) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CraftSlotView::OnSpeedUpButtonClicked>(this));
    _listenedSpeedUp.reset();
    SimpleButton::OnDisable();
}

// Card click and speed-up click are separate signals with the same payload, so the listener can
// tell selecting a slot from speeding it up.
void CraftSlotView::OnButtonClick() { OnViewClicked.Invoke(Self()); }

void CraftSlotView::OnSpeedUpButtonClicked() { OnSpeedUpClicked.Invoke(Self()); }

void CraftSlotView::Select() {
    _isSelected = true;
    // Activate and Deactivate change the button's state with the selection, while
    // ShowSpeedUpButton and HideSpeedUpButton switch its whole game object. A slot in use but not
    // selected therefore has its button object on and the button deactivated.
    if (auto button = AliveOrNull(_speedUpButton)) button->Activate();
    SetSelected(_selectableComponent, true);
}

void CraftSlotView::Unselect() {
    _isSelected = false;
    if (auto button = AliveOrNull(_speedUpButton)) button->Deactivate();
    SetSelected(_selectableComponent, false);
}

// Gives the card its free look: placeholder name, no icon, no remaining time and no speed-up
// button. SetItemReceipt undoes these steps, so an element hidden here must be shown again there.
void CraftSlotView::Clear() {
    SetName(Localize("UI.FreeSlot"));
    HideSpeedUpButton();
    if (auto remaining = AliveOrNull(_remainingText)) remaining->SetEnabled(false);
    if (auto icon = AliveOrNull(_icon)) icon->SetEnabled(false);
    SetSelected(_freeComponent, true);
    _isFreeLook = true;
    // A freed slot also loses its selection, which resets both the flag and the highlight.
    Unselect();
}

void CraftSlotView::SetItemReceipt(const InventoryItemReceiptPtr& receipt) {
    // The switch from the free look to the occupied look comes before the item check, so a receipt
    // without an item still leaves the free look.
    ShowSpeedUpButton();
    SetSelected(_freeComponent, false);
    _isFreeLook = false;
    _itemReceipt = receipt;
    if (auto remaining = AliveOrNull(_remainingText)) remaining->SetEnabled(true);
    // Clear disables the icon component, so setting a sprite alone would not bring it back.
    if (auto icon = AliveOrNull(_icon)) icon->SetEnabled(true);
    const InventoryItemPtr item = receipt && receipt->ItemResult ? receipt->ItemResult->Item() : nullptr;
    if (!item) return;
    SetIcon(item->MetaData().Icon);
    SetName(Localize(item->MetaData().Name_LocalizationKey));
    _itemRarityComponent.SetRarity(item->Rarity());
}

// Only switches the unlock look; name, receipt and free look are not touched.
void CraftSlotView::SetUnlockState(bool isUnlocked) { SetSelected(_unlockComponent, isUnlocked); }
void CraftSlotView::SetUpgradeConditionText(const std::string& text) { Meta::SetText(_upgradeCondition, text); }
void CraftSlotView::SetBuildingLevelText(const std::string& text) { Meta::SetText(_buildingLevelText, text); }
void CraftSlotView::SetRemainingText(const std::string& text) { Meta::SetText(_remainingText, text); }
void CraftSlotView::SetName(const std::string& text) { Meta::SetText(_nameText, text); }

void CraftSlotView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (auto icon = AliveOrNull(_icon)) icon->SetSprite(std::move(sprite));
}

void CraftSlotView::ShowSpeedUpButton() {
    if (auto button = AliveOrNull(_speedUpButton)) button->GameObject()->SetActive(true);
}

void CraftSlotView::HideSpeedUpButton() {
    if (auto button = AliveOrNull(_speedUpButton)) button->GameObject()->SetActive(false);
}

void CraftSlotView::Register(Engine::TypeBuilder<CraftSlotView> type) {
    type.Base<Modules::BaseUI::SimpleButton>()
        .Field("icon", &CraftSlotView::_icon)
        .Field("nameText", &CraftSlotView::_nameText)
        .Field("remainingText", &CraftSlotView::_remainingText)
        .Field("speedUpButton", &CraftSlotView::_speedUpButton)
        .Field("selectableComponent", &CraftSlotView::_selectableComponent)
        .Field("itemRarityComponent", &CraftSlotView::_itemRarityComponent)
        .Field("freeComponent", &CraftSlotView::_freeComponent)
        .Field("unlockComponent", &CraftSlotView::_unlockComponent)
        .Field("upgradeCondition", &CraftSlotView::_upgradeCondition)
        .Field("buildingLevelText", &CraftSlotView::_buildingLevelText);
}

// ---- confirmation popup

void ConfirmRemoveCraftView::Show(const InventoryItemReceipt& receipt) {
    BaseUIView::Show();
    // The view itself is shown first and the popup shower, if there is one, runs on top of it.
    if (auto shower = AliveOrNull(_popupShower)) shower->Show(false);
    // The popup is reused for different receipts, so the cards of the previous one go back before
    // new ones are spawned.
    UIUseCases::DespawnViews(_upgradeMaterialViews);
    auto container = AliveOrNull(_container);
    for (const InventoryItemIngredient& ingredient : receipt.Ingredients) {
        auto card = Spawn<UpgradeMaterialView>(_upgradeMaterialViewTemplate, container, "upgradeMaterialViewTemplate");
        // A bare amount, such as 5, and not the current/required pair the recipe panel shows:
        // nothing is being checked here.
        card->SetText(std::to_string(ingredient.Amount));
        if (ingredient.ItemConfig && ingredient.ItemConfig->Item()) card->SetIcon(ingredient.ItemConfig->Item()->MetaData().Icon);
        // Set explicitly because the card comes from the pool and its label may still have a
        // colour from earlier use.
        if (auto text = card->Text()) text->SetColor(Engine::Color::White());
        _upgradeMaterialViews.push_back(card);
    }
}

void ConfirmRemoveCraftView::Hide() {
    // With a live popup shower the hiding is handed to it, along with OnPoppedOut as callback, so
    // the base Hide is not called here. Without one the view hides at once.
    auto shower = AliveOrNull(_popupShower);
    if (!shower) {
        BaseUIView::Hide();
        return;
    }
    shower->Hide(Engine::Action<>::Bind<&ConfirmRemoveCraftView::OnPoppedOut>(std::dynamic_pointer_cast<ConfirmRemoveCraftView>(shared_from_this())));
}

void ConfirmRemoveCraftView::OnEnable() {
    BaseUIView::OnEnable();
    if (auto close = AliveOrNull(_closeButton)) {
        close->OnClicked.Subscribe(Engine::Action<>::Bind<&ConfirmRemoveCraftView::OnCloseClicked>(this));
        // This view handles its close button alone. The confirm button is exposed through
        // ConfirmButton and ReceiptView subscribes to it, since the panel knows what is to be
        // cancelled.
        _listenedClose = close;
    }
}

void ConfirmRemoveCraftView::OnDisable() {
    if (auto close = _listenedClose.lock()) close->OnClicked.Unsubscribe(Engine::Action<>::Bind<&ConfirmRemoveCraftView::OnCloseClicked>(this));
    _listenedClose.reset();
    BaseUIView::OnDisable();
}

void ConfirmRemoveCraftView::Register(Engine::TypeBuilder<ConfirmRemoveCraftView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("ConfirmButton", &ConfirmRemoveCraftView::_confirmButton)
        .Field("closeButton", &ConfirmRemoveCraftView::_closeButton)
        .Field("upgradeMaterialViewTemplate", &ConfirmRemoveCraftView::_upgradeMaterialViewTemplate)
        .Field("popupShower", &ConfirmRemoveCraftView::_popupShower)
        .Field("container", &ConfirmRemoveCraftView::_container);
}

// ---- recipe panel

void ReceiptView::OnEnable() {
    BaseUIView::OnEnable();
    // Drops whatever is still bound, so enabling twice in a row cannot leave a handler subscribed
    // two times and start two crafts on one click.
    Unbind();
    if (auto submit = AliveOrNull(_submitCraftButton)) {
        submit->OnClicked.Subscribe(Engine::Action<>::Bind<&ReceiptView::OnSubmitCraftButtonClicked>(this));
        _boundSubmit = submit;
    }
    if (auto slider = AliveOrNull(_craftingSlider)) {
        slider->OnValueChanged.Subscribe(Engine::Action<float>::Bind<&ReceiptView::OnSliderValueChanged>(this));
        _boundSlider = slider;
    }
    // The confirm button lives in the popup, so both the popup and its button have to exist before
    // the panel can listen.
    if (auto popup = AliveOrNull(_confirmRemoveCraftView))
        if (auto confirm = popup->ConfirmButton()) {
            confirm->OnClicked.Subscribe(Engine::Action<>::Bind<&ReceiptView::OnConfirmRemoveButtonClicked>(this));
            _boundConfirm = confirm;
        }
}

void ReceiptView::OnDisable() {
    Unbind();
    BaseUIView::OnDisable();
}

// Works from the remembered widgets and not from the serialized fields. References that are empty
// or expired are skipped, so it can be called at any time and more than once.
void ReceiptView::Unbind() {
    if (auto submit = _boundSubmit.lock()) submit->OnClicked.Unsubscribe(Engine::Action<>::Bind<&ReceiptView::OnSubmitCraftButtonClicked>(this));
    if (auto slider = _boundSlider.lock())
        slider->OnValueChanged.Unsubscribe(Engine::Action<float>::Bind<&ReceiptView::OnSliderValueChanged>(this));
    if (auto confirm = _boundConfirm.lock())
        confirm->OnClicked.Unsubscribe(Engine::Action<>::Bind<&ReceiptView::OnConfirmRemoveButtonClicked>(this));
    _boundSubmit.reset();
    _boundSlider.reset();
    _boundConfirm.reset();
}

void ReceiptView::OnStartGame() {
    InventoryPtr storage;
    // If there is no camp, or it has no storage, a null storage is passed on. The panel still
    // shows recipes then, but CheckCraft treats them as not craftable.
    if (auto camp = CampContext::Instance()) Corvel::Contexts::CampContextAPI::TryGetStorage(*camp, storage);
    OnStartGame(std::move(storage));
}

void ReceiptView::OnStartGame(InventoryPtr campStorage) {
    // Pushes the stored count into the slider so that both begin with the same amount.
    if (auto slider = AliveOrNull(_craftingSlider)) slider->SetValue(static_cast<float>(_itemCraftCount));
    _campStorage = std::move(campStorage);
}

void ReceiptView::SetItem(const InventoryItemConfig& itemConfig) {
    // Done before the null check, so an item that is missing does not leave the previous item's
    // description on screen.
    ClearViews();
    const InventoryItemPtr& item = itemConfig.Item();
    if (!item) return;
    SetText(_itemName, Localize(item->MetaData().Name_LocalizationKey));
    if (auto rarity = AliveOrNull(_itemRareText)) {
        rarity->SetText(ItemViewRarityConfig::GetLocalizationText(item->Rarity()));
        // The colour is optional: without a config or an entry for this rarity the label keeps its
        // current colour and just the text changes.
        if (auto config = SceneRarityConfig()) {
            const auto colour = config->Colors.find(item->Rarity());
            if (colour != config->Colors.end()) rarity->SetColor(colour->second);
        }
    }
    if (auto icon = AliveOrNull(_itemIcon)) {
        icon->SetSprite(item->MetaData().Icon);
        // ClearReceipt disables the icon, so it is enabled again with each new item.
        icon->SetEnabled(true);
    }
    // The component list itself may be null. Each component that offers a description adds one
    // line, in list order; the others are passed over.
    if (const auto& components = item->GetComponents())
        for (const ItemComponentPtr& component : *components)
            if (auto described = std::dynamic_pointer_cast<IDescriptionItemComponent>(component))
                AddDescriptionLine(described->GetDescription());
}

void ReceiptView::AddDescriptionLine(const std::string& text) {
    auto line = Spawn<TextView>(_descriptionTemplate, AliveOrNull(_descriptionContainer), "descriptionTemplate");
    line->SetText(text);
    // Kept so that ClearViews can hand the line back to the pool; a line left out of this list
    // would stay in the container for good.
    _descriptionViews.push_back(line);
}

void ReceiptView::AddCraftTime(const InventoryItemReceipt& receipt) { AddDescriptionLine(UIUseCases::GetLocalizeFormatTime(receipt.CraftTime)); }

void ReceiptView::ShowReceipt(const InventoryItemReceiptPtr& receipt) {
    if (!receipt || !receipt->ItemResult) return;
    SetItem(*receipt->ItemResult);
    // Must follow SetItem, which clears the description lines first; the craft time thus ends up
    // as the last line.
    AddCraftTime(*receipt);
    // These three fields put the panel into craft mode and have to be set before CheckCraft, which
    // returns at once without a receipt. Forgetting the slot keeps a cancel from reaching a craft
    // shown earlier.
    _itemReceipt = receipt;
    _craftSlot.reset();
    _isCraft = true;
    CheckCraft();
    SetText(_titleText, Localize("UI.Crafting"));
    SetText(_tooltipText, Localize("UI.ToCreateYouNeed"));
}

// Recomputes what depends on the chosen count: material cards, the slot warning and the submit
// button. It runs after a new receipt, a slider move and a start attempt.
void ReceiptView::CheckCraft() {
    if (!_itemReceipt) return;
    CraftCheckInfo checkInfo;
    // CanCraft also fills checkInfo for the cards. With no storage it is not called, so enough is
    // false and the material list ends up empty.
    const bool enough = _campStorage && ItemCraftUseCases::CanCraft(*_campStorage, *_itemReceipt, checkInfo, _itemCraftCount);
    ShowCheckInfo(checkInfo);
    auto controller = _craftSlotsController.lock();
    // Asks for room for the whole count, not for one craft. A controller that is gone counts as no
    // free slots and brings up the warning.
    const bool free = controller && controller->HasFreeSlots(_itemCraftCount);
    if (auto warning = AliveOrNull(_warningView)) {
        warning->SetShowState(!free);
        if (!free) warning->SetText(Localize("UI.NoFreeSlots"));
    }
    if (auto submit = AliveOrNull(_submitCraftButton)) {
        submit->SetText(Localize("UI.StartCreate"));
        // Both conditions are needed. With materials for three crafts but too few free slots, the
        // button stays inactive while the material cards can all show enough.
        submit->SetActiveState(enough && free);
    }
}

void ReceiptView::ShowCheckInfo(const CraftCheckInfo& checkInfo) {
    // The list is rebuilt on each check, so a slider move replaces the cards instead of adding to
    // them.
    ClearMaterialViews();
    auto container = AliveOrNull(_container);
    for (const CraftCheckItemInfo& info : checkInfo.ItemsInfo) {
        auto card = Spawn<UpgradeMaterialView>(_upgradeMaterialViewTemplate, container, "upgradeMaterialViewTemplate");
        UpdateCardInfo(*card, info);
        _upgradeMaterialViews.push_back(card);
    }
}

void ReceiptView::UpdateCardInfo(UpgradeMaterialView& card, const CraftCheckItemInfo& info) {
    if (info.ItemConfig && info.ItemConfig->Item()) card.SetIcon(info.ItemConfig->Item()->MetaData().Icon);
    // Shows owned against needed, so 4 owned and 6 needed reads 4/6.
    card.SetText(fmt::format("{0}/{1}", info.CurrentCount, info.RequiredCount));
    card.SetIsEnough(info.IsEnough());
    card.HideShine();
}

void ReceiptView::StartReceiptCraft() {
    auto controller = _craftSlotsController.lock();
    // The controller is held weakly and can be gone by the time of the click; then nothing is
    // started.
    if (!_itemReceipt || !_campStorage || !controller) return;
    // The button is only active when both hold, but the storage may have changed since.
    if (!controller->HasFreeSlots(_itemCraftCount) || !ItemCraftUseCases::CanCraft(*_campStorage, *_itemReceipt)) {
        // Redraws the panel from the current state, so the player sees why the click did nothing.
        CheckCraft();
        return;
    }
    int started = 0;
    // The check above covers a single craft on the material side, so each round has to succeed by
    // itself. With a count of 3 and a third StartCraft that returns false, two crafts are queued
    // and started is 2.
    for (int i = 0; i < _itemCraftCount; ++i) {
        if (!ItemCraftUseCases::StartCraft(*_campStorage, *_itemReceipt)) break;
        // Only after StartCraft has succeeded, so a slot is not filled for a craft that did not
        // begin.
        controller->AddReceipt(_itemReceipt);
        ++started;
    }
    // Storage and slots have just changed, so the cards, the warning and the button are brought up
    // to date, even if nothing was started.
    CheckCraft();
    if (started == 0) return;
    if (auto notify = AliveOrNull(_notifyView)) {
        notify->Show();
        // The message uses the number really started, not the slider value: one craft gets the
        // fixed text, two or more the format with the count.
        notify->SetText(started == 1 ? Localize("UI.YourItemTransferToQueue")
                                     : Engine::Localization::Instance().Format("UI.YourItemsTransferToQueue_Format", started));
    }
}

// Labels for cancel mode, also used when no craft is shown. The slot warning is hidden because it
// concerns starting crafts.
void ReceiptView::SetupRemoveText() {
    SetText(_titleText, Localize("UI.Remove"));
    SetText(_tooltipText, Localize("UI.CancelCraftResourcesToStorageTooltip"));
    if (auto submit = AliveOrNull(_submitCraftButton)) submit->SetText(Localize("UI.Remove"));
    if (auto warning = AliveOrNull(_warningView)) warning->SetShowState(false);
}

void ReceiptView::ShowCraftingReceipt(const CraftSlotPtr& slot) {
    // A free slot, or one without a usable receipt, empties the panel instead of keeping the craft
    // shown before.
    if (!slot || slot->IsFree || !slot->ItemReceipt || !slot->ItemReceipt->ItemResult) {
        ClearReceipt();
        return;
    }
    _itemReceipt = slot->ItemReceipt;
    _craftSlot = slot;
    // From here a submit click opens the confirmation and no longer starts a craft.
    _isCraft = false;
    SetItem(*_itemReceipt->ItemResult);
    SetupRemoveText();
    // The ingredient cards belong to craft mode; in cancel mode the popup lists the materials
    // instead.
    ClearMaterialViews();
    // CheckCraft may have left the button inactive for lack of materials or slots, which must not
    // block a cancel.
    if (auto submit = AliveOrNull(_submitCraftButton)) submit->Activate();
}

void ReceiptView::ClearReceipt() {
    ClearViews();
    ClearMaterialViews();
    SetupRemoveText();
    SetText(_itemName, "");
    SetText(_itemRareText, "");
    HideSlider();
    if (auto icon = AliveOrNull(_itemIcon)) icon->SetEnabled(false);
    if (auto submit = AliveOrNull(_submitCraftButton)) submit->Deactivate();
    // With receipt and slot both forgotten, a submit click returns early in either mode.
    _itemReceipt = nullptr;
    _craftSlot.reset();
    // An open confirmation would refer to a craft the panel no longer shows, so it is closed too.
    if (auto popup = AliveOrNull(_confirmRemoveCraftView); popup && popup->IsShow()) popup->Hide();
}

void ReceiptView::OnSliderValueChanged(float value) {
    // The slider works in floats, so the value is rounded to a whole count; 2.7 becomes 3.
    _itemCraftCount = Engine::Mathf::RoundToInt(value);
    CheckCraft();
}

void ReceiptView::OnSubmitCraftButtonClicked() {
    if (_isCraft) {
        StartReceiptCraft();
        return;
    }
    auto slot = _craftSlot.lock();
    auto popup = AliveOrNull(_confirmRemoveCraftView);
    if (!popup || !slot || !_itemReceipt) return;
    // Slot and receipt are noted when the popup opens. If the selection changes while it is open,
    // confirming still concerns the craft the popup listed.
    _confirmSlot = slot;
    _confirmReceipt = _itemReceipt;
    popup->Show(*_itemReceipt);
}

void ReceiptView::OnConfirmRemoveButtonClicked() {
    if (auto popup = AliveOrNull(_confirmRemoveCraftView)) popup->Hide();
    StopReceiptCraft();
}

void ReceiptView::StopReceiptCraft() {
    auto slot = _confirmSlot.lock();
    const InventoryItemReceiptPtr receipt = std::move(_confirmReceipt);
    // The pending request is used up before any check, so a second confirm without a new popup
    // finds no slot and does nothing.
    _confirmSlot.reset();
    auto controller = _craftSlotsController.lock();
    // The clock may have completed the listed craft meanwhile: then nothing is cancelled.
    if (!slot || !receipt || !controller || slot->IsFree || slot->ItemReceipt != receipt) return;
    // The ingredients go back before the slot is freed, so the save the freed slot causes holds them.
    if (_campStorage) ItemCraftUseCases::StopCraft(*_campStorage, *receipt);
    controller->ClearSlot(slot);
}

void ReceiptView::ShowSlider() {
    if (auto slider = AliveOrNull(_craftingSlider)) slider->Show();
}

void ReceiptView::HideSlider() {
    if (auto slider = AliveOrNull(_craftingSlider)) slider->Hide();
}

// Material cards and description lines are kept in separate lists because CheckCraft rebuilds the
// materials alone, while the description stays.
void ReceiptView::ClearMaterialViews() { UIUseCases::DespawnViews(_upgradeMaterialViews); }
void ReceiptView::ClearViews() { UIUseCases::DespawnViews(_descriptionViews); }

void ReceiptView::Register(Engine::TypeBuilder<ReceiptView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("craftingSlider", &ReceiptView::_craftingSlider)
        .Field("submitCraftButton", &ReceiptView::_submitCraftButton)
        .Field("container", &ReceiptView::_container)
        .Field("upgradeMaterialViewTemplate", &ReceiptView::_upgradeMaterialViewTemplate)
        .Field("itemName", &ReceiptView::_itemName)
        .Field("itemRareText", &ReceiptView::_itemRareText)
        .Field("descriptionTemplate", &ReceiptView::_descriptionTemplate)
        .Field("descriptionContainer", &ReceiptView::_descriptionContainer)
        .Field("titleText", &ReceiptView::_titleText)
        .Field("tooltipText", &ReceiptView::_tooltipText)
        .Field("itemIcon", &ReceiptView::_itemIcon)
        .Field("notifyView", &ReceiptView::_notifyView)
        .Field("warningView", &ReceiptView::_warningView)
        .Field("confirmRemoveCraftView", &ReceiptView::_confirmRemoveCraftView);
}

// ---- screen

void CraftingView::Construct(CraftingReceiptsService& receiptsService, const std::shared_ptr<CraftSlotsController>& controller,
                             const std::shared_ptr<CraftingBuilding>& building) {
    // Kept as a plain pointer without ownership, so the service has to outlive this view's use of
    // it.
    _craftingReceiptsService = &receiptsService;
    _craftingBuilding = building;
    if (auto panel = AliveOrNull(_receiptView)) panel->Construct(controller);
    auto popup = AliveOrNull(_hardCurrencyAcceleratePopup);
    // The presenter gets a raw pointer to this view, while the popup in turn is given the
    // presenter; hence the presenter is created first.
    _craftSlotsViewPresenter =
        std::make_shared<Game::Meta::CraftSlotsViewPresenter>(building, this, _craftSlotViewTemplate, popup, controller);
    // The presenter serves the popup, hidden until a speed-up opens it.
    if (popup) {
        popup->Construct(_craftSlotsViewPresenter);
        popup->GameObject()->SetActive(false);
    }
}

void CraftingView::OnStartGame() {
    // Each game start begins on the recipes tab with the health category, whatever was open
    // before.
    _selectedCraftTabState = CraftTabState::Recipes;
    _selectedRecipeType = RecipeType::Health;
    if (_craftSlotsViewPresenter) _craftSlotsViewPresenter->OnStartGame();
    if (auto panel = AliveOrNull(_receiptView)) panel->OnStartGame();
    // Clears old subscriptions first, so a second start without a finish in between does not make
    // tabs and categories report twice.
    Unsubscribe();
    for (const auto& reference : _craftTabViews)
        if (auto tab = AliveOrNull(reference)) {
            tab->OnSelected.Subscribe(Engine::Action<CraftTabState>::Bind<&CraftingView::OnCraftTabViewSelected>(this));
            // Remembers exactly those tabs that were subscribed, for Unsubscribe to work through
            // later.
            _subscribedTabs.push_back(tab);
        }
    for (const auto& reference : _craftingCategoryViews)
        if (auto category = AliveOrNull(reference)) {
            category->OnViewSelected.Subscribe(Engine::Action<RecipeType>::Bind<&CraftingView::OnCategoryViewSelected>(this));
            _subscribedCategories.push_back(category);
        }
}

void CraftingView::OnFinishGame() {
    if (_craftSlotsViewPresenter) _craftSlotsViewPresenter->OnFinishGame();
    Unsubscribe();
}

// Skips views that have been destroyed and empties both lists, so calling it again has no effect.
void CraftingView::Unsubscribe() {
    for (const auto& reference : _subscribedTabs)
        if (auto tab = reference.lock()) tab->OnSelected.Unsubscribe(Engine::Action<CraftTabState>::Bind<&CraftingView::OnCraftTabViewSelected>(this));
    for (const auto& reference : _subscribedCategories)
        if (auto category = reference.lock())
            category->OnViewSelected.Unsubscribe(Engine::Action<RecipeType>::Bind<&CraftingView::OnCategoryViewSelected>(this));
    _subscribedTabs.clear();
    _subscribedCategories.clear();
}

void CraftingView::Show() {
    CampScreenView::Show();
    // Puts the first category's toggle on; if that reports the category already selected,
    // OnCategoryViewSelected ignores it.
    if (!_craftingCategoryViews.empty())
        if (auto first = AliveOrNull(_craftingCategoryViews.front())) first->SetActiveValue(true);
    for (const auto& reference : _craftTabViews)
        if (auto tab = AliveOrNull(reference); tab && tab->State() == _selectedCraftTabState) {
            tab->SetActiveValue(true);
            break;
        }
    // Refreshes the slot cards after the tab is set, since crafts may have moved on while the
    // screen was hidden.
    if (_craftSlotsViewPresenter) _craftSlotsViewPresenter->UpdateAllSlotsInfo();
}

// Switches between two layouts. The queue tab shows craft slots without categories or slider; any
// other state shows recipe cards with both. The list being left is cleared or hidden before the
// new one appears, and the first entry is selected so the panel matches the list.
void CraftingView::OnCraftTabViewSelected(CraftTabState state) {
    auto panel = AliveOrNull(_receiptView);
    if (state == CraftTabState::Queue) {
        ClearReceiptCards();
        if (_craftSlotsViewPresenter) _craftSlotsViewPresenter->ShowSlots();
        HideCategories();
        // Remove mode from here on, also while no craft runs.
        _selectedCraftTabState = state;
        SelectFirstSlotView();
        // ClearReceipt hides the slider by itself, but ShowCraftingReceipt does not, so it is
        // hidden here for both outcomes.
        if (panel) panel->HideSlider();
        return;
    }
    if (_craftSlotsViewPresenter) _craftSlotsViewPresenter->HideSlots();
    // Uses the remembered category, so coming back from the queue opens the same recipes as
    // before.
    ShowReceipts(_selectedRecipeType);
    SelectFirstReceipt();
    ShowCategories();
    if (panel) panel->ShowSlider();
    _selectedCraftTabState = state;
}

void CraftingView::OnCategoryViewSelected(RecipeType type) {
    // Choosing the current category again would only respawn the same cards and move the selection
    // back to the first one.
    if (type == _selectedRecipeType) return;
    ShowReceipts(type);
    SelectFirstReceipt();
}

void CraftingView::ShowReceipts(RecipeType type) {
    _selectedRecipeType = type;
    // Old cards go before the checks below, so without a building or service the list is empty and
    // not out of date.
    ClearReceiptCards();
    auto building = _craftingBuilding.lock();
    if (!building || !_craftingReceiptsService) return;
    auto container = AliveOrNull(_container);
    for (const InventoryItemReceiptPtr& receipt : _craftingReceiptsService->Receipts) {
        if (!receipt || receipt->ReceiptType != type) continue;
        auto card = Spawn<ReceiptCardView>(_receiptCardViewTemplate, container, "receiptCardViewTemplate");
        card->SetReceipt(receipt);
        // A card from the pool may still be marked as selected from its last use.
        card->Unselect();
        // Paired with the Unsubscribe in ClearReceiptCards, which has to run before the card
        // returns to the pool.
        card->OnViewClicked.Subscribe(Engine::Action<ReceiptCardViewPtr>::Bind<&CraftingView::OnReceiptCardClicked>(this));
        _receiptCards.push_back(card);
    }
}

void CraftingView::SelectFirstReceipt() {
    // An empty category selects nothing, and the panel keeps what it showed before.
    if (!_receiptCards.empty()) SelectView(_receiptCards.front());
}

void CraftingView::SelectView(const ReceiptCardViewPtr& card) {
    if (!card) return;
    // Deselecting first also makes a click on the current card work: it is unselected and then
    // selected again.
    if (_selectedReceiptView) _selectedReceiptView->Unselect();
    _selectedReceiptView = card;
    card->Select();
    if (auto panel = AliveOrNull(_receiptView)) {
        panel->Show();
        // The panel is made visible before it is filled, and the receipt comes from the card, so
        // SetReceipt must have run.
        panel->ShowReceipt(card->ItemReceipt());
    }
}

void CraftingView::ClearReceiptCards() {
    while (!_receiptCards.empty()) {
        ReceiptCardViewPtr card = std::move(_receiptCards.back());
        _receiptCards.pop_back();
        // Without this a reused card would be subscribed again in ShowReceipts and report each
        // click twice.
        card->OnViewClicked.Unsubscribe(Engine::Action<ReceiptCardViewPtr>::Bind<&CraftingView::OnReceiptCardClicked>(this));
        Engine::Pool::Despawn(card);
    }
    // The selected card was one of those returned, so SelectView must not unselect it later, when
    // it may already serve another recipe.
    _selectedReceiptView = nullptr;
}

void CraftingView::ShowCategories() {
    for (const auto& reference : _craftingCategoryViews)
        if (auto category = AliveOrNull(reference)) category->Show();
}

void CraftingView::HideCategories() {
    for (const auto& reference : _craftingCategoryViews)
        if (auto category = AliveOrNull(reference)) category->Hide();
}

void CraftingView::SelectFirstSlotView() {
    auto panel = AliveOrNull(_receiptView);
    if (!panel) return;
    CraftSlotViewPtr card;
    // SelectFirstView hands the chosen card back through its argument; the presenter then maps
    // that card to its craft slot for the panel. If there is no presenter or no card to select,
    // the panel is emptied.
    if (_craftSlotsViewPresenter && _craftSlotsViewPresenter->SelectFirstView(card))
        panel->ShowCraftingReceipt(_craftSlotsViewPresenter->SlotOf(*card));
    else
        panel->ClearReceipt();
}

void CraftingView::Register(Engine::TypeBuilder<CraftingView> type) {
    // Some keys here begin with a capital and others do not; they are plain strings, so the
    // compiler will not notice a misspelt one.
    type.Base<CampScreenView>()
        .Field("CraftSlotViewTemplate", &CraftingView::_craftSlotViewTemplate)
        .Field("HardCurrencyAcceleratePopup", &CraftingView::_hardCurrencyAcceleratePopup)
        .Field("SlotsCountText", &CraftingView::_slotsCountText)
        .Field("craftTabViews", &CraftingView::_craftTabViews)
        .Field("craftingCategoryViews", &CraftingView::_craftingCategoryViews)
        .Field("receiptView", &CraftingView::_receiptView)
        .Field("receiptCardViewTemplate", &CraftingView::_receiptCardViewTemplate)
        .Field("container", &CraftingView::_container);
}

// These objects register the view types by their full names during static initialisation, without
// any call from elsewhere. A new view in this group needs its own entry as well as a Register
// function.
static const Engine::TypeRegistration<ItemRarityComponent> s_rarity{"Game::Meta::ItemRarityComponent"};
static const Engine::TypeRegistration<CardView> s_card{"Game::Meta::CardView"};
static const Engine::TypeRegistration<CheckCardView> s_checkCard{"Game::Meta::CheckCardView"};
static const Engine::TypeRegistration<CraftTabView> s_tab{"Game::Meta::CraftTabView"};
static const Engine::TypeRegistration<CraftingCategoryView> s_category{"Game::Meta::CraftingCategoryView"};
static const Engine::TypeRegistration<ReceiptCardView> s_receiptCard{"Game::Meta::ReceiptCardView"};
static const Engine::TypeRegistration<CraftSlotView> s_slotCard{"Game::Meta::CraftSlotView"};
static const Engine::TypeRegistration<ConfirmRemoveCraftView> s_confirm{"Game::Meta::ConfirmRemoveCraftView"};
static const Engine::TypeRegistration<ReceiptView> s_panel{"Game::Meta::ReceiptView"};
static const Engine::TypeRegistration<CraftingView> s_view{"Game::Meta::CraftingView"};

} // namespace Game::Meta
