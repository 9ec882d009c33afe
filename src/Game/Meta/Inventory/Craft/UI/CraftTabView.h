/*
 * Couples a UI toggle with a CraftTabState, so that listeners to OnSelected receive a tab instead
 * of a bare on/off value and need not know which toggle was pressed.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Toggle.h"
#include "Game/Meta/Inventory/Craft/UI/CraftTabState.h"
#include "Modules/BaseUI/TextView/TextBaseUIView.h"

namespace Game::Meta {

// One tab toggle of the workshop screen; switching it on reports its tab.
class CraftTabView : public Modules::BaseUI::TextView::TextBaseUIView {
public:
    Engine::Signal<CraftTabState> OnSelected;

    CraftTabState State() const noexcept { return _state; }
    bool IsSelected() const;
    void SetActiveValue(bool isOn);

    // Held weakly: the view does not keep the toggle alive.
    void SetToggle(const std::shared_ptr<Engine::UI::Toggle>& toggle) { _toggle = toggle; }
    void SetState(CraftTabState state) noexcept { _state = state; }

    static void Register(Engine::TypeBuilder<CraftTabView> type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnToggleChanged(bool isOn);

    std::weak_ptr<Engine::UI::Toggle> _toggle;
    // Starts as Recipes, so the toggle for the queue has to be given its own state.
    CraftTabState _state = CraftTabState::Recipes;
    std::string _localizationTitleKey;
    std::weak_ptr<Engine::UI::Toggle> _listened;
};

} // namespace Game::Meta
