#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/_Dev/Shop/Items/ShopItemConfig.h"
#include "Game/_Dev/Shop/Items/StepShopComponent.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/BaseShopItemPresenter.h"

namespace Game::Meta {

class CraftingSlider;

// The detail view's content for a good sold by the unit: the amount slider and the total price.
class StepShopItemPresenter : public BaseShopItemPresenter {
public:
    void SetupData(const Shop::StepShopComponent& step);
    void SetActiveCountText(bool active);
    void ShowDescription(const Shop::ShopItemConfig& good);
    // The unit price times the slider's count (its value rounded half to even).
    int GetPrice(int unitPrice) const;
    int Count() const;
    void SetValue(int value);
    void SetValueText(const std::string& text);
    float SliderValue() const;
    std::shared_ptr<Engine::UI::Text> ItemCountText() const { return _itemCountText.lock(); }
    void Subscribe(const Engine::Action<float>& onValueChanged);
    void Unsubscribe(const Engine::Action<float>& onValueChanged);

    static void Register(Engine::TypeBuilder<StepShopItemPresenter> type);

private:
    std::weak_ptr<CraftingSlider> _craftingSlider;
    std::weak_ptr<Engine::UI::Text> _descriptionText;
    std::weak_ptr<Engine::UI::Text> _currencyText;
    std::weak_ptr<Engine::UI::Text> _itemCountText;
};

} // namespace Game::Meta
