/*
 * Keeps a text in step with a CraftingSlider by listening to its OnValueChanged while enabled.
 */
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Inventory/Craft/UI/CraftingSlider.h"

namespace Game::Meta {

// Shows a slider's value as a whole number (halves to even).
class CraftSliderObserver : public Engine::Component {
public:
    void SetParts(const std::shared_ptr<CraftingSlider>& slider, const std::shared_ptr<Engine::UI::Text>& valueText) {
        _slider = slider;
        _valueText = valueText;
    }

    static void Register(Engine::TypeBuilder<CraftSliderObserver> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(float value);

    std::weak_ptr<CraftingSlider> _slider;
    std::weak_ptr<Engine::UI::Text> _valueText;
    // The slider that was actually subscribed to, so OnDisable still unsubscribes from the right
    // one after SetParts has replaced _slider.
    std::weak_ptr<CraftingSlider> _bound;
};

} // namespace Game::Meta
