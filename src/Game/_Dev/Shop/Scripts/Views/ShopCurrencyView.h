/*
 * Shows a good's price through two texts and an icon that are wired from the scene or by SetParts.
 * The view only displays ready-made strings; callers work out and format the amounts.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Shop {

// A price and its crossed-out old price beside the hard-currency icon.
class ShopCurrencyView : public Modules::BaseUI::BaseUIView {
public:
    // True hides the hard-currency icon.
    void SetCurrencyState(bool hideIcon);
    void SetPriceText(const std::string& text);
    void SetOldPriceText(const std::string& text);

    // All three parts are replaced together and held weakly, so passing null for one clears it.
    void SetParts(const std::shared_ptr<Engine::UI::Text>& price, const std::shared_ptr<Engine::UI::Text>& oldPrice,
                  const std::shared_ptr<Engine::UI::Image>& icon) {
        _currentPriceText = price;
        _oldPriceText = oldPrice;
        _bgIcon = icon;
    }

    static void Register(Engine::TypeBuilder<ShopCurrencyView> type);

private:
    std::weak_ptr<Engine::UI::Text> _currentPriceText;
    std::weak_ptr<Engine::UI::Text> _oldPriceText;
    std::weak_ptr<Engine::UI::Image> _bgIcon;
};

} // namespace Game::Shop
