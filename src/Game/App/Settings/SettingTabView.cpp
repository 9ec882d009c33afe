/*
 * Turns a click on the tab button into OnViewClicked and forwards selection to the selectable
 * component, if it still exists. A click does not select the tab here; that takes a separate call
 * to Select.
 */
#include "Game/App/Settings/SettingTabView.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Settings {

void SettingTabView::OnButtonClick() {
    // The base handling runs before the signal's subscribers do.
    SimpleButton::OnButtonClick();
    OnViewClicked.Invoke(*this);
}

void SettingTabView::Select() {
    if (auto component = _selectableComponent.lock()) component->Select();
}

void SettingTabView::Unselect() {
    if (auto component = _selectableComponent.lock()) component->Unselect();
}

void SettingTabView::Register(Engine::TypeBuilder<SettingTabView> type) {
    type.Base<Modules::BaseUI::SimpleButton>()
        .Field("TabType", &SettingTabView::_tabType)
        .Field("selectableComponent", &SettingTabView::_selectableComponent);
}

static const Engine::TypeRegistration<SettingTabView> s_type{"Game::Settings::SettingTabView"};

} // namespace Game::Settings
