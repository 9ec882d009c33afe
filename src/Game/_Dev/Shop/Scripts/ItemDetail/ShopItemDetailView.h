/*
 * Takes display values in through setters and sends clicks out through two signals, so the panel
 * itself decides nothing about buying. A caller fills in the texts, prices, icon and on/off states
 * of one good, places further content under the transform from Content(), and listens to
 * OnConfirmClicked and OnCancelClicked. Child widgets are held weakly, which means the view never
 * keeps them alive.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/_Dev/Shop/Scripts/ShopItemCategory.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopCurrencyView.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopItemIconView.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Shop {

// The panel of one good: the card's texts and prices larger, a buy and a cancel button, and a
// content area for what the good holds.
class ShopItemDetailView : public Modules::BaseUI::BaseUIView {
public:
    Engine::Signal<> OnConfirmClicked;
    Engine::Signal<> OnCancelClicked;

    // Locks a weak reference, so the result is null when the transform is unset or gone; test it
    // before parenting anything under it.
    std::shared_ptr<Engine::Transform> Content() const { return _content.lock(); }

    void SetDiscount(float discount);
    // Both prices arrive as finished text, which leaves number formatting and the old-price
    // calculation to the caller.
    void SetPrice(const std::string& current, const std::string& old);
    void SetName(const std::string& text);
    void SetProductValueText(const std::string& text);
    void SetCurrencyPackText(const std::string& text);
    void SetIcon(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetIconState(ShopItemCategory category);
    void SetRareColor(Engine::Color color);
    void SetLimitReached(bool active);
    void SetDiscountState(bool active);
    // The pack text and its background.
    void SetActiveCurrencyPackText(bool active);
    // True hides the hard-currency icon.
    void SetCurrencyState(bool hideIcon);
    // The buy button only; cancel stays as it is.
    void SetButtonsActivateState(bool active);

    static void Register(Engine::TypeBuilder<ShopItemDetailView> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The signals carry no arguments: a listener learns only that a click happened and must itself
    // remember which good is open.
    void RaiseConfirm() { OnConfirmClicked.Invoke(); }
    void RaiseCancel() { OnCancelClicked.Invoke(); }

    std::weak_ptr<Engine::GameObject> _limitedReachedView;
    std::weak_ptr<Engine::UI::Text> _limitedText;
    std::weak_ptr<Engine::GameObject> _discountView;
    std::weak_ptr<Engine::UI::Text> _discountText;
    std::weak_ptr<Engine::UI::Text> _nameText;
    std::weak_ptr<Engine::UI::Text> _productValueText;
    std::weak_ptr<Engine::UI::Text> _itemCountText;
    std::weak_ptr<Engine::UI::Text> _currencyPackText;
    std::weak_ptr<Engine::UI::Image> _rareColor;
    std::weak_ptr<Engine::UI::Image> _currencyPackBackground;
    std::weak_ptr<ShopItemIconView> _iconView;
    std::weak_ptr<ShopCurrencyView> _currencyView;
    std::weak_ptr<Modules::BaseUI::BaseButton> _confirmButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _cancelButton;
    std::weak_ptr<Engine::Transform> _content;
    // Kept apart from _confirmButton and _cancelButton, so these two can still name the earlier
    // buttons if those are reassigned.
    std::weak_ptr<Modules::BaseUI::BaseButton> _listenedConfirm;
    std::weak_ptr<Modules::BaseUI::BaseButton> _listenedCancel;
};

} // namespace Game::Shop
