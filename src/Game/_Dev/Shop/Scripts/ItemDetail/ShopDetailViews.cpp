/*
 * Fills and toggles the widgets of the shop's item detail screens: the detail view, the hero rank
 * stats, the confirmation popup, the kit and weapon cards and the presenters' content. A caller
 * pushes ready-made text, sprites, colours and flags through the setters, which pass them on to
 * the referenced widgets and keep no copy of their own. Button presses travel the other way:
 * OnEnable subscribes the Raise methods to the buttons and OnDisable removes them, so the two must
 * stay paired. The weapon card also holds state, a list of pooled stat rows that grows with
 * AddStat and is handed back by Clear. Each class lists its fields in Register, and the static
 * objects that close each namespace register the types.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Pool/Pool.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/ScreenParts.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/UpgradeHeroStatsView.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/BaseShopItemPresenter.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/ConfirmationPopup.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/HeroRankUpgradeView.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/HeroShopItemPresenter.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/KitShopItemCard.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/ShopItemDetailView.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/WeaponDetailShopItemCard.h"
#include "Game/_Dev/Shop/Scripts/ShopUseCases.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Shop {

using Modules::BaseUI::AliveOrNull;

using Meta::ScreenParts::Listen;
using Meta::ScreenParts::SetObjectActive;
using Meta::ScreenParts::SetText;
using Meta::ScreenParts::StopListening;

namespace {

// Resolves the weak reference on every call, so an image that is gone or was not assigned turns
// the call into a no-op. The cards in Game::Meta reach this helper as Shop::SetSprite, which works
// because the unnamed namespace sits inside Game::Shop in the same translation unit.
void SetSprite(const std::weak_ptr<Engine::UI::Image>& image, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto alive = AliveOrNull(image)) alive->SetSprite(sprite);
}

void SetColor(const std::weak_ptr<Engine::UI::Image>& image, Engine::Color color) {
    if (auto alive = AliveOrNull(image)) alive->SetColor(color);
}

} // namespace

// ---- the detail view

void ShopItemDetailView::OnEnable() {
    // Listen gets the button together with a _listened field, and StopListening is later given
    // just that field. Unsubscribing therefore doesn't depend on what _confirmButton refers to by
    // then.
    Listen(_confirmButton, _listenedConfirm, Engine::Action<>::Bind<&ShopItemDetailView::RaiseConfirm>(this));
    Listen(_cancelButton, _listenedCancel, Engine::Action<>::Bind<&ShopItemDetailView::RaiseCancel>(this));
}

void ShopItemDetailView::OnDisable() {
    // The action is built afresh here, so it has to name the same method and the same object as
    // the one in OnEnable to match that subscription. If one of the two is changed, change the
    // other too.
    StopListening(_listenedConfirm, Engine::Action<>::Bind<&ShopItemDetailView::RaiseConfirm>(this));
    StopListening(_listenedCancel, Engine::Action<>::Bind<&ShopItemDetailView::RaiseCancel>(this));
}

// Sets the wording alone. Whether the discount badge can be seen is decided separately by
// SetDiscountState, so a caller showing a discount needs both calls.
void ShopItemDetailView::SetDiscount(float discount) { SetText(_discountText, Meta::ShopUseCases::GetDiscountText(discount)); }

// Both prices go to the currency view in one call, so a new current price can't be left beside the
// old price of the previous item. The strings arrive already formatted.
void ShopItemDetailView::SetPrice(const std::string& current, const std::string& old) {
    if (auto view = AliveOrNull(_currencyView)) {
        view->SetPriceText(current);
        view->SetOldPriceText(old);
    }
}

void ShopItemDetailView::SetName(const std::string& text) { SetText(_nameText, text); }
void ShopItemDetailView::SetProductValueText(const std::string& text) { SetText(_productValueText, text); }
void ShopItemDetailView::SetCurrencyPackText(const std::string& text) { SetText(_currencyPackText, text); }

void ShopItemDetailView::SetIcon(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto view = AliveOrNull(_iconView)) view->SetIcon(sprite);
}

void ShopItemDetailView::SetIconState(ShopItemCategory category) {
    if (auto view = AliveOrNull(_iconView)) view->SetIconState(category);
}

void ShopItemDetailView::SetRareColor(Engine::Color color) {
    if (auto image = AliveOrNull(_rareColor)) image->SetColor(color);
}

// The marker and its caption are separate objects, so both are switched with the same flag;
// toggling one alone would leave half of the notice on screen.
void ShopItemDetailView::SetLimitReached(bool active) {
    SetObjectActive(_limitedReachedView, active);
    SetObjectActive(_limitedText, active);
}

void ShopItemDetailView::SetDiscountState(bool active) {
    SetObjectActive(_discountView, active);
    SetObjectActive(_discountText, active);
}

// The background is a separate object from the text and has to follow it, otherwise an empty plate
// would stay behind when the text is hidden.
void ShopItemDetailView::SetActiveCurrencyPackText(bool active) {
    SetObjectActive(_currencyPackText, active);
    SetObjectActive(_currencyPackBackground, active);
}

// The flag has the opposite sense to the other switches in this view: true asks for the icon to be
// hidden, not shown.
void ShopItemDetailView::SetCurrencyState(bool hideIcon) {
    if (auto view = AliveOrNull(_currencyView)) view->SetCurrencyState(hideIcon);
}

// Despite the plural name, this affects the confirm button alone. Cancel keeps its state, so the
// player can still back out while confirming is disabled.
void ShopItemDetailView::SetButtonsActivateState(bool active) {
    if (auto button = AliveOrNull(_confirmButton)) button->SetActiveState(active);
}

void ShopItemDetailView::Register(Engine::TypeBuilder<ShopItemDetailView> type) {
    // The strings are the keys the fields are registered under and are independent of the C++
    // member names. Renaming a member leaves its key as it is, while changing a string changes the
    // key that outside data would have to use.
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("limitedReachedView", &ShopItemDetailView::_limitedReachedView)
        .Field("limitedText", &ShopItemDetailView::_limitedText)
        .Field("discountView", &ShopItemDetailView::_discountView)
        .Field("discountText", &ShopItemDetailView::_discountText)
        .Field("nameText", &ShopItemDetailView::_nameText)
        .Field("productValueText", &ShopItemDetailView::_productValueText)
        .Field("itemCountText", &ShopItemDetailView::_itemCountText)
        .Field("currencyPackText", &ShopItemDetailView::_currencyPackText)
        .Field("rareColor", &ShopItemDetailView::_rareColor)
        .Field("currencyPackBackground", &ShopItemDetailView::_currencyPackBackground)
        .Field("iconView", &ShopItemDetailView::_iconView)
        .Field("currencyView", &ShopItemDetailView::_currencyView)
        .Field("confirmButton", &ShopItemDetailView::_confirmButton)
        .Field("cancelButton", &ShopItemDetailView::_cancelButton)
        .Field("content", &ShopItemDetailView::_content);
}

// ---- the rank stats view for scenes

void HeroRankUpgradeView::ShowData(const std::string& heroId) {
    // These three references are required: each is dereferenced below with no null branch, unlike
    // the widgets read through AliveOrNull, which may be absent.
    auto stats = Modules::BaseUI::Wired(_upgradeHeroStatsView, "upgradeHeroStatsView");
    auto heroes = Modules::BaseUI::Wired(_heroesController, "heroesController");
    auto upgrades = Modules::BaseUI::Wired(_heroUpgradesController, "heroUpgradesController");
    // The rows are filled by the hero presenter's static routine, so this view holds no stat logic
    // and a change to that routine shows up here as well.
    Meta::HeroShopItemPresenter::ShowRankStats(*stats, heroId, *heroes, *upgrades, false);
}

void HeroRankUpgradeView::Register(Engine::TypeBuilder<HeroRankUpgradeView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("upgradeHeroStatsView", &HeroRankUpgradeView::_upgradeHeroStatsView)
        .Field("heroesController", &HeroRankUpgradeView::_heroesController)
        .Field("heroUpgradesController", &HeroRankUpgradeView::_heroUpgradesController);
}

// These objects exist for their constructors, which run during static initialisation; nothing
// refers to them by name afterwards. The string carries the full namespace and is separate from
// the C++ type name, so moving or renaming the class doesn't update it.
static const Engine::TypeRegistration<ShopItemDetailView> s_detailView{"Game::Shop::ShopItemDetailView"};
static const Engine::TypeRegistration<HeroRankUpgradeView> s_rankView{"Game::Shop::HeroRankUpgradeView"};

} // namespace Game::Shop

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;
using ScreenParts::Listen;
using ScreenParts::SetObjectActive;
using ScreenParts::SetText;
using ScreenParts::StopListening;

// ---- the confirmation popup

void ConfirmationPopup::Show() {
    // The base Show runs before the popup shower is started, so the view has already gone through
    // its normal show step when the shower takes over.
    BaseUIView::Show();
    Modules::BaseUI::Wired(_popupShower, "popupShower")->Show(false);
}

// Hiding is finished by callback: the shower is given OnBaseHidden to call, and the base Hide is
// not called here. Code that needs the popup fully hidden shouldn't assume so as soon as this
// returns.
void ConfirmationPopup::Hide() {
    // shared_from_this yields a pointer to a base type, so the cast is needed before a
    // ConfirmationPopup method can be bound to it. It also requires that the popup is already
    // owned by a shared_ptr.
    auto self = std::dynamic_pointer_cast<ConfirmationPopup>(shared_from_this());
    // The callback is bound to the shared pointer, whereas the button handlers are bound to the
    // raw this pointer, whose subscriptions end in OnDisable.
    Modules::BaseUI::Wired(_popupShower, "popupShower")->Hide(Engine::Action<>::Bind<&ConfirmationPopup::OnBaseHidden>(self));
}

void ConfirmationPopup::OnEnable() {
    Listen(_cancelButton, _listenedCancel, Engine::Action<>::Bind<&ConfirmationPopup::RaiseCancel>(this));
    Listen(_confirmButton, _listenedConfirm, Engine::Action<>::Bind<&ConfirmationPopup::RaiseConfirm>(this));
}

void ConfirmationPopup::OnDisable() {
    StopListening(_listenedCancel, Engine::Action<>::Bind<&ConfirmationPopup::RaiseCancel>(this));
    StopListening(_listenedConfirm, Engine::Action<>::Bind<&ConfirmationPopup::RaiseConfirm>(this));
}

void ConfirmationPopup::SetTitleText(const std::string& text) { SetText(_titleText, text); }
void ConfirmationPopup::SetCurrencyText(const std::string& text) { SetText(_currencyText, text); }
void ConfirmationPopup::SetDescriptionText(const std::string& text) { SetText(_descriptionText, text); }

void ConfirmationPopup::Register(Engine::TypeBuilder<ConfirmationPopup> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("cancelButton", &ConfirmationPopup::_cancelButton)
        .Field("confirmButton", &ConfirmationPopup::_confirmButton)
        .Field("titleText", &ConfirmationPopup::_titleText)
        .Field("currencyText", &ConfirmationPopup::_currencyText)
        .Field("descriptionText", &ConfirmationPopup::_descriptionText)
        .Field("popupShower", &ConfirmationPopup::_popupShower);
}

// ---- kit cards

void KitShopItemCard::SetNameText(const std::string& text) { SetText(_nameText, text); }
void KitShopItemCard::SetAmountText(const std::string& text) { SetText(_amountText, text); }

void KitShopItemCard::SetRaritySprite(const std::shared_ptr<Engine::Sprite>& sprite) { Shop::SetSprite(_rareImage, sprite); }
void KitShopItemCard::SetIcon(const std::shared_ptr<Engine::Sprite>& sprite) { Shop::SetSprite(_icon, sprite); }
void KitShopItemCard::SetSeparatingLineColor(Engine::Color color) { Shop::SetColor(_separatingLineImage, color); }

void KitShopItemCard::Register(Engine::TypeBuilder<KitShopItemCard> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("nameText", &KitShopItemCard::_nameText)
        .Field("amountText", &KitShopItemCard::_amountText)
        .Field("icon", &KitShopItemCard::_icon)
        .Field("rareImage", &KitShopItemCard::_rareImage)
        .Field("separatingLineImage", &KitShopItemCard::_separatingLineImage);
}

// ---- a weapon's detail card

void WeaponDetailShopItemCard::SetName(const std::string& text) { SetText(_nameText, text); }

void WeaponDetailShopItemCard::SetIcon(const std::shared_ptr<Engine::Sprite>& sprite) { Shop::SetSprite(_icon, sprite); }
void WeaponDetailShopItemCard::SetRaritySprite(const std::shared_ptr<Engine::Sprite>& sprite) { Shop::SetSprite(_rarityImage, sprite); }
void WeaponDetailShopItemCard::SetSeparatingLineColor(Engine::Color color) { Shop::SetColor(_separatingLineImage, color); }

// Adds one row on each call and doesn't look for an existing row with the same name, so repeating
// a stat shows it twice. Call Clear before filling the card for another weapon: after three
// successful calls the list holds three rows, and two more without Clear would make five.
void WeaponDetailShopItemCard::AddStat(const std::string& name, const std::string& valueText) {
    // The row template must be assigned, but the container is looked up through AliveOrNull, so
    // the parent passed to the pool can be null.
    auto row =
        Engine::Pool::Spawn<Modules::BaseUI::StatUIView>(Modules::BaseUI::Wired(_statUIViewTemplate, "statUIViewTemplate"),
                                                         Engine::Vector3::Zero(), Engine::Quaternion::Identity(), AliveOrNull(_container));
    // A failed spawn skips this stat, which keeps null entries out of _statViews.
    if (!row) return;
    row->SetStatValue(name, valueText);
    // The move comes last because it empties row; the values have to be set before it.
    _statViews.push_back(std::move(row));
}

// Gives the spawned rows back to the pool instead of destroying them. It relies on _statViews
// holding every row that AddStat spawned, so rows created elsewhere wouldn't be returned.
void WeaponDetailShopItemCard::Clear() { Meta::UIUseCases::DespawnViews(_statViews); }

void WeaponDetailShopItemCard::Register(Engine::TypeBuilder<WeaponDetailShopItemCard> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("nameText", &WeaponDetailShopItemCard::_nameText)
        .Field("icon", &WeaponDetailShopItemCard::_icon)
        .Field("rarityImage", &WeaponDetailShopItemCard::_rarityImage)
        .Field("separatingLineImage", &WeaponDetailShopItemCard::_separatingLineImage)
        .Field("statUIViewTemplate", &WeaponDetailShopItemCard::_statUIViewTemplate)
        .Field("container", &WeaponDetailShopItemCard::_container);
}

// ---- content presenters' show and hide

void BaseShopItemPresenter::Show() { SetObjectActive(_content, true); }
// Switches the content object, not the presenter itself, so the presenter can bring the content
// back with a later Show.
void BaseShopItemPresenter::Hide() { SetObjectActive(_content, false); }

// Unlike the views above, no base type is declared here; the content field is all that gets
// registered.
void BaseShopItemPresenter::Register(Engine::TypeBuilder<BaseShopItemPresenter> type) {
    type.Field("content", &BaseShopItemPresenter::_content);
}

static const Engine::TypeRegistration<ConfirmationPopup> s_popup{"Game::Meta::ConfirmationPopup"};
static const Engine::TypeRegistration<KitShopItemCard> s_kitCard{"Game::Meta::KitShopItemCard"};
static const Engine::TypeRegistration<WeaponDetailShopItemCard> s_weaponCard{"Game::Meta::WeaponDetailShopItemCard"};
static const Engine::TypeRegistration<BaseShopItemPresenter> s_basePresenter{"Game::Meta::BaseShopItemPresenter"};

} // namespace Game::Meta
