/*
 * Implements the small widgets of the camp screens, plus the enum names they log and a tool that
 * lays out points in a row. User input travels upwards through signals: a card turns its button
 * click into one that carries the card, and a tab turns its toggle into an item type that the tabs
 * view passes on. Subscriptions are made on show or enable and undone on hide or disable, so these
 * calls must stay paired. Scene parts are held weakly and checked before use, since they can
 * disappear before the widget does.
 */
#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Game/Meta/Camp/UI/CampEnumNames.h"
#include "Game/Meta/Camp/UI/ItemCard.h"
#include "Game/Meta/Camp/UI/ItemTabsView.h"
#include "Game/Meta/Camp/UI/SelectResourceStorageView.h"
#include "Game/Meta/Camp/UI/TapField.h"
#include "Game/Meta/Camp/UI/VectorArrayGenerator.h"
#include "Game/Meta/Camp/UI/WorldSpaceButton.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::Wired;

// Returns string literals, so callers may keep the pointer and must not free it.
const char* Name(CampScreenType type) {
    switch (type) {
    case CampScreenType::Hospital: return "Hospital";
    case CampScreenType::Armory: return "Armory";
    case CampScreenType::Crafting: return "Crafting";
    case CampScreenType::Storage: return "Storage";
    case CampScreenType::SquadEditor: return "SquadEditor";
    case CampScreenType::HeroUpgrade: return "HeroUpgrade";
    case CampScreenType::Shop: return "Shop";
    case CampScreenType::WorldMap: return "WorldMap";
    }
    // Reached only by a value outside the cases above, for example a number cast to the enum;
    // callers get printable text, not null.
    return "?";
}

// SetRarity uses this to name a rarity that has no colour in the config.
const char* Name(ItemRarity rarity) {
    switch (rarity) {
    case ItemRarity::Common: return "Common";
    case ItemRarity::Uncommon: return "Uncommon";
    case ItemRarity::Rare: return "Rare";
    case ItemRarity::Epic: return "Epic";
    case ItemRarity::Legendary: return "Legendary";
    }
    return "?";
}

const char* Name(InventoryItemType type) {
    switch (type) {
    case InventoryItemType::None: return "None";
    case InventoryItemType::Resources: return "Resources";
    case InventoryItemType::Consumables: return "Consumables";
    case InventoryItemType::BluePrints: return "BluePrints";
    case InventoryItemType::Others: return "Others";
    }
    return "?";
}

// ---- item card

ItemCard::~ItemCard() {
    // A card destroyed while still shown never went through Hide, so its binding is removed here;
    // the flag tells whether there is one.
    if (_canClick) OnClicked.Unsubscribe(Engine::Action<>::Bind<&ItemCard::OnClick>(this));
}

// The cast restores the card's own type from the base pointer. The card must be owned by a
// shared_ptr for this to work.
std::shared_ptr<ItemCard> ItemCard::Self() { return std::dynamic_pointer_cast<ItemCard>(shared_from_this()); }

// For parts the card can't do without: SetCountText uses the result unchecked, while parts fetched
// through AliveOrNull may be absent.
std::shared_ptr<Engine::UI::Text> ItemCard::CountText() const { return Wired(_countText, "countText"); }

void ItemCard::Show() {
    // Showing twice without this flag would subscribe twice, and one click would then reach the
    // list view twice.
    if (!_canClick) {
        OnClicked.Subscribe(Engine::Action<>::Bind<&ItemCard::OnClick>(this));
        _canClick = true;
    }
    SimpleButton::Show();
}

// Once hidden, the card no longer passes clicks on, and a later Show binds again.
void ItemCard::Hide() {
    if (_canClick) {
        OnClicked.Unsubscribe(Engine::Action<>::Bind<&ItemCard::OnClick>(this));
        _canClick = false;
    }
    SimpleButton::Hide();
}

// Passes the card itself, so one handler can serve a whole list and still know which card was
// clicked.
void ItemCard::OnClick() { OnViewClicked.Invoke(Self()); }

void ItemCard::Select() {
    if (auto selectable = AliveOrNull(_selectableComponent)) selectable->Select();
}

void ItemCard::Unselect() {
    if (auto selectable = AliveOrNull(_selectableComponent)) selectable->Unselect();
}

// Changes both the fill flag and the look; SetFill changes only the flag.
void ItemCard::SetHasItemView(bool hasItem) {
    _isFill = hasItem;
    if (auto look = AliveOrNull(_disableComponent)) look->SetSelectState(hasItem);
}

void ItemCard::SetItem(const InventoryItemPtr& item, const ViewClickHandler& inventoryView) {
    // The old handler has to be removed before it is overwritten, as nothing else remembers it.
    // Passing the same handler again leaves one subscription, and an empty one just detaches the
    // card.
    if (_inventoryView) OnViewClicked.Unsubscribe(_inventoryView);
    _inventoryView = inventoryView;
    if (_inventoryView) OnViewClicked.Subscribe(_inventoryView);
    // A virtual call, so a derived card's override also runs on this path.
    SetItem(item);
}

// A null item is stored, but the icon and rarity colour stay as they were.
void ItemCard::SetItem(const InventoryItemPtr& item) {
    _item = item;
    if (item) {
        SetIcon(item->MetaData().Icon);
        SetRarity(item->Rarity());
    }
    // Overwrites the fill flag, so a caller who wants the card to look empty has to call
    // SetHasItemView(false) after this, not before.
    _isFill = true;
}

void ItemCard::SetRarity(ItemRarity rarity) {
    // Stored before the colour lookup, so Rarity() is right even when the config has no colour and
    // the image keeps its old one.
    _rarity = rarity;
    const auto config = Wired(_rarityConfig, "rarityConfig");
    const auto colour = config->Colors.find(rarity);
    if (colour == config->Colors.end()) {
        Game::P::LogWarning(fmt::format("Don't exist color from rarity = {0}", Name(rarity)));
        return;
    }
    if (auto image = AliveOrNull(_rarityImage)) image->SetColor(colour->second);
}

void ItemCard::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (auto icon = AliveOrNull(_icon)) icon->SetSprite(std::move(sprite));
}

// Counts of 1, 0 or below hide both the text and the badge; 5 shows them with "5".
void ItemCard::SetItemCount(int count) {
    const bool shown = count > 1;
    if (auto text = AliveOrNull(_countText))
        if (auto object = text->GameObject()) object->SetActive(shown);
    if (auto badge = AliveOrNull(_itemCountView)) badge->SetActive(shown);
    // Skipped when hidden, so a card that only ever holds single items needs no count text. The
    // call is virtual, which lets a derived card format the number its own way.
    if (shown) SetCountText(std::to_string(count));
}

void ItemCard::SetCountText(const std::string& text) { CountText()->SetText(text); }

// Sets in code the same parts that Register exposes to data. The scene parts are kept as weak
// pointers, so the caller or the scene must keep them alive; the rarity config is shared.
void ItemCard::Wire(const Parts& parts) {
    _countText = parts.CountText;
    _icon = parts.Icon;
    _rarityImage = parts.RarityImage;
    _itemCountView = parts.ItemCountView;
    _selectableComponent = parts.SelectableComponent;
    _disableComponent = parts.DisableComponent;
    _rarityConfig = parts.RarityConfig;
}

void ItemCard::Register(Engine::TypeBuilder<ItemCard> type) {
    // Brings in the fields registered by the base button, so only the card's own are listed here.
    type.Base<Modules::BaseUI::SimpleButton>()
        .Field("countText", &ItemCard::_countText)
        .Field("icon", &ItemCard::_icon)
        .Field("rarityImage", &ItemCard::_rarityImage)
        .Field("itemCountView", &ItemCard::_itemCountView)
        .Field("selectableComponent", &ItemCard::_selectableComponent)
        .Field("disableComponent", &ItemCard::_disableComponent)
        .Field("rarityConfig", &ItemCard::_rarityConfig);
}

// ---- tabs

InventoryItemType ItemTabsView::GetSelectedType() const {
    // Missing tabs are skipped, and if several are on, the first in list order wins.
    for (const auto& tab : _selectResourceStorageViews)
        if (auto alive = AliveOrNull(tab))
            if (alive->IsSelected()) return alive->Type();
    return InventoryItemType::Resources;
}

// Tabs are subscribed only here, so the list has to be set before the view is enabled.
void ItemTabsView::OnEnable() {
    BaseUIView::OnEnable();
    for (const auto& tab : _selectResourceStorageViews)
        if (auto alive = AliveOrNull(tab))
            alive->OnSelected.Subscribe(Engine::Action<InventoryItemType>::Bind<&ItemTabsView::OnViewSelected>(this));
}

void ItemTabsView::OnDisable() {
    // Uses a plain lock, not AliveOrNull: a tab the engine has destroyed but that is still in
    // memory can still hold the subscription, which must be removed too.
    for (const auto& tab : _selectResourceStorageViews)
        if (auto alive = tab.lock())
            alive->OnSelected.Unsubscribe(Engine::Action<InventoryItemType>::Bind<&ItemTabsView::OnViewSelected>(this));
    BaseUIView::OnDisable();
}

void ItemTabsView::OnViewSelected(InventoryItemType type) { OnItemTypeSelected.Invoke(type); }

void ItemTabsView::Register(Engine::TypeBuilder<ItemTabsView> type) {
    type.Base<Modules::BaseUI::BaseUIView>().Field("selectResourceStorageViews", &ItemTabsView::_selectResourceStorageViews);
}

// Covers destruction without a preceding OnDisable; after one, _bound is empty and nothing
// happens.
SelectResourceStorageView::~SelectResourceStorageView() {
    if (auto toggle = _bound.lock())
        toggle->OnValueChanged().RemoveListener(Engine::Action<bool>::Bind<&SelectResourceStorageView::OnToggleChanged>(this));
}

bool SelectResourceStorageView::IsSelected() const {
    auto toggle = AliveOrNull(_toggle);
    return toggle && toggle->IsOn();
}

// The label is looked up once, from the type set at that moment, so SetType should come before
// Start.
void SelectResourceStorageView::Start() {
    SetText(Engine::Localization::Instance().GetText(UIUseCases::GetItemTypeLocalizationKey(_type)));
}

void SelectResourceStorageView::OnEnable() {
    TextBaseUIView::OnEnable();
    if (auto toggle = AliveOrNull(_toggle)) {
        toggle->OnValueChanged().AddListener(Engine::Action<bool>::Bind<&SelectResourceStorageView::OnToggleChanged>(this));
        // Remembers the toggle really listened to, because SetToggle may replace _toggle before
        // the listener is removed.
        _bound = toggle;
    }
}

void SelectResourceStorageView::OnDisable() {
    if (auto toggle = _bound.lock())
        toggle->OnValueChanged().RemoveListener(Engine::Action<bool>::Bind<&SelectResourceStorageView::OnToggleChanged>(this));
    // Keeps the destructor from removing the listener a second time.
    _bound.reset();
    TextBaseUIView::OnDisable();
}

void SelectResourceStorageView::OnToggleChanged(bool isOn) {
    // When a toggle group moves from one tab to another, the first reports off and the second on;
    // passing only the on gives one selection per change.
    if (isOn) OnSelected.Invoke(InventoryItemType{_type});
}

void SelectResourceStorageView::Register(Engine::TypeBuilder<SelectResourceStorageView> type) {
    type.Base<Modules::BaseUI::TextView::TextBaseUIView>()
        .Field("toggle", &SelectResourceStorageView::_toggle)
        .Field("type", &SelectResourceStorageView::_type);
}

// ---- input components

void TapField::OnPointerDown(const Engine::UI::PointerEventData&) {
    Game::P::Log("Click on the background");
    OnClicked.Invoke();
}

void WorldSpaceButton::OnPointerDown(const Engine::UI::PointerEventData&) {
    Game::P::Log("Click on the world space button");
    // Goes through the inherited click path, not straight to the signal, so the button's own rules
    // for clicks still apply.
    OnButtonClicked();
}

// ---- layout tool

void VectorArrayGenerator::GeneratePoints() {
    // Takes the object's position at the time of the call; moving the object afterwards doesn't
    // update Points.
    Points = GeneratePoints(GameObject()->Transform()->Position(), NumberOfPoints);
    GenerateUIPoints();
}

// Spreads the points along x with the centre in the middle. With a distance of 2 and a centre x of
// 0, three points land at -2, 0 and 2, and two at -1 and 1; a single point sits on the centre.
std::vector<Engine::Vector3> VectorArrayGenerator::GeneratePoints(Engine::Vector3 center, int count) const {
    std::vector<Engine::Vector3> points;
    // A negative count cast to size_t would become huge and make reserve throw.
    if (count <= 0) return points;
    points.reserve(static_cast<size_t>(count));
    const float d = DistanceBetweenPoints;
    for (int i = 0; i < count; ++i)
        points.push_back({center.x - d * static_cast<float>(count - 1) / 2.0f + d * static_cast<float>(i), center.y, center.z});
    return points;
}

void VectorArrayGenerator::GenerateUIPoints() {
    auto parent = AliveOrNull(ParentUI);
    // Checked before anything is destroyed, so a container without a template keeps its children.
    if (!parent || !PointTemplate) return;
    // Iterates over a copy, because destroying a child changes the parent's own list.
    const std::vector<std::shared_ptr<Engine::GameObject>> children = parent->Children();
    for (const auto& child : children) Engine::DestroyImmediate(child);
    const float d = DistanceBetweenPoints;
    const int n = NumberOfPoints;
    // With zero or fewer points the loop doesn't run, and the container ends up empty.
    for (int i = 0; i < n; ++i) {
        auto child = PointTemplate->Instantiate(parent);
        // A failed copy leaves a gap; the others keep their places, since each position depends
        // only on i.
        if (!child) continue;
        // Same spacing formula as the world points, but relative to the anchor: 8 points at
        // distance 2 run from -7 to 7. A child without a RectTransform stays where the template
        // put it.
        if (auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(child->Transform()))
            rect->SetAnchoredPosition({d * static_cast<float>(i) - d * static_cast<float>(n - 1) / 2.0f, 0.0f});
    }
}

void VectorArrayGenerator::Register(Engine::TypeBuilder<VectorArrayGenerator> type) {
    type.Field("ParentUI", &VectorArrayGenerator::ParentUI)
        .Field("NumberOfPoints", &VectorArrayGenerator::NumberOfPoints)
        .Field("DistanceBetweenPoints", &VectorArrayGenerator::DistanceBetweenPoints)
        .Field("PointTemplate", &VectorArrayGenerator::PointTemplate)
        .Field("Points", &VectorArrayGenerator::Points);
}

static const Engine::TypeRegistration<ItemCard> s_itemCard{"Game::Meta::ItemCard"};
static const Engine::TypeRegistration<ItemTabsView> s_tabs{"Game::Meta::ItemTabsView"};
static const Engine::TypeRegistration<SelectResourceStorageView> s_tab{"Game::Meta::SelectResourceStorageView"};
static const Engine::TypeRegistration<TapField> s_tapField{"Game::Meta::TapField"};
static const Engine::TypeRegistration<WorldSpaceButton> s_worldSpaceButton{"Game::Meta::WorldSpaceButton"};
static const Engine::TypeRegistration<VectorArrayGenerator> s_generator{"Game::Meta::VectorArrayGenerator"};

} // namespace Game::Meta
