#pragma once

#include <memory>

#include "Engine/Core/Signal.h"
#include "Game/App/Settings/SettingsTabType.h"
#include "Modules/BaseUI/Selectable/ISelectable.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Settings {

// A tab button of the settings screen: an accepted click raises OnViewClicked with the tab;
// its selected look is its selectable component's.
class SettingTabView : public Modules::BaseUI::SimpleButton, public virtual Modules::BaseUI::Selectable::ISelectable {
public:
    Engine::Signal<SettingTabView&> OnViewClicked;

    SettingsTabType TabType() const noexcept { return _tabType; }

    void Select() override;
    void Unselect() override;

    static void Register(Engine::TypeBuilder<SettingTabView> type);

protected:
    void OnButtonClick() override;

private:
    SettingsTabType _tabType = SettingsTabType::Game;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _selectableComponent;
};

} // namespace Game::Settings
