/*
 * Writes a stat's name and value into two wired text elements.
 */
#include "Modules/BaseUI/StatUIView.h"

#include "Engine/Data/TypeRegistration.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

void StatUIView::SetStatValue(const std::string& statName, const std::string& valueText) {
    // Throws a null reference naming the field when the element is unset or destroyed.
    Wired(_statName, "statName")->SetText(statName);
    Wired(_statValue, "statValue")->SetText(valueText);
}

void StatUIView::Register(Engine::TypeBuilder<StatUIView> type) {
    type.Base<BaseUIView>().Field("statName", &StatUIView::_statName).Field("statValue", &StatUIView::_statValue);
}

static const Engine::TypeRegistration<StatUIView> s_type{"Modules::BaseUI::StatUIView"};

} // namespace Modules::BaseUI
