/*
 * Declares a tab that turns a toggle's change into a signal carrying a shop category, listening
 * only while the component is enabled.
 */
#pragma once

#include <memory>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Toggle.h"
#include "Game/_Dev/Shop/Scripts/ShopCategory.h"
#include "Modules/BaseUI/TextView/TextBaseUIView.h"

namespace Game::Shop {

// One tab of the shop: its toggle switched on raises OnSelected with the tab's category.
class ShopTabView : public Modules::BaseUI::TextView::TextBaseUIView {
public:
    Engine::Signal<Meta::ShopCategory> OnSelected;

    Meta::ShopCategory Category() const noexcept { return _category; }
    bool IsSelected() const;
    // Does nothing when the toggle is gone.
    void SetActiveValue(bool isOn);

    void SetToggle(const std::shared_ptr<Engine::UI::Toggle>& toggle) { _toggle = toggle; }
    void SetCategory(Meta::ShopCategory category) noexcept { _category = category; }

    static void Register(Engine::TypeBuilder<ShopTabView> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnToggleChanged(bool isOn);

    std::weak_ptr<Engine::UI::Toggle> _toggle;
    // The toggle that the listener was added to. It is kept apart from _toggle so that OnDisable
    // removes the listener from the right one even after SetToggle has changed _toggle.
    std::weak_ptr<Engine::UI::Toggle> _listened;
    Meta::ShopCategory _category = Meta::ShopCategory::Recomendation;
};

} // namespace Game::Shop
