/*
 * Steps the armory screen back one state per close press: EditDetail to EditWeapon, EditWeapon to
 * ChooseHero, and ChooseHero to hidden. ChangeState just records the state and refreshes no view.
 * Hide raises OnClosed and then runs the base hide, while SimpleHide goes straight to the base
 * hide. The value setter and the registration of ArmoryDetailStatView live here too.
 */
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryView.h"

#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Core/Log.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryDetailStatView.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

namespace {

const char* StateName(ArmoryViewState state) {
    switch (state) {
    case ArmoryViewState::ChooseHero: return "ChooseHero";
    case ArmoryViewState::EditWeapon: return "EditWeapon";
    case ArmoryViewState::EditDetail: return "EditDetail";
    }
    // Reached just by a number cast to the enum that matches none of its three values.
    return "Unknown";
}

} // namespace

void ArmoryView::Show() { CampScreenView::Show(); }

void ArmoryView::Hide() {
    Engine::Log::Info("ArmoryView HIDE");
    // Listeners run ahead of whatever the base hide does.
    OnClosed.Invoke();
    CampScreenView::Hide();
}

void ArmoryView::SimpleHide() { CampScreenView::Hide(); }

void ArmoryView::ChangeState(ArmoryViewState state) { _currentState = state; }

void ArmoryView::CloseButtonClicked() {
    P::Log(std::string("ArmoryView state: ") + StateName(_currentState));
    switch (_currentState) {
    case ArmoryViewState::EditDetail: ChangeState(ArmoryViewState::EditWeapon); break;
    case ArmoryViewState::EditWeapon: ChangeState(ArmoryViewState::ChooseHero); break;
    case ArmoryViewState::ChooseHero: Hide(); break;
    }
}

void ArmoryDetailStatView::SetValue(const std::string& text) {
    if (auto value = Modules::BaseUI::AliveOrNull(_valueText)) value->SetText(text);
}

void ArmoryDetailStatView::Register(Engine::TypeBuilder<ArmoryDetailStatView> type) {
    type.Base<Modules::BaseUI::TextView::TextBaseUIView>();
    type.Field("valueText", &ArmoryDetailStatView::_valueText);
}

void ArmoryView::Register(Engine::TypeBuilder<ArmoryView> type) { type.Base<CampScreenView>(); }

// Built during static initialisation; the string is the registered type name, namespace included.
static const Engine::TypeRegistration<ArmoryView> s_view{"Game::Meta::ArmoryView"};
static const Engine::TypeRegistration<ArmoryDetailStatView> s_statView{"Game::Meta::ArmoryDetailStatView"};

} // namespace Game::Meta
