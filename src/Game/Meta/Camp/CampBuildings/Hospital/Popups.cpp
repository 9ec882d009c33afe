/*
 * Animates popups in and out and runs a popup that takes a hard-currency payment. Opening calls
 * the base view first and then the shower's fade in, while closing starts the fade out and leaves
 * the rest to a callback at its end. ShowPopup sets the cost that the wallet text, the confirm
 * button and the payment share. Clicks on the ads button and finished payments are passed to a
 * presenter held weakly, and are dropped once it is gone.
 */
#include <fmt/format.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HardCurrencyAcceleratePopup.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/PopupShower.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/_Dev/Shop/Scripts/ShopManager.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::BaseButton;
using Modules::BaseUI::Wired;

// ---- shower

void PopupShower::Play(float alpha, float fromScale, float toScale, Engine::Ease ease, const Engine::Action<>& onComplete) {
    std::shared_ptr<Engine::UI::CanvasGroup> group = Wired(_canvasGroup, "canvasGroup");
    // The running fade is killed first; otherwise a Hide during a Show would leave two tweens
    // writing the same alpha.
    _fadeTween.Kill();
    _fadeTween = Engine::Tweens::Fade(group, alpha, _duration).SetLink(GameObject());
    // Completion hangs on the fade alone, because the scale tween below is optional and may not
    // exist.
    if (onComplete) _fadeTween.OnComplete(onComplete);
    if (auto scale = AliveOrNull(_scaleTransform)) {
        _scaleTween.Kill();
        // The scale jumps to its start value even if the last tween was halfway. With the
        // defaults, a Hide in the middle of a Show sets the scale to 1 and then shrinks it to 0.
        scale->SetLocalScale(Engine::Vector3::One() * fromScale);
        _scaleTween = Engine::Tweens::Scale(scale, toScale, _duration).SetEase(ease).SetLink(GameObject());
    }
}

void PopupShower::Show(bool isLocked, const Engine::Action<>& onComplete) {
    // A locked call leaves before _isHide changes, so IsHide keeps its last answer and onComplete
    // is not called.
    if (isLocked) return;
    _isHide = false;
    std::shared_ptr<Engine::UI::CanvasGroup> group = Wired(_canvasGroup, "canvasGroup");
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
    // Starting from zero makes a repeated Show fade in from fully transparent again.
    group->SetAlpha(0.0f);
    Play(1.0f, _hideScale, _showScale, _showEase, onComplete);
}

void PopupShower::Hide(const Engine::Action<>& onComplete) {
    // Set when the fade out begins, not when it ends, so IsHide is already true while the popup
    // can still be seen.
    _isHide = true;
    std::shared_ptr<Engine::UI::CanvasGroup> group = Wired(_canvasGroup, "canvasGroup");
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    Play(0.0f, _showScale, _hideScale, _hideEase, onComplete);
}

void PopupShower::Register(Engine::TypeBuilder<PopupShower> type) {
    // These strings are the keys for the wired data, so renaming one cuts the link to values
    // stored under it. The tweens and _isHide are runtime state and stay out.
    type.Field("canvasGroup", &PopupShower::_canvasGroup)
        .Field("duration", &PopupShower::_duration)
        .Field("scaleTransform", &PopupShower::_scaleTransform)
        .Field("showScale", &PopupShower::_showScale)
        .Field("showEase", &PopupShower::_showEase)
        .Field("hideScale", &PopupShower::_hideScale)
        .Field("hideEase", &PopupShower::_hideEase);
}

// ---- hard-currency popup

void HardCurrencyAcceleratePopup::OnEnable() {
    // Each button that is subscribed to is also remembered, because the wired field could point to
    // another button by the time OnDisable runs. A missing button is skipped.
    if (auto ads = AliveOrNull(_viewAdsButton)) {
        ads->OnClicked.Subscribe(Engine::Action<>::Bind<&HardCurrencyAcceleratePopup::OnViewAdsClicked>(this));
        _listenedAds = ads;
    }
    if (auto close = AliveOrNull(_closeButton)) {
        close->OnClicked.Subscribe(Engine::Action<>::Bind<&HardCurrencyAcceleratePopup::Hide>(this));
        _listenedClose = close;
    }
    if (auto confirm = AliveOrNull(_confirmButton)) {
        confirm->OnClicked.Subscribe(Engine::Action<>::Bind<&HardCurrencyAcceleratePopup::OnConfirmButtonClicked>(this));
        _listenedConfirm = confirm;
    }
}

// Unsubscribes from the remembered buttons with the same method and object pairs that OnEnable
// bound. The handlers hold a raw this, so they must not stay attached after the popup is gone.
void HardCurrencyAcceleratePopup::OnDisable() {
    if (auto ads = _listenedAds.lock())
        ads->OnClicked.Unsubscribe(Engine::Action<>::Bind<&HardCurrencyAcceleratePopup::OnViewAdsClicked>(this));
    if (auto close = _listenedClose.lock())
        close->OnClicked.Unsubscribe(Engine::Action<>::Bind<&HardCurrencyAcceleratePopup::Hide>(this));
    if (auto confirm = _listenedConfirm.lock())
        confirm->OnClicked.Unsubscribe(Engine::Action<>::Bind<&HardCurrencyAcceleratePopup::OnConfirmButtonClicked>(this));
    _listenedAds.reset();
    _listenedClose.reset();
    _listenedConfirm.reset();
}

void HardCurrencyAcceleratePopup::OnViewAdsClicked() {
    if (auto presenter = _slotsViewPresenter.lock()) presenter->OnViewAdsButtonClicked();
}

void HardCurrencyAcceleratePopup::Show() {
    BaseUIView::Show();
    // The false means not locked, so the fade in is not skipped.
    Wired(_popupShower, "popupShower")->Show(false);
}

void HardCurrencyAcceleratePopup::Hide() {
    // The callback gets a shared pointer instead of the raw this used for the buttons, since it
    // runs only after the fade out has ended.
    auto self = std::dynamic_pointer_cast<HardCurrencyAcceleratePopup>(shared_from_this());
    Wired(_popupShower, "popupShower")->Hide(Engine::Action<>::Bind<&HardCurrencyAcceleratePopup::OnBaseHidden>(self));
}

void HardCurrencyAcceleratePopup::ShowPopup(int cost, bool isEnableAdsButton) {
    // The cost must be stored before the two updates, as both read it.
    _cost = cost;
    UpdateCurrencyText();
    UpdateConfirmButton();
    Wired(_viewAdsButton, "viewAdsButton")->SetActiveState(isEnableAdsButton);
}

void HardCurrencyAcceleratePopup::UpdateConfirmButton() {
    Wired(_confirmButton, "confirmButton")->SetActiveState(Shop::ShopManager::CanSpendMoney(_cost));
}

void HardCurrencyAcceleratePopup::UpdateCurrencyText() {
    std::shared_ptr<Engine::UI::Text> text = Wired(_hardCurrencyText, "hardCurrencyText");
    const int wallet = Shop::ShopManager::HardCurrency().Value();
    // A wallet of 30 and a cost of 50 read "30/50" and pass false to the colour helper; equal
    // amounts count as enough.
    text->SetText(fmt::format("{0}/{1}", wallet, _cost));
    UIUseCases::SetupColorText(*text, wallet >= _cost);
}

void HardCurrencyAcceleratePopup::OnConfirmButtonClicked() {
    // A press that reached a stale button must not buy on credit.
    if (!Shop::ShopManager::CanSpendMoney(_cost)) {
        // The refused press refreshes both parts, so the popup shows the wallet as it is now.
        UpdateCurrencyText();
        UpdateConfirmButton();
        return;
    }
    // Spending comes first so that the refresh reads the wallet after the payment, and the
    // presenter hears of it last.
    Shop::ShopManager::SpendMoney(_cost);
    UpdateCurrencyText();
    UpdateConfirmButton();
    if (auto presenter = _slotsViewPresenter.lock()) presenter->OnHardCurrencyPaid();
}

void HardCurrencyAcceleratePopup::SetTitle(const std::string& text) { Wired(_titleText, "titleText")->SetText(text); }

void HardCurrencyAcceleratePopup::SetDescription(const std::string& text) {
    Wired(_descriptionText, "descriptionText")->SetText(text);
}

void HardCurrencyAcceleratePopup::Register(Engine::TypeBuilder<HardCurrencyAcceleratePopup> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("hardCurrencyText", &HardCurrencyAcceleratePopup::_hardCurrencyText)
        .Field("titleText", &HardCurrencyAcceleratePopup::_titleText)
        .Field("descriptionText", &HardCurrencyAcceleratePopup::_descriptionText)
        .Field("confirmButton", &HardCurrencyAcceleratePopup::_confirmButton)
        .Field("viewAdsButton", &HardCurrencyAcceleratePopup::_viewAdsButton)
        .Field("closeButton", &HardCurrencyAcceleratePopup::_closeButton)
        .Field("popupShower", &HardCurrencyAcceleratePopup::_popupShower)
        .Field("cost", &HardCurrencyAcceleratePopup::_cost);
}

// Built during static initialisation, so both types are registered without an explicit call.
static const Engine::TypeRegistration<PopupShower> s_shower{"Game::Meta::PopupShower"};
static const Engine::TypeRegistration<HardCurrencyAcceleratePopup> s_popup{"Game::Meta::HardCurrencyAcceleratePopup"};

} // namespace Game::Meta
