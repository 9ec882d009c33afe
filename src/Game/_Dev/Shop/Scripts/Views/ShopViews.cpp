/*
 * Implements the shop's small views: the icon with its three frames, the price, the tab and the
 * card that contains an icon and a price view. Data flows down, as the card passes prices, sprites
 * and categories to its child views, which write them to the scene. Events flow up, from the
 * toggle or button through OnSelected or OnViewClicked to whoever subscribed. Scene parts are weak
 * references, and a part reached through AliveOrNull is skipped when it is gone, so a partly wired
 * view still works. Subscriptions are paired: OnEnable with OnDisable for the tab, SetTimer with
 * Clear for the card.
 */
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/ScreenParts.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/_Dev/Shop/Scripts/ShopUseCases.h"
#include "Game/Sdks/AnalyticsManager.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopCurrencyView.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopItemIconView.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopItemView.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopTabView.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Shop {

using Modules::BaseUI::AliveOrNull;

using Meta::ScreenParts::SetObjectActive;
using Meta::ScreenParts::SetText;

// ---- icon and currency views

ShopIconType ShopItemIconView::IconTypeOf(ShopItemCategory category) {
    // Detail, for example, gives Weapon, so SetIconState then shows only the weapon image. A
    // category added later falls to the hero frame until it gets a case here.
    switch (category) {
    case ShopItemCategory::Weapons:
    case ShopItemCategory::Detail: return ShopIconType::Weapon;
    case ShopItemCategory::Materials:
    case ShopItemCategory::Sets:
    case ShopItemCategory::Currency: return ShopIconType::Item;
    default: return ShopIconType::Hero;
    }
}

void ShopItemIconView::SetIcon(const std::shared_ptr<Engine::Sprite>& sprite) {
    // The sprite goes to all three images, hidden ones too, so SetIcon and SetIconState can be
    // called in either order and a change of frame needs no new sprite.
    for (const auto* image : {&_heroIcon, &_weaponIcon, &_itemIcon})
        if (auto alive = AliveOrNull(*image)) alive->SetSprite(sprite);
}

void ShopItemIconView::SetIconState(ShopItemCategory category) { SetIconState(IconTypeOf(category)); }

void ShopItemIconView::SetIconState(ShopIconType type) {
    // The three comparisons exclude each other, so switching one frame on also switches the other
    // two off.
    SetObjectActive(_heroIcon, type == ShopIconType::Hero);
    SetObjectActive(_weaponIcon, type == ShopIconType::Weapon);
    SetObjectActive(_itemIcon, type == ShopIconType::Item);
}

void ShopItemIconView::Register(Engine::TypeBuilder<ShopItemIconView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("heroIcon", &ShopItemIconView::_heroIcon)
        .Field("weaponIcon", &ShopItemIconView::_weaponIcon)
        .Field("itemIcon", &ShopItemIconView::_itemIcon);
}

// The flag is inverted here: true means hide, while SetObjectActive takes true as show.
void ShopCurrencyView::SetCurrencyState(bool hideIcon) { SetObjectActive(_bgIcon, !hideIcon); }
void ShopCurrencyView::SetPriceText(const std::string& text) { SetText(_currentPriceText, text); }
void ShopCurrencyView::SetOldPriceText(const std::string& text) { SetText(_oldPriceText, text); }

void ShopCurrencyView::Register(Engine::TypeBuilder<ShopCurrencyView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("currentPriceText", &ShopCurrencyView::_currentPriceText)
        .Field("oldPriceText", &ShopCurrencyView::_oldPriceText)
        .Field("bgIcon", &ShopCurrencyView::_bgIcon);
}

// ---- tab

bool ShopTabView::IsSelected() const {
    // A tab without a live toggle counts as not selected.
    auto toggle = AliveOrNull(_toggle);
    return toggle && toggle->IsOn();
}

void ShopTabView::SetActiveValue(bool isOn) {
    if (auto toggle = AliveOrNull(_toggle)) toggle->SetIsOn(isOn);
}

void ShopTabView::OnEnable() {
    TextBaseUIView::OnEnable();
    // Without a live toggle at this moment nothing is listened to, and a toggle set later is
    // picked up only at the next enable.
    if (auto toggle = AliveOrNull(_toggle)) {
        toggle->OnValueChanged().AddListener(Engine::Action<bool>::Bind<&ShopTabView::OnToggleChanged>(this));
        _listened = toggle;
    }
}

void ShopTabView::OnDisable() {
    // Binds the same method and object as OnEnable did, so that the removal matches the listener
    // that was added. It uses _listened because _toggle may point elsewhere by now.
    if (auto toggle = AliveOrNull(_listened)) toggle->OnValueChanged().RemoveListener(Engine::Action<bool>::Bind<&ShopTabView::OnToggleChanged>(this));
    _listened.reset();
    TextBaseUIView::OnDisable();
}

void ShopTabView::OnToggleChanged(bool isOn) {
    // Switching off is ignored, so a move from one tab to another raises only the signal of the
    // tab that was switched on.
    if (isOn) OnSelected.Invoke(_category);
}

void ShopTabView::Register(Engine::TypeBuilder<ShopTabView> type) {
    type.Base<Modules::BaseUI::TextView::TextBaseUIView>().Field("toggle", &ShopTabView::_toggle).Field("category", &ShopTabView::_category);
}

// ---- card

ShopItemView::~ShopItemView() { Clear(); }

// For the category name "Detail" and the product id "Blue_01" the format gives
// "interface_Detail_set_Blue_01", and lowering gives "interface_detail_set_blue_01". Product ids
// that differ only in case therefore share one event id.
std::string ShopItemView::AnalyticsEventId(const Shop::ShopItemConfig& config) {
    std::string id = fmt::format("interface_{0}_set_{1}", Meta::ShopUseCases::GetCategoryName(config.Category), config.ProductId);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id;
}

void ShopItemView::OnButtonClick() {
    // Sent before the base click and the subscribers run, so the event is built from the config
    // the card had when it was clicked, even if a handler then changes it. A card without a config
    // skips the event but still raises the click.
    if (_shopItemConfig) Sdks::AnalyticsManager::SendEvent(AnalyticsEventId(*_shopItemConfig));
    SimpleButton::OnButtonClick();
    // shared_from_this requires that a shared_ptr already owns the card. The pointer passed on
    // also keeps the card alive while the handlers run.
    OnViewClicked.Invoke(std::static_pointer_cast<ShopItemView>(shared_from_this()));
}

void ShopItemView::SetTimer(const std::shared_ptr<Corvel::Elements::Countdown>& timer) {
    // The first countdown stays: after SetTimer(a), a call of SetTimer(b) changes nothing until
    // Clear has run. This also prevents a double subscription when the same timer is set twice.
    if (_timer || !timer) return;
    _timer = timer;
    // The binding holds a bare pointer to the card, and the countdown may outlive the card, so
    // each subscription must be ended by Clear.
    _timer->OnTimeChanged.Subscribe(Engine::Action<float>::Bind<&ShopItemView::OnTimerChanged>(this));
}

// Can be called repeatedly, as it returns at once when no countdown is followed. It drops only the
// countdown; the config, the texts and the visible parts stay as they were.
void ShopItemView::Clear() {
    if (!_timer) return;
    _timer->OnTimeChanged.Unsubscribe(Engine::Action<float>::Bind<&ShopItemView::OnTimerChanged>(this));
    _timer.reset();
}

// Runs on each change the countdown reports. The font size goes to the formatter along with the
// time, so it is part of the resulting text and not a setting of the text component.
void ShopItemView::OnTimerChanged(float time) { SetText(_timerText, Meta::UIUseCases::GetFormatTime(time, _timeCharactersFontSize)); }

void ShopItemView::SetDiscount(float discount) { SetText(_discountText, Meta::ShopUseCases::GetDiscountText(discount)); }

void ShopItemView::SetPrice(const std::string& current, const std::string& old) {
    // Both prices go through the currency view, so without a live one neither is written.
    if (auto view = AliveOrNull(_currencyView)) {
        view->SetPriceText(current);
        view->SetOldPriceText(old);
    }
}

void ShopItemView::SetName(const std::string& name) { SetText(_nameText, name); }
void ShopItemView::SetItemCountText(const std::string& text) { SetText(_itemCountText, text); }
void ShopItemView::SetActiveCountText(bool active) { SetObjectActive(_itemCountText, active); }
void ShopItemView::SetProductCategoryTextState(bool active) { SetObjectActive(_productValueText, active); }

void ShopItemView::SetCurrencyIconState(bool hideIcon) {
    if (auto view = AliveOrNull(_currencyView)) view->SetCurrencyState(hideIcon);
}

void ShopItemView::SetIcon(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto view = AliveOrNull(_iconView)) view->SetIcon(sprite);
}

void ShopItemView::SetIconState(ShopItemCategory category) {
    if (auto view = AliveOrNull(_iconView)) view->SetIconState(category);
}

void ShopItemView::SetRareColor(Engine::Color color) {
    if (auto image = AliveOrNull(_rareColor)) image->SetColor(color);
}

void ShopItemView::SetProductValueText(const std::string& text) { SetText(_productValueText, text); }

void ShopItemView::SetLimitReachedState(bool active) {
    // The view and its text are separate objects, so both have to be switched.
    SetObjectActive(_limitedReachedView, active);
    SetObjectActive(_limitedText, active);
}

void ShopItemView::SetDiscountState(bool active) {
    SetObjectActive(_discountView, active);
    SetObjectActive(_discountText, active);
}

void ShopItemView::SetCurrencyPackText(const std::string& text) { SetText(_currencyPackText, text); }

void ShopItemView::SetActiveTimerText(bool active) {
    // One flag drives both texts in opposite directions, so a call never asks for both to be
    // visible.
    SetObjectActive(_timerText, active);
    SetObjectActive(_currencyPackText, !active);
}

void ShopItemView::ShowDetailIcons(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites) {
    // The smaller count wins: five sprites on three slots show the first three, and two sprites on
    // three slots leave the third untouched.
    const std::size_t shown = std::min(sprites.size(), _detailsViews.size());
    for (std::size_t i = 0; i < shown; ++i)
        if (auto view = AliveOrNull(_detailsViews[i])) {
            // Sprite and slot share an index, so when a slot is gone its sprite is dropped and not
            // moved to the next slot.
            view->SetIcon(sprites[i]);
            view->Show();
        }
}

void ShopItemView::HideDetails() {
    for (const auto& slot : _detailsViews)
        if (auto view = AliveOrNull(slot)) view->Hide();
}

void ShopItemView::SetParts(const Parts& parts) {
    _limitedReachedView = parts.limitedReachedView;
    _limitedText = parts.limitedText;
    _discountView = parts.discountView;
    _discountText = parts.discountText;
    _nameText = parts.nameText;
    _productValueText = parts.productValueText;
    _timerText = parts.timerText;
    _itemCountText = parts.itemCountText;
    _currencyPackText = parts.currencyPackText;
    _rareColor = parts.rareColor;
    _currencyView = parts.currencyView;
    _iconView = parts.iconView;
    // Replaces the earlier slots completely, and an empty list leaves the card with no detail
    // icons to show.
    _detailsViews.assign(parts.detailsViews.begin(), parts.detailsViews.end());
}

void ShopItemView::Register(Engine::TypeBuilder<ShopItemView> type) {
    // Only the scene parts and the two font sizes are registered. The config and the countdown are
    // runtime state that SetItem and SetTimer supply.
    type.Base<Modules::BaseUI::SimpleButton>()
        .Field("limitedReachedView", &ShopItemView::_limitedReachedView)
        .Field("limitedText", &ShopItemView::_limitedText)
        .Field("discountView", &ShopItemView::_discountView)
        .Field("discountText", &ShopItemView::_discountText)
        .Field("nameText", &ShopItemView::_nameText)
        .Field("productValueText", &ShopItemView::_productValueText)
        .Field("timerText", &ShopItemView::_timerText)
        .Field("itemCountText", &ShopItemView::_itemCountText)
        .Field("currencyPackText", &ShopItemView::_currencyPackText)
        .Field("rareColor", &ShopItemView::_rareColor)
        .Field("currencyView", &ShopItemView::_currencyView)
        .Field("iconView", &ShopItemView::_iconView)
        .Field("detailsViews", &ShopItemView::_detailsViews)
        .Field("timeCharactersFontSize", &ShopItemView::_timeCharactersFontSize)
        .Field("bonusWordFontSize", &ShopItemView::_bonusWordFontSize);
}

// These static objects register the four view types under their full names during static
// initialisation, before any of this file's functions is needed.
static const Engine::TypeRegistration<ShopItemIconView> s_iconView{"Game::Shop::ShopItemIconView"};
static const Engine::TypeRegistration<ShopCurrencyView> s_currencyView{"Game::Shop::ShopCurrencyView"};
static const Engine::TypeRegistration<ShopTabView> s_tabView{"Game::Shop::ShopTabView"};
static const Engine::TypeRegistration<ShopItemView> s_itemView{"Game::Shop::ShopItemView"};

} // namespace Game::Shop
