#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryViewState.h"
#include "Game/Meta/Camp/CampScreenView.h"

namespace Game::Meta {

// The armory screen: choose a hero, edit its weapon, edit one detail; back steps out one state,
// close in ChooseHero hides the screen.
class ArmoryView : public CampScreenView {
public:
    Engine::Signal<> OnClosed;

    ArmoryViewState CurrentState() const noexcept { return _currentState; }

    void Show() override;
    void Hide() override;
    // The building closed: hides without the closing steps.
    void SimpleHide();
    void ChangeState(ArmoryViewState state);
    void CloseButtonClicked();

    static void Register(Engine::TypeBuilder<ArmoryView> type);

private:
    ArmoryViewState _currentState = ArmoryViewState::ChooseHero;
};

} // namespace Game::Meta
