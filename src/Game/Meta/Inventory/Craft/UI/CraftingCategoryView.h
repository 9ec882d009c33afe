/*
 * Turns a toggle being switched on into a signal that carries this view's recipe category, and
 * listens to that toggle only between OnEnable and OnDisable.
 */
#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Toggle.h"
#include "Game/Meta/Inventory/Craft/RecipeType.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// One recipe category toggle; its dimmed look shows while it is off.
class CraftingCategoryView : public Modules::BaseUI::BaseUIView {
public:
    // Raised when the toggle turns on, not when it turns off.
    Engine::Signal<RecipeType> OnViewSelected;

    RecipeType ReceiptType() const noexcept { return _receiptType; }
    void SetActiveValue(bool isOn);

    static void Register(Engine::TypeBuilder<CraftingCategoryView> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnToggleChanged(bool isOn);

    std::weak_ptr<Engine::UI::Toggle> _toggle;
    std::weak_ptr<Engine::GameObject> _disableView;
    RecipeType _receiptType = RecipeType::None;
    // The toggle that OnEnable added the handler to, so OnDisable removes it from that one even if
    // _toggle has changed since.
    std::weak_ptr<Engine::UI::Toggle> _listened;
};

} // namespace Game::Meta
