/*
 * The popup only reports clicks through its two signals; whoever listens does the buying and the
 * closing. Its texts are pushed in from outside, so it knows nothing of the good or its price.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/PopupShower.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// Asks before a purchase: title, price and description, confirm and cancel.
class ConfirmationPopup : public Modules::BaseUI::BaseUIView {
public:
    Engine::Signal<> OnCancelClicked;
    Engine::Signal<> OnConfirmClicked;

    void Show() override;
    // Hides the view once the hide animation ends.
    void Hide() override;

    void SetTitleText(const std::string& text);
    void SetCurrencyText(const std::string& text);
    void SetDescriptionText(const std::string& text);

    static void Register(Engine::TypeBuilder<ConfirmationPopup> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // These small methods give the buttons and the hide animation a member to call.
    void RaiseCancel() { OnCancelClicked.Invoke(); }
    void RaiseConfirm() { OnConfirmClicked.Invoke(); }
    // The qualified call runs the base class's Hide; a plain Hide() would come back to the
    // override above.
    void OnBaseHidden() { BaseUIView::Hide(); }

    // Weak references: any of these parts may be gone, so each needs locking before use.
    std::weak_ptr<Modules::BaseUI::BaseButton> _cancelButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _confirmButton;
    std::weak_ptr<Engine::UI::Text> _titleText;
    std::weak_ptr<Engine::UI::Text> _currencyText;
    std::weak_ptr<Engine::UI::Text> _descriptionText;
    std::weak_ptr<PopupShower> _popupShower;
    std::weak_ptr<Modules::BaseUI::BaseButton> _listenedCancel;
    std::weak_ptr<Modules::BaseUI::BaseButton> _listenedConfirm;
};

} // namespace Game::Meta
