/*
 * Declares a tab that listens to its toggle while enabled and raises its item type when the toggle
 * goes on.
 */
#pragma once

#include <memory>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Toggle.h"
#include "Game/Meta/Inventory/Items/InventoryItemType.h"
#include "Modules/BaseUI/TextView/TextBaseUIView.h"

namespace Game::Meta {

// One item-type tab: a toggle of a group, raising its type when switched on.
class SelectResourceStorageView : public Modules::BaseUI::TextView::TextBaseUIView {
public:
    Engine::Signal<InventoryItemType> OnSelected;

    ~SelectResourceStorageView() override;

    // Reads the toggle directly, so it is right even while the tab is disabled; without a toggle
    // it is false.
    bool IsSelected() const;
    InventoryItemType Type() const noexcept { return _type; }

    // Only replaces the reference; listening moves to the new toggle at the next OnEnable.
    void SetToggle(const std::shared_ptr<Engine::UI::Toggle>& toggle) { _toggle = toggle; }
    void SetType(InventoryItemType type) noexcept { _type = type; }

    static void Register(Engine::TypeBuilder<SelectResourceStorageView> type);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnToggleChanged(bool isOn);

    std::weak_ptr<Engine::UI::Toggle> _toggle;
    InventoryItemType _type = InventoryItemType::Resources;
    // The toggle that currently holds the listener, which can differ from _toggle after SetToggle.
    std::weak_ptr<Engine::UI::Toggle> _bound;
};

} // namespace Game::Meta
