/*
 * Holds the armory screen's state, its hero cards and the selected hero, and hands them out
 * through read-only getters. A card click brings the hero id together with the card, while detail
 * clicks and the close press move the state, which starts in ChooseHero. Scene objects are held
 * weakly and need a lock and a null check before use, whereas the cards and their template are
 * shared and live at least as long as the screen holds them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryViewState.h"
#include "Game/Meta/Camp/CampScreenView.h"
#include "Game/Tweens/SpriteColorLerp_Tween.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

class ArmoryDetailsView;
class ArmoryHeroView;
class ArmoryWeaponView;

// The armory screen: choose a hero, edit its weapon, edit one detail; back steps out one state,
// close in ChooseHero hides the screen.
class ArmoryView : public CampScreenView {
public:
    // Raised by Hide but not by SimpleHide, so a listener hears nothing when the screen goes away
    // through the latter.
    Engine::Signal<> OnClosed;

    ArmoryViewState CurrentState() const noexcept { return _currentState; }
    // Refers to the live vector: adding or removing cards while a caller loops over it invalidates
    // that loop.
    const std::vector<std::shared_ptr<ArmoryHeroView>>& Cards() const noexcept { return _cards; }
    const std::string& SelectedHeroId() const noexcept { return _selectedHeroId; }
    std::shared_ptr<ArmoryWeaponView> WeaponView() const;

    void Show() override;
    void Hide() override;
    // The building closed: hides without the closing steps.
    void SimpleHide();
    void ChangeState(ArmoryViewState state);
    void ShowHeroCards();
    void HideHeroCards();
    void ClearHeroCards();
    void OnHeroCardClicked(const std::string& heroId, ArmoryHeroView* card);
    void OnEditButtonClicked();
    // Enters EditDetail whatever the current state is; the next close press then leads to
    // EditWeapon.
    void OnEditDetailClicked() { ChangeState(ArmoryViewState::EditDetail); }
    void CloseButtonClicked();
    void CloseEditWeaponView();
    void CloseEditDetailView();

    static void Register(Engine::TypeBuilder<ArmoryView> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Listen(bool listen);

    std::weak_ptr<Modules::BaseUI::SimpleButton> _backButton;
    std::weak_ptr<Engine::GameObject> _heroCardsView;
    std::weak_ptr<Engine::Transform> _heroContainer;
    std::shared_ptr<Engine::ObjectTemplate> _heroCardTemplate;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _editWeaponButton;
    std::weak_ptr<SpriteColorLerp_Tween> _armoryFog;
    std::weak_ptr<Engine::GameObject> _armoryCamera;
    std::weak_ptr<Engine::GameObject> _spotLight;
    std::weak_ptr<Engine::UI::Image> _heroIcon;
    std::weak_ptr<Engine::UI::Text> _heroName;
    std::weak_ptr<Engine::UI::Text> _weaponName;
    // Non-owning, so it has to be reset whenever _cards drops that card, or it would dangle.
    ArmoryHeroView* _selectedHeroCard = nullptr; // one of _cards
    std::string _selectedHeroId;
    std::weak_ptr<Engine::GameObject> _weaponsView;
    std::weak_ptr<ArmoryWeaponView> _weaponView;
    std::weak_ptr<ArmoryDetailsView> _editWeaponView;
    std::vector<std::shared_ptr<ArmoryHeroView>> _cards;
    ArmoryViewState _currentState = ArmoryViewState::ChooseHero;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _listenedClose;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _listenedBack;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _listenedEdit;
};

} // namespace Game::Meta
