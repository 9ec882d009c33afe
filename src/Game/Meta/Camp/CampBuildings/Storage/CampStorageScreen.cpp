/*
 * Runs the storage screen: the grid shows pooled cards for the items of one type in the chosen
 * sort order, and the selected card fills the detail panel. ShowItems reads the storage, empties
 * the grid, hands it the new items and selects the first, or shows a text when there are none. A
 * click travels from the card's button through the card's OnClicked signal to the grid, which
 * moves the selection and updates the panel. The screen and the cards remember the objects they
 * subscribed to, so that the handlers can be taken off again.
 */
#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Pool/Pool.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampInventoryViewPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampItemSelectComponent.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampItemView.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageDetailItemView.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageView.h"
#include "Game/Meta/Camp/CampBuildings/Storage/SortItemView.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/UI/CampEnumNames.h"
#include "Game/Meta/Camp/UI/ItemTabsView.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/StackableComponent.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/Meta/Inventory/UseCases/InventoryUseCases.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Corvel::Contexts::CampContextAPI;
using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::Wired;

namespace {

std::string Localize(std::string_view key) { return Engine::Localization::Instance().GetText(key); }

std::string ItemsCountText(int count) { return Engine::Localization::Instance().Format("UI.Items_Count_Format", count); }

} // namespace

// ---- screen

CampStorageView::~CampStorageView() { Unbind(); }

void CampStorageView::Awake() {
    CampScreenView::Awake();
    // The panel starts hidden and is handed to the grid, which shows it once a card is selected.
    if (auto detail = AliveOrNull(_storageDetailItemView)) {
        detail->Hide();
        if (auto presenter = AliveOrNull(_inventoryViewPresenter)) presenter->Construct(detail);
    }
}

void CampStorageView::OnEnable() {
    CampScreenView::OnEnable();
    // A repeated enable must not leave two handlers on the close button or the tabs.
    Unbind();
    if (auto close = AliveOrNull(_closeButton)) {
        close->OnClicked.Subscribe(Engine::Action<>::Bind<&CampStorageView::HideStorageView>(this));
        // Remembered so that Unbind reaches the object subscribed to, even if Wire has since put
        // another one in place.
        _boundClose = close;
    }
    if (auto tabs = AliveOrNull(_itemTabsView)) {
        tabs->OnItemTypeSelected.Subscribe(Engine::Action<InventoryItemType>::Bind<&CampStorageView::OnItemTypeSelected>(this));
        _boundTabs = tabs;
    }
    // Each opening starts on resources, whatever type was shown before.
    ShowItems(InventoryItemType::Resources);
    // Scrolled only after the grid has been refilled, so the new list opens at its top.
    if (auto presenter = AliveOrNull(_inventoryViewPresenter)) presenter->ShowUpItems();
}

void CampStorageView::OnDisable() {
    Unbind();
    CampScreenView::OnDisable();
}

void CampStorageView::Unbind() {
    if (auto close = _boundClose.lock()) close->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampStorageView::HideStorageView>(this));
    if (auto tabs = _boundTabs.lock())
        tabs->OnItemTypeSelected.Unsubscribe(Engine::Action<InventoryItemType>::Bind<&CampStorageView::OnItemTypeSelected>(this));
    _boundClose.reset();
    _boundTabs.reset();
}

void CampStorageView::ShowItems(InventoryItemType itemType) {
    auto presenter = Wired(_inventoryViewPresenter, "inventoryViewPresenter");
    // An empty type selects nothing, so without this the panel would go on showing an item of the
    // previous type.
    if (auto detail = AliveOrNull(_storageDetailItemView)) detail->Hide();
    // The old cards must go before AddNewViews, which appends to the grid and does not clear it.
    presenter->RemoveAllViews();
    // Stays empty when there is no camp or no storage, and the screen then shows the same text as
    // for an empty type.
    std::vector<InventoryItemPtr> items;
    if (auto camp = CampContext::Instance())
        if (auto storage = CampContextAPI::GetStorage(*camp)) items = storage->GetItems(itemType);
    Game::P::Log(fmt::format("Items with type {0} = {1}", Name(itemType), items.size()));
    presenter->AddNewViews(items);
    auto empty = Wired(_noItemTypeText, "noItemTypeText");
    if (!items.empty()) {
        if (auto object = empty->GameObject()) object->SetActive(false);
        // Selecting the first card also brings the detail panel back.
        presenter->SelectFirstView();
        return;
    }
    if (auto object = empty->GameObject()) object->SetActive(true);
    // Two lookups: the type's name is localized first and then put into the localized sentence.
    empty->SetText(Engine::Localization::Instance().Format("UI.NoItemWithType_Format",
                                                           Localize(UIUseCases::GetItemTypeLocalizationKey(itemType))));
}

void CampStorageView::HideStorageView() {
    if (auto detail = AliveOrNull(_storageDetailItemView)) detail->Hide();
    Hide();
}

void CampStorageView::Wire(const Parts& parts) {
    _noItemTypeText = parts.NoItemTypeText;
    _closeButton = parts.CloseButton;
    _inventoryViewPresenter = parts.InventoryViewPresenter;
    _itemTabsView = parts.Tabs;
    _storageDetailItemView = parts.StorageDetailItemView;
}

void CampStorageView::Register(Engine::TypeBuilder<CampStorageView> type) {
    // The strings are separate from the member names; a renamed member keeps its registered name
    // as long as its string is left alone.
    type.Base<CampScreenView>()
        .Field("noItemTypeText", &CampStorageView::_noItemTypeText)
        .Field("closeButton", &CampStorageView::_closeButton)
        .Field("inventoryViewPresenter", &CampStorageView::_inventoryViewPresenter)
        .Field("itemTabsView", &CampStorageView::_itemTabsView)
        .Field("storageDetailItemView", &CampStorageView::_storageDetailItemView);
}

// ---- card grid

CampInventoryViewPresenter::~CampInventoryViewPresenter() {
    // Cards still in the grid carry a handler bound to this presenter, which must not be called
    // once it is gone.
    for (const auto& card : _itemViews)
        card->OnClicked.Unsubscribe(Engine::Action<std::shared_ptr<CampItemView>>::Bind<&CampInventoryViewPresenter::OnViewClicked>(this));
}

void CampInventoryViewPresenter::OnEnable() {
    for (const auto& sort : _sortItemViews)
        if (auto alive = AliveOrNull(sort))
            alive->OnSelected.Subscribe(Engine::Action<ItemsSortType>::Bind<&CampInventoryViewPresenter::OnSortViewSelected>(this));
}

void CampInventoryViewPresenter::OnDisable() {
    for (const auto& sort : _sortItemViews)
        if (auto alive = sort.lock())
            alive->OnSelected.Unsubscribe(Engine::Action<ItemsSortType>::Bind<&CampInventoryViewPresenter::OnSortViewSelected>(this));
}

void CampInventoryViewPresenter::OnSortViewSelected(ItemsSortType sortType) {
    // Kept as a member so that AddNewViews puts the next item type in the same order.
    _itemsSortType = sortType;
    UpdateViews();
}

void CampInventoryViewPresenter::UpdateViews() {
    // Sorts the held list and not the storage, so a new order does not change which items are
    // shown.
    _inventoryItems = InventoryUseCases::GetSortedItems(_inventoryItems, _itemsSortType);
    RemoveAllViews();
    AddViews(_inventoryItems);
}

void CampInventoryViewPresenter::AddNewViews(const std::vector<InventoryItemPtr>& items) {
    _inventoryItems = InventoryUseCases::GetSortedItems(items, _itemsSortType);
    AddViews(_inventoryItems);
}

void CampInventoryViewPresenter::AddViews(const std::vector<InventoryItemPtr>& items) {
    for (const auto& item : items) AddView(item);
}

void CampInventoryViewPresenter::AddView(const InventoryItemPtr& item) {
    auto card = Engine::Pool::Spawn<CampItemView>(Wired(_itemViewTemplate, "itemViewTemplate"), Engine::Vector3::Zero(),
                                                  Engine::Quaternion::Identity(), Wired(_container, "Container"));
    // When the pool gives no card, the item is left out of the grid, as SetView needs a live card.
    if (!card) return;
    SetView(*card, item);
    _itemViews.push_back(card);
}

void CampInventoryViewPresenter::SetView(CampItemView& card, const InventoryItemPtr& item) {
    card.SetItem(item);
    int count = 0;
    // The out value is used only if the call succeeds; a stackable item with one unit still shows
    // its 1.
    const bool counted = item->HasFlags(InventoryItemFlags::Stackable) && InventoryUseCases::TryGetItemCount(*item, count);
    // Written in both cases, since CampItemView::SetItem sets a count only when there is a stack:
    // a reused card that last showed 12 could otherwise keep that text for an item without a
    // count.
    card.SetCountText(counted ? ItemsCountText(count) : std::string());
    card.OnClicked.Subscribe(Engine::Action<std::shared_ptr<CampItemView>>::Bind<&CampInventoryViewPresenter::OnViewClicked>(this));
}

void CampInventoryViewPresenter::RemoveView(const std::shared_ptr<CampItemView>& card) {
    card->SetFill(false);
    card->Unselect();
    std::erase(_itemViews, card);
    Engine::Pool::Despawn(card);
    card->OnClicked.Unsubscribe(Engine::Action<std::shared_ptr<CampItemView>>::Bind<&CampInventoryViewPresenter::OnViewClicked>(this));
}

void CampInventoryViewPresenter::RemoveAllViews() {
    while (!_itemViews.empty()) RemoveView(_itemViews.back());
}

// Finds the card by comparing item pointers in display order, so an equal item that is another
// instance is no match; on failure card is set to null.
bool CampInventoryViewPresenter::TryGetView(const InventoryItemPtr& item, std::shared_ptr<CampItemView>& card) const {
    for (const auto& view : _itemViews)
        if (view->Item() == item) {
            card = view;
            return true;
        }
    card = nullptr;
    return false;
}

void CampInventoryViewPresenter::OnViewClicked(std::shared_ptr<CampItemView> card) { SelectItemView(card); }

void CampInventoryViewPresenter::SelectItemView(const std::shared_ptr<CampItemView>& card) {
    // The old card is unselected first, so a second click on the same card unselects it, selects
    // it again and leaves it selected.
    if (auto previous = _selectedCampItemView.lock()) previous->Unselect();
    _selectedCampItemView = card;
    card->Select();
    if (auto detail = AliveOrNull(_detailItemView)) {
        // Filled before Show, so the panel does not appear with the previous item.
        detail->SetItem(card->Item());
        detail->Show();
    }
    // Restarted on each selection, including one of the card that is already selected.
    for (const auto& tween : _selectedUITweens)
        if (auto alive = AliveOrNull(tween)) alive->StartTween_FromBaseToLerp_Forced();
}

void CampInventoryViewPresenter::SelectFirstView() {
    if (!_itemViews.empty()) SelectItemView(_itemViews.front());
}

void CampInventoryViewPresenter::ShowUpItems() {
    // Normalized positions run from 0 at the bottom to 1 at the top, so this shows the first
    // cards.
    if (auto scroll = AliveOrNull(_scrollRect)) scroll->SetVerticalNormalizedPosition(1.0f);
}

void CampInventoryViewPresenter::Wire(const Parts& parts) {
    _container = parts.Container;
    _scrollRect = parts.ScrollRect;
    _itemViewTemplate = parts.ItemViewTemplate;
    _selectedUITweens.assign(parts.SelectedUITweens.begin(), parts.SelectedUITweens.end());
    // The assign replaces earlier entries and stores weak pointers, so the grid does not keep the
    // sort views alive.
    _sortItemViews.assign(parts.SortItemViews.begin(), parts.SortItemViews.end());
}

void CampInventoryViewPresenter::Register(Engine::TypeBuilder<CampInventoryViewPresenter> type) {
    type.Field("Container", &CampInventoryViewPresenter::_container)
        .Field("scrollRect", &CampInventoryViewPresenter::_scrollRect)
        .Field("itemViewTemplate", &CampInventoryViewPresenter::_itemViewTemplate)
        .Field("selectedUITweens", &CampInventoryViewPresenter::_selectedUITweens)
        .Field("sortItemViews", &CampInventoryViewPresenter::_sortItemViews);
}

// ---- cards

CampItemView::~CampItemView() {
    // The card can be destroyed while still enabled, so the handler bound to it is taken off here
    // too.
    if (auto button = _bound.lock()) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampItemView::OnCampItemClicked>(this));
}

void CampItemView::OnEnable() {
    ItemCard::OnEnable();
    if (auto button = AliveOrNull(_viewButton)) {
        button->OnClicked.Subscribe(Engine::Action<>::Bind<&CampItemView::OnCampItemClicked>(this));
        _bound = button;
    }
}

void CampItemView::OnDisable() {
    ItemCard::OnDisable();
    if (auto button = _bound.lock()) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampItemView::OnCampItemClicked>(this));
    _bound.reset();
}

// Here shared_from_this requires that a shared pointer owns the card; the cast turns the base
// pointer into the type the signal carries.
void CampItemView::OnCampItemClicked() { OnClicked.Invoke(std::dynamic_pointer_cast<CampItemView>(shared_from_this())); }

void CampItemView::SetItem(const InventoryItemPtr& item) {
    ItemCard::SetItem(item);
    SetTitle(Localize(item->MetaData().Name_LocalizationKey));
    // Without a stack no count is written here; the caller has to set the text, as SetView does.
    if (auto stack = item->GetComponent<StackableComponent>()) SetItemCount(stack->Count());
}

void CampItemView::SetItemCount(int count) { SetCountText(ItemsCountText(count)); }

void CampItemView::SetTitle(const std::string& text) { Wired(_titleText, "titleText")->SetText(text); }

void CampItemView::Register(Engine::TypeBuilder<CampItemView> type) {
    type.Base<ItemCard>().Field("titleText", &CampItemView::_titleText).Field("viewButton", &CampItemView::_viewButton);
}

void CampItemSelectComponent::Select() {
    // Select and Unselect write the same parts with opposite values; a part added to one needs its
    // counterpart in the other, or a reused card keeps the selected look.
    for (const auto& text : _texts)
        if (auto alive = AliveOrNull(text)) alive->SetColor(_selectedColor);
    if (auto image = AliveOrNull(_selectImage))
        if (auto object = image->GameObject()) object->SetActive(true);
}

void CampItemSelectComponent::Unselect() {
    for (const auto& text : _texts)
        if (auto alive = AliveOrNull(text)) alive->SetColor(_defaultColor);
    if (auto image = AliveOrNull(_selectImage))
        if (auto object = image->GameObject()) object->SetActive(false);
}

void CampItemSelectComponent::Register(Engine::TypeBuilder<CampItemSelectComponent> type) {
    type.Field("texts", &CampItemSelectComponent::_texts)
        .Field("selectImage", &CampItemSelectComponent::_selectImage)
        .Field("defaultColor", &CampItemSelectComponent::_defaultColor)
        .Field("selectedColor", &CampItemSelectComponent::_selectedColor);
}

// ---- details

void CampStorageDetailItemView::SetItem(const InventoryItemPtr& item) {
    SetIcon(item->MetaData().Icon);
    SetTitle(Localize(item->MetaData().Name_LocalizationKey));
    SetRarity(item->Rarity());
    SetDescription(UIUseCases::GetLocalizedDescriptionBlock(item->MetaData()));
    auto stack = item->GetComponent<StackableComponent>();
    // Uses a different text key from the one on the cards; an item without a stack gets an empty
    // text, which removes the count of the item shown before.
    SetCountText(stack ? Engine::Localization::Instance().Format("UI.Count_Items_Format", stack->Count()) : std::string());
    _item = item;
    // An item without locations passes an empty list, so the rows of the previous item still get
    // removed.
    ShowLocations(item->MetaData().Locations_LocalizationKey.value_or(std::vector<std::string>{}));
}

void CampStorageDetailItemView::SetRarity(ItemRarity rarity) {
    auto config = Wired(_config, "config");
    // The text is set before the colour lookup, so a rarity with no colour still gets its name
    // while the images keep their old colour.
    Wired(_rarityText, "rarityText")->SetText(config->GetLocalizationText(rarity));
    const auto colour = config->Colors.find(rarity);
    if (colour == config->Colors.end()) {
        Game::P::LogWarning(fmt::format("Don't exist color from rarity = {0}", Name(rarity)));
        return;
    }
    for (const auto& image : _rarityImages)
        if (auto alive = AliveOrNull(image)) {
            Engine::Color painted = colour->second;
            // Only red, green and blue come from the config: an image with alpha 0.4 and a config
            // colour of (1, 0.5, 0, 1) becomes (1, 0.5, 0, 0.4).
            painted.a = alive->Color().a;
            alive->SetColor(painted);
        }
}

void CampStorageDetailItemView::ShowLocations(const std::vector<std::string>& keys) {
    // Rows of the previous item leave first; with no keys the loop below then adds none.
    UIUseCases::DespawnViews(_locationViews);
    for (const auto& key : keys) {
        auto row = Engine::Pool::Spawn<Engine::UI::Text>(Wired(_locationTemplate, "locationTemplate"), Engine::Vector3::Zero(),
                                                         Engine::Quaternion::Identity(), Wired(_locationContainer, "locationContainer"));
        // One failed spawn drops that row only; the later keys are still tried.
        if (!row) continue;
        row->SetText(Localize(key));
        _locationViews.push_back(row);
    }
}

void CampStorageDetailItemView::SetIcon(const std::shared_ptr<Engine::Sprite>& sprite) {
    for (const auto& icon : _icons)
        if (auto alive = AliveOrNull(icon)) alive->SetSprite(sprite);
}

void CampStorageDetailItemView::SetTitle(const std::string& text) { Wired(_itemName, "itemName")->SetText(text); }
void CampStorageDetailItemView::SetDescription(const std::string& text) { Wired(_description, "description")->SetText(text); }
void CampStorageDetailItemView::SetCountText(const std::string& text) { Wired(_countText, "countText")->SetText(text); }

void CampStorageDetailItemView::Wire(const Parts& parts) {
    _icons.assign(parts.Icons.begin(), parts.Icons.end());
    _itemName = parts.ItemName;
    _description = parts.Description;
    _countText = parts.CountText;
    _rarityText = parts.RarityText;
    _rarityImages.assign(parts.RarityImages.begin(), parts.RarityImages.end());
    // The config and the template stay shared pointers, so the panel keeps them alive, unlike the
    // widgets, which it holds weakly.
    _config = parts.Config;
    _locationTemplate = parts.LocationTemplate;
    _locationContainer = parts.LocationContainer;
}

void CampStorageDetailItemView::Register(Engine::TypeBuilder<CampStorageDetailItemView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("icons", &CampStorageDetailItemView::_icons)
        .Field("itemName", &CampStorageDetailItemView::_itemName)
        .Field("description", &CampStorageDetailItemView::_description)
        .Field("countText", &CampStorageDetailItemView::_countText)
        .Field("rarityText", &CampStorageDetailItemView::_rarityText)
        .Field("rarityImages", &CampStorageDetailItemView::_rarityImages)
        .Field("config", &CampStorageDetailItemView::_config)
        .Field("locationTemplate", &CampStorageDetailItemView::_locationTemplate)
        .Field("locationContainer", &CampStorageDetailItemView::_locationContainer);
}

void SortItemView::Start() {
    SortItemViewBase::Start();
    // The base class runs first; the label is then chosen by the sort type that this view stands
    // for.
    if (auto text = AliveOrNull(_text)) text->SetText(Localize(UIUseCases::GetItemSortLocalizationKey(Type())));
}

void SortItemView::Register(Engine::TypeBuilder<SortItemView> type) {
    type.Base<SortItemViewBase<ItemsSortType>>().Field("text", &SortItemView::_text);
}

// The constructors of these static objects do the registering; nothing else here refers to them.
static const Engine::TypeRegistration<CampStorageView> s_storageView{"Game::Meta::CampStorageView"};
static const Engine::TypeRegistration<CampInventoryViewPresenter> s_grid{"Game::Meta::CampInventoryViewPresenter"};
static const Engine::TypeRegistration<CampItemView> s_card{"Game::Meta::CampItemView"};
static const Engine::TypeRegistration<CampItemSelectComponent> s_select{"Game::Meta::CampItemSelectComponent"};
static const Engine::TypeRegistration<CampStorageDetailItemView> s_detail{"Game::Meta::CampStorageDetailItemView"};
// The base template is registered for this one argument, and its string spells out the full
// instantiation.
static const Engine::TypeRegistration<SortItemViewBase<ItemsSortType>> s_sortBase{"Game::Meta::SortItemViewBase<Game::Meta::ItemsSortType>"};
static const Engine::TypeRegistration<SortItemView> s_sort{"Game::Meta::SortItemView"};

} // namespace Game::Meta
