/*
 * Declares the shop card, which is a button that displays what its setters are given and remembers
 * the config of its good for the click. It decides nothing about prices, limits or discounts: the
 * caller formats the values and switches each part on or off. Text and visibility are mostly set
 * by separate calls, so changing a text does not reveal it. A countdown is followed from SetTimer
 * until Clear, and a card that is reused for another good needs Clear before its new timer.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/_Dev/Shop/Items/ShopItemConfig.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopCurrencyView.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopItemIconView.h"
#include "Modules/BaseUI/ImageUIView.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Plugins/Corvel/Elements/Time/Countdown.h"

namespace Game::Shop {

// One card of the shop's lists. A click sends the analytics event of the good, then raises
// OnViewClicked. The card follows its good's countdown until it is cleared.
class ShopItemView : public Modules::BaseUI::SimpleButton {
public:
    using Ptr = std::shared_ptr<ShopItemView>;

    // Ends the countdown subscription, which would otherwise still point at the destroyed card.
    ~ShopItemView() override;

    // Passes the clicked card itself, so one handler can serve many cards and read ShopItemConfig
    // from it.
    Engine::Signal<Ptr> OnViewClicked;

    const ShopItemConfigPtr& ShopItemConfig() const noexcept { return _shopItemConfig; }
    std::shared_ptr<Engine::UI::Text> TimerText() const { return _timerText.lock(); }
    float BonusWordFontSize() const noexcept { return _bonusWordFontSize; }

    // A card that already follows a countdown keeps it.
    void SetTimer(const std::shared_ptr<Corvel::Elements::Countdown>& timer);
    void Clear();

    // Writes the text only; SetDiscountState shows or hides the badge.
    void SetDiscount(float discount);
    void SetPrice(const std::string& current, const std::string& old);
    void SetName(const std::string& name);
    void SetItemCountText(const std::string& text);
    void SetActiveCountText(bool active);
    void SetProductCategoryTextState(bool active);
    // True hides the hard-currency icon.
    void SetCurrencyIconState(bool hideIcon);
    void SetIcon(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetIconState(ShopItemCategory category);
    void SetRareColor(Engine::Color color);
    void SetProductValueText(const std::string& text);
    void SetLimitReachedState(bool active);
    void SetDiscountState(bool active);
    // Only stores the config for clicks and for ShopItemConfig; it refreshes nothing on the card.
    // Null is allowed and means that a click sends no analytics event.
    void SetItem(const ShopItemConfigPtr& config) { _shopItemConfig = config; }
    void SetCurrencyPackText(const std::string& text);
    // True shows the timer text and hides the currency-pack text; false the reverse.
    void SetActiveTimerText(bool active);
    // Fills the slots in order from the first. Slots beyond the number of sprites keep their
    // state, so call HideDetails first when the card is reused.
    void ShowDetailIcons(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites);
    void HideDetails();

    // The analytics id of a click: "interface_{category}_set_{productId}" in lower case.
    static std::string AnalyticsEventId(const Shop::ShopItemConfig& config);

    // The card's scene parts in one bundle, for wiring a card from code. It holds shared pointers,
    // but the card keeps weak ones, so the parts need another owner once the bundle is gone.
    struct Parts {
        std::shared_ptr<Engine::GameObject> limitedReachedView;
        std::shared_ptr<Engine::UI::Text> limitedText;
        std::shared_ptr<Engine::GameObject> discountView;
        std::shared_ptr<Engine::UI::Text> discountText, nameText, productValueText, timerText, itemCountText, currencyPackText;
        std::shared_ptr<Engine::UI::Image> rareColor;
        std::shared_ptr<ShopCurrencyView> currencyView;
        std::shared_ptr<ShopItemIconView> iconView;
        std::vector<std::shared_ptr<Modules::BaseUI::ImageUIView>> detailsViews;
    };
    void SetParts(const Parts& parts);

    static void Register(Engine::TypeBuilder<ShopItemView> type);

protected:
    void OnButtonClick() override;

private:
    void OnTimerChanged(float time);

    std::weak_ptr<Engine::GameObject> _limitedReachedView;
    std::weak_ptr<Engine::UI::Text> _limitedText;
    std::weak_ptr<Engine::GameObject> _discountView;
    std::weak_ptr<Engine::UI::Text> _discountText;
    std::weak_ptr<Engine::UI::Text> _nameText;
    std::weak_ptr<Engine::UI::Text> _productValueText;
    std::weak_ptr<Engine::UI::Text> _timerText;
    std::weak_ptr<Engine::UI::Text> _itemCountText;
    std::weak_ptr<Engine::UI::Text> _currencyPackText;
    std::weak_ptr<Engine::UI::Image> _rareColor;
    std::weak_ptr<ShopCurrencyView> _currencyView;
    std::weak_ptr<ShopItemIconView> _iconView;
    // The number of slots caps how many detail icons the card can show.
    std::vector<std::weak_ptr<Modules::BaseUI::ImageUIView>> _detailsViews;
    float _timeCharactersFontSize = 24.0f;
    float _bonusWordFontSize = 24.0f;
    ShopItemConfigPtr _shopItemConfig;
    // Shared with the countdown's other holders. Non-null exactly while the card is subscribed,
    // which SetTimer and Clear rely on.
    std::shared_ptr<Corvel::Elements::Countdown> _timer;
};

} // namespace Game::Shop
