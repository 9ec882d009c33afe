#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/IAdsViewPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/PopupShower.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// A speed-up offer: pay hard currency or watch an ad. Serves any IAdsViewPresenter (the
// infirmary's slots, the workshop's craft slots).
class HardCurrencyAcceleratePopup : public Modules::BaseUI::BaseUIView {
public:
    void Construct(const std::shared_ptr<IAdsViewPresenter>& presenter) { _slotsViewPresenter = presenter; }

    void Show() override;
    void Hide() override;
    void ShowPopup(int cost, bool isEnableAdsButton);
    void UpdateCurrencyText();
    // Pays only when the wallet holds the cost, then hands the payment to the presenter.
    void OnConfirmButtonClicked();
    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);

    int Cost() const noexcept { return _cost; }

    // Wiring done in code instead of the scene data.
    void SetHardCurrencyText(const std::shared_ptr<Engine::UI::Text>& t) { _hardCurrencyText = t; }
    void SetTitleText(const std::shared_ptr<Engine::UI::Text>& t) { _titleText = t; }
    void SetDescriptionText(const std::shared_ptr<Engine::UI::Text>& t) { _descriptionText = t; }
    void SetConfirmButton(const std::shared_ptr<Modules::BaseUI::BaseButton>& b) { _confirmButton = b; }
    void SetViewAdsButton(const std::shared_ptr<Modules::BaseUI::BaseButton>& b) { _viewAdsButton = b; }
    void SetCloseButton(const std::shared_ptr<Modules::BaseUI::BaseButton>& b) { _closeButton = b; }
    void SetPopupShower(const std::shared_ptr<PopupShower>& shower) { _popupShower = shower; }

    static void Register(Engine::TypeBuilder<HardCurrencyAcceleratePopup> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnViewAdsClicked();
    void OnBaseHidden() { BaseUIView::Hide(); }
    void UpdateConfirmButton();

    std::weak_ptr<Engine::UI::Text> _hardCurrencyText;
    std::weak_ptr<Engine::UI::Text> _titleText;
    std::weak_ptr<Engine::UI::Text> _descriptionText;
    std::weak_ptr<Modules::BaseUI::BaseButton> _confirmButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _viewAdsButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _closeButton;
    std::weak_ptr<PopupShower> _popupShower;
    // The screen that owns the popup owns its presenter.
    std::weak_ptr<IAdsViewPresenter> _slotsViewPresenter;
    int _cost = 0;
    // The buttons subscribed while enabled, so a rewiring still unsubscribes.
    std::weak_ptr<Modules::BaseUI::BaseButton> _listenedConfirm;
    std::weak_ptr<Modules::BaseUI::BaseButton> _listenedAds;
    std::weak_ptr<Modules::BaseUI::BaseButton> _listenedClose;
};

} // namespace Game::Meta
